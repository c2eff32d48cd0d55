/*
 * Ties Plant045WinterMelon to its plant type with one static object.
 */
#include "game/character/plant/plant_045_winter_melon.h"

#include "game/character/character_kind_classes.h"

namespace lk::game {

const PlantKindClass<Plant045WinterMelon> kPlant045WinterMelonClass{PlantType::P045WinterMelon};

}  // namespace lk::game
