/*
 * Defines the constant that pairs Plant009Puff with the enumerator P009PuffShroom.
 */
#include "game/character/plant/plant_009_puff.h"

#include "game/character/character_kind_classes.h"

namespace lk::game {

const PlantKindClass<Plant009Puff> kPlant009PuffClass{PlantType::P009PuffShroom};

}  // namespace lk::game
