#pragma once
// Bullet1003BowlingBig: the big rolling nut: it rolls straight, spinning, through every zombie of its lane
// and takes each one's every hit point.
#include "game/bullet/bullet_linear_000_base.h"

namespace lk::game {

class Bullet1003BowlingBig : public BulletLinear000Base {
  public:
    Bullet1003BowlingBig() : BulletLinear000Base("Bullet1003BowlingBig") {}

    void _physics_process(double delta) override;
    void _attack_zombie(Character000Base* zombie) override;
};

}  // namespace lk::game
