#pragma once
// BombEffectLava: the lava plant's blast: its picture, molten fire flung around and the camera shaking by 4
// px, a hit stop; it frees itself when the fire has died down.
#include "game/fx/bomb_effect_base.h"

namespace lk::game {

class BombEffectLava : public BombEffectBase {
  public:
    static constexpr double kShake = 4.0;
    static constexpr std::string_view kBlastTexture = "assets/image/particles/lava_explosion.svg";

    BombEffectLava();

    ParticleEmitter2D& fire() const { return *fire_; }

  protected:
    void _activate() override;

  private:
    ParticleEmitter2D* fire_;
};

}  // namespace lk::game
