/*
 * Ties the class to its plant type; the shooting is inherited.
 */
#include "game/character/plant/plant_063_snow_queen_pea.h"

#include "game/character/character_kind_classes.h"

namespace lk::game {

const PlantKindClass<Plant063SnowQueenPea> kPlant063SnowQueenPeaClass{PlantType::P063SnowQueenPea};

}  // namespace lk::game
