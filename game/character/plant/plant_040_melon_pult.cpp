/*
 * Ties Plant040MelonPult to its plant type through one static object.
 */
#include "game/character/plant/plant_040_melon_pult.h"

#include "game/character/character_kind_classes.h"

namespace lk::game {

const PlantKindClass<Plant040MelonPult> kPlant040MelonPultClass{PlantType::P040MelonPult};

}  // namespace lk::game
