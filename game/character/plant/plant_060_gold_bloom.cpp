/*
 * Ties the class to its plant type; sun making is inherited.
 */
#include "game/character/plant/plant_060_gold_bloom.h"

#include "game/character/character_kind_classes.h"

namespace lk::game {

const PlantKindClass<P060GoldBloom> kP060GoldBloomClass{PlantType::P060GoldGloom};

}  // namespace lk::game
