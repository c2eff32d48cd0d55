/*
 * Registers the big nut's class; its base rolls the scene that the constructor passes.
 */
#include "game/character/plant/plant_1003_wall_nut_bowling_big.h"

#include "game/character/character_kind_classes.h"

namespace lk::game {

const PlantKindClass<Plant1003WallNutBowlingBig> kPlant1003WallNutBowlingBigClass{
    PlantType::P1003WallNutBowlingBig};

}  // namespace lk::game
