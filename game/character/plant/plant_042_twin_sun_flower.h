#pragma once
// Plant042TwinSunFlower: the twin sunflower, planted on a sunflower: two suns at each production, kept like
// the sunflower's in the zombie-side mode.
#include "game/character/plant/plant_sun_producer_base.h"

namespace lk::game {

class Plant042TwinSunFlower : public PlantSunProducerBase {
  public:
    Plant042TwinSunFlower()
        : PlantSunProducerBase("Plant042TwinSunFlower", PlantType::P042TwinSunFlower, true) {}
};

}  // namespace lk::game
