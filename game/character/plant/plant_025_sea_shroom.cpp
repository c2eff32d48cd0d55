/*
 * Binds the class to its plant type; the behaviour is the shooter base's.
 */
#include "game/character/plant/plant_025_sea_shroom.h"

#include "game/character/character_kind_classes.h"

namespace lk::game {

const PlantKindClass<Plant025SeaShroom> kPlant025SeaShroomClass{PlantType::P025SeaShroom};

}  // namespace lk::game
