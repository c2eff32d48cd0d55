#pragma once
// Bullet021PeaSnowQueen: the snow queen's pea. A hit on a zombie whose shield is gone (or that has
// none) freezes it for kFreezeSeconds and then slows it for kSlowSeconds; never the ice machine.
#include "game/bullet/bullet_linear_000_base.h"

namespace lk::game {

class Bullet021PeaSnowQueen : public BulletLinear000Base {
  public:
    static constexpr double kFreezeSeconds = 0.8;
    static constexpr double kSlowSeconds = 10.0;

    Bullet021PeaSnowQueen() : BulletLinear000Base("Bullet021PeaSnowQueen") {}

    void attack_once(Character000Base* enemy) override;
};

}  // namespace lk::game
