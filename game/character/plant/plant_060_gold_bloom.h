#pragma once
// P060GoldBloom: the gold bloom: a sun producer of its own numbers, with no zombie-side store.
#include "game/character/plant/plant_sun_producer_base.h"

namespace lk::game {

class P060GoldBloom : public PlantSunProducerBase {
  public:
    P060GoldBloom() : PlantSunProducerBase("P060GoldBloom", PlantType::P060GoldGloom, false) {}
};

}  // namespace lk::game
