#pragma once
// Plant064SnowFumeShroom: the snow fume-shroom, an upgrade of the fume-shroom: a fume-shroom whose icy
// blast slows every zombie it passes through (its projectile's business) and blows frosty puffs. It
// sleeps by day like the fume-shroom.
#include "game/character/plant/plant_011_fume_shroom.h"

namespace lk::game {

class Plant064SnowFumeShroom : public Plant011FumeShroom {
  public:
    Plant064SnowFumeShroom() : Plant011FumeShroom("Plant064SnowFumeShroom", PlantType::P064SnowFumeShroom) {}

  protected:
    std::string_view fume_puff() const override;
};

}  // namespace lk::game
