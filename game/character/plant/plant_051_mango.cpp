#include "game/character/plant/plant_051_mango.h"

#include "game/character/character_kind_classes.h"

namespace lk::game {

const PlantKindClass<Plant051Mango> kPlant051MangoClass{PlantType::P051Mango};

}  // namespace lk::game
