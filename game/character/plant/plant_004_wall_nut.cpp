/*
 * Defines the constant that pairs PlantType::P004WallNut with its class, a PlantWallBase.
 */
#include "game/character/plant/plant_004_wall_nut.h"

#include "game/character/character_kind_classes.h"

namespace lk::game {

const PlantKindClass<Plant004WallNut> kPlant004WallNutClass{PlantType::P004WallNut};

}  // namespace lk::game
