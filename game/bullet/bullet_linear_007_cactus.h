#pragma once
// BulletLinear007Cactus: the cactus spike. Aimed at flyers (its zombie state set holds the sky bit),
// its shadow lies kSkyShadowY below it, on the ground under the balloon it flies at.
#include "game/bullet/bullet_linear_000_base.h"

namespace lk::game {

class BulletLinear007Cactus : public BulletLinear000Base {
  public:
    static constexpr double kSkyShadowY = 100.0;

    BulletLinear007Cactus() : BulletLinear000Base("BulletLinear007Cactus") {}

    void _ready() override;
};

}  // namespace lk::game
