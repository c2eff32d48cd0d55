/*
 * Binds the class to its plant type; carrying is the base's.
 */
#include "game/character/plant/plant_034_flower_pot.h"

#include "game/character/character_kind_classes.h"

namespace lk::game {

const PlantKindClass<Plant034FlowerPot> kPlant034FlowerPotClass{PlantType::P034FlowerPot};

}  // namespace lk::game
