/*
 * Ties Plant049PeaShooterDoubleReverse to its plant type through one static object; firing is all
 * inherited.
 */
#include "game/character/plant/plant_049_pea_shooter_double_reverse.h"

#include "game/character/character_kind_classes.h"

namespace lk::game {

const PlantKindClass<Plant049PeaShooterDoubleReverse> kPlant049PeaShooterDoubleReverseClass{
    PlantType::P049PeaShooterDoubleReverse};

}  // namespace lk::game
