#pragma once
// Bullet008Star: the star fruit's star, a straight shot that spins as it flies; the star fruit fires
// it along five directions.
#include "game/bullet/bullet_linear_000_base.h"

namespace lk::game {

class Bullet008Star : public BulletLinear000Base {
  public:
    Bullet008Star() : BulletLinear000Base("Bullet008Star") {}
};

}  // namespace lk::game
