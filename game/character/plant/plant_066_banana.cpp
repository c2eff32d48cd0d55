/*
 * Ties the class to its plant type; aiming and firing are inherited.
 */
#include "game/character/plant/plant_066_banana.h"

#include "game/character/character_kind_classes.h"

namespace lk::game {

const PlantKindClass<Plant066Banana> kPlant066BananaClass{PlantType::P066Banana};

}  // namespace lk::game
