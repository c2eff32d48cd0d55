/*
 * Defines the constant that pairs PlantType::P008PeaShooterDouble with its class; the behaviour is
 * inherited from Plant000ShooterBase.
 */
#include "game/character/plant/plant_008_pea_shooter_double.h"

#include "game/character/character_kind_classes.h"

namespace lk::game {

const PlantKindClass<Plant008PeaShooterDouble> kPlant008PeaShooterDoubleClass{
    PlantType::P008PeaShooterDouble};

}  // namespace lk::game
