#pragma once
// SnowFumeBullet: the icy fume. It strikes a zombie by the straight shots' rule (Real when flying
// left) and then slows it for kSlowSeconds, shield or not, whatever its kind (kinds that ignore
// slowing stay at speed).
#include "game/bullet/bullet_linear_000_base.h"

namespace lk::game {

class SnowFumeBullet : public BulletLinear000Base {
  public:
    static constexpr double kSlowSeconds = 10.0;

    SnowFumeBullet() : BulletLinear000Base("SnowFumeBullet") {}

    void _attack_zombie(Character000Base* zombie) override;
};

}  // namespace lk::game
