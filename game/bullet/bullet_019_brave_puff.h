#pragma once
// Bullet019BravePuff: the brave mushroom's big spore. Its damage fades as it flies (its movement is
// BulletMovementBravePuff), and a hit splashes the zombies around the struck one within its lane limit.
#include "game/bullet/bullet_linear_000_base.h"

namespace lk::game {

class SpatterComponent;

class Bullet019BravePuff : public BulletLinear000Base {
  public:
    Bullet019BravePuff() : BulletLinear000Base("Bullet019BravePuff") {}

    SpatterComponent* spatter_component() const;

    void attack_once(Character000Base* enemy) override;
};

}  // namespace lk::game
