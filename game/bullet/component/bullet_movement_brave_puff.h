#pragma once
// BulletMovementBravePuff: straight flight whose damage fades: after each step, while the projectile's
// attack_value is above kMinAttackValue, it loses 1.
#include "game/bullet/component/bullet_movement_linear.h"

namespace lk::game {

class BulletMovementBravePuff : public BulletMovementLinear {
  public:
    static constexpr int kMinAttackValue = 30;

    using BulletMovementLinear::BulletMovementLinear;

    bool physics_process_bullet_move(double delta) override;
};

}  // namespace lk::game
