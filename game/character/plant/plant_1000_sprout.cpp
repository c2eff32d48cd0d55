/*
 * Ties the class to its plant type and adds no behaviour.
 */
#include "game/character/plant/plant_1000_sprout.h"

#include "game/character/character_kind_classes.h"

namespace lk::game {

const PlantKindClass<Plant1000Sprout> kPlant1000SproutClass{PlantType::P1000Sprout};

}  // namespace lk::game
