/*
 * Defines the constant that pairs PlantType::P002SunFlower with its class, a PlantSunProducerBase.
 */
#include "game/character/plant/plant_002_sun_flower.h"

#include "game/character/character_kind_classes.h"

namespace lk::game {

const PlantKindClass<Plant002SunFlower> kPlant002SunFlowerClass{PlantType::P002SunFlower};

}  // namespace lk::game
