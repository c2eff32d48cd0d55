/*
 * Ties Plant041GatlingPea to its plant type through one static object.
 */
#include "game/character/plant/plant_041_gatling_pea.h"

#include "game/character/character_kind_classes.h"

namespace lk::game {

const PlantKindClass<Plant041GatlingPea> kPlant041GatlingPeaClass{PlantType::P041GatlingPea};

}  // namespace lk::game
