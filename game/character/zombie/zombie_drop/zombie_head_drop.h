#pragma once
// ZombieHeadDrop: a falling head. It is thrown up (100..200 px/s) and sideways (-70..70 px/s), spinning
// with its sideways speed (x_v / 50 rad/s), so it rolls the way it flies.
#include "game/character/zombie/zombie_drop/zombie_drop_base.h"

namespace lk::game {

class ZombieHeadDrop : public ZombieDropBase {
  public:
    static constexpr Vector2 kXSpeedRange{-70.0, 70.0};
    static constexpr Vector2 kThrowUpRange{-200.0, -100.0};
    static constexpr double kSpinPerSpeed = 1.0 / 50.0;

    explicit ZombieHeadDrop(std::string name = "ZombieHeadDrop") : ZombieDropBase(std::move(name)) {}

  protected:
    void start_motion() override;
};

}  // namespace lk::game
