#pragma once
// Bullet006PeaFire: the burning pea. Its body animation "ALL_ANIMS" plays from the moment it enters
// the tree. A hit thaws the struck character at once (freeze and slowing end); then, on a zombie whose
// shield is gone (or that has none), or on a newspaper zombie whatever its paper, it splashes the
// zombies around with no lane limit. The ice machine and the catapult are never splashed around.
#include "game/bullet/bullet_linear_000_base.h"

namespace lk {
class AnimationPlayer;
}

namespace lk::game {

class SpatterComponent;

class Bullet006PeaFire : public BulletLinear000Base {
  public:
    static constexpr const char* kBodyAnimation = "ALL_ANIMS";

    Bullet006PeaFire() : BulletLinear000Base("Bullet006PeaFire") {}

    AnimationPlayer* body_animation() const;
    SpatterComponent* spatter_component() const;

    void _ready() override;
    void attack_once(Character000Base* enemy) override;
};

}  // namespace lk::game
