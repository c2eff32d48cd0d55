/*
 * Ties the class to its plant type; the roll is inherited from the bowling nut.
 */
#include "game/character/plant/plant_1002_wall_nut_bowling_bomb.h"

#include "game/character/character_kind_classes.h"

namespace lk::game {

const PlantKindClass<Plant1002WallNutBowlingBomb> kPlant1002WallNutBowlingBombClass{
    PlantType::P1002WallNutBowlingBomb};

}  // namespace lk::game
