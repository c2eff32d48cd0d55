#pragma once
// Bullet002PeaSnow: the frozen pea. A hit on a zombie whose shield is gone (or that has none) slows it
// for time_be_decelerated seconds; the ice machine is never slowed by it.
#include "game/bullet/bullet_linear_000_base.h"

namespace lk::game {

class Bullet002PeaSnow : public BulletLinear000Base {
  public:
    Bullet002PeaSnow() : BulletLinear000Base("Bullet002PeaSnow") {}

    double time_be_decelerated = 3.0;

    void attack_once(Character000Base* enemy) override;
};

}  // namespace lk::game
