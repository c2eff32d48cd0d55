#pragma once
// Plant002SunFlower: the sunflower: a sun every 23.5 to 25 s, and in the zombie-side mode its eight suns one
// per bite.
#include "game/character/plant/plant_sun_producer_base.h"

namespace lk::game {

class Plant002SunFlower : public PlantSunProducerBase {
  public:
    Plant002SunFlower() : PlantSunProducerBase("Plant002SunFlower", PlantType::P002SunFlower, true) {}
};

}  // namespace lk::game
