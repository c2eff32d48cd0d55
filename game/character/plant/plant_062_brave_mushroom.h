#pragma once
// Plant062BraveMushroom: the brave mushroom. It sleeps by day, its animation runs at 0.6 of its speed
// (the base's per-step reset keeps it there), and the speed product does not reach its cool-down.
#include "game/character/plant/plant_000_shooter_base.h"

namespace lk::game {

class Plant062BraveMushroom : public Plant000ShooterBase {
  public:
    static constexpr double kAnimSpeed = 0.6;

    Plant062BraveMushroom() : Plant000ShooterBase("Plant062BraveMushroom", PlantType::P062BraveMushroom) {
        is_sleep_in_day_ = true;
    }

    void _ready() override;

  protected:
    bool connects_speed() const override { return false; }
};

}  // namespace lk::game
