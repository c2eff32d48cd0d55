#pragma once
// ZombieArm1Drop: a falling arm. It starts with a small sideways drift (-15..15 px/s) and a spin of
// -2..2 rad/s, and drops from rest.
#include "game/character/zombie/zombie_drop/zombie_drop_base.h"

namespace lk::game {

class ZombieArm1Drop : public ZombieDropBase {
  public:
    static constexpr Vector2 kXSpeedRange{-15.0, 15.0};
    static constexpr Vector2 kSpinRange{-2.0, 2.0};

    explicit ZombieArm1Drop(std::string name = "ZombieArm1Drop") : ZombieDropBase(std::move(name)) {}

  protected:
    void start_motion() override;
};

}  // namespace lk::game
