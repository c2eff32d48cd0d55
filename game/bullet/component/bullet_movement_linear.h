#pragma once
// BulletMovementLinear: straight flight. Each physics frame the projectile moves by direction * speed *
// delta; the flight always goes on.
#include "game/bullet/component/bullet_movement_base.h"

namespace lk::game {

class BulletMovementLinear : public BulletMovementBase {
  public:
    using BulletMovementBase::BulletMovementBase;

    bool physics_process_bullet_move(double delta) override;
};

}  // namespace lk::game
