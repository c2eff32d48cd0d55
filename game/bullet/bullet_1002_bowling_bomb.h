#pragma once
// Bullet1002BowlingBomb: the explosive rolling nut: it rolls straight, spinning, and on the first zombie
// its hit rule lets through it sounds and its area bomb ("BombComponent") goes off, with no damage, count
// or splat of its own; then it is gone.
#include "game/bullet/bullet_linear_000_base.h"

namespace lk::game {

class Bullet1002BowlingBomb : public BulletLinear000Base {
  public:
    Bullet1002BowlingBomb() : BulletLinear000Base("Bullet1002BowlingBomb") {}

    void _physics_process(double delta) override;
    void attack_once(Character000Base* enemy) override;
};

}  // namespace lk::game
