/*
 * Defines the constant that pairs PlantType::P006SnowPea with its class, a Plant000ShooterBase.
 */
#include "game/character/plant/plant_006_snow_pea.h"

#include "game/character/character_kind_classes.h"

namespace lk::game {

const PlantKindClass<Plant006SnowPea> kPlant006SnowPeaClass{PlantType::P006SnowPea};

}  // namespace lk::game
