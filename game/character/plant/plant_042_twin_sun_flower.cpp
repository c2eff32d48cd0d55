/*
 * Ties Plant042TwinSunFlower to its plant type with one static object.
 */
#include "game/character/plant/plant_042_twin_sun_flower.h"

#include "game/character/character_kind_classes.h"

namespace lk::game {

const PlantKindClass<Plant042TwinSunFlower> kPlant042TwinSunFlowerClass{PlantType::P042TwinSunFlower};

}  // namespace lk::game
