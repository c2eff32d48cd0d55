/*
 * Binds the class to its plant type; the lobbing is the pult base's.
 */
#include "game/character/plant/plant_033_cabbage_pult.h"

#include "game/character/character_kind_classes.h"

namespace lk::game {

const PlantKindClass<Plant033CabbagePult> kPlant033CabbagePultClass{PlantType::P033CabbagePult};

}  // namespace lk::game
