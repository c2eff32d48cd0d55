/*
 * Defines the constant that pairs PlantType::P001PeaShooterSingle with its class; the behaviour is
 * inherited from Plant000ShooterBase.
 */
#include "game/character/plant/plant_001_pea_shooter_single.h"

#include "game/character/character_kind_classes.h"

namespace lk::game {

const PlantKindClass<Plant001PeaShooterSingle> kPlant001PeaShooterSingleClass{
    PlantType::P001PeaShooterSingle};

}  // namespace lk::game
