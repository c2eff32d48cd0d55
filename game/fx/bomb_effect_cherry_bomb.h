#pragma once
// BombEffectCherryBomb: the cherry bomb's blast: a ball of fire and a ring of smoke burst out under the
// blast picture "ExplosiveFont"; the camera shakes by 4 px and the battle stops for a moment (the hit stop).
// The picture goes after half the fire's lifetime and the effect when the fire has burnt out.
#include "engine/render/sprite_2d.h"
#include "game/fx/bomb_effect_base.h"

namespace lk::game {

class BombEffectCherryBomb : public BombEffectBase {
  public:
    static constexpr double kShake = 4.0;
    static constexpr std::string_view kFontTexture = "assets/image/particles/cherry_bomb_explosion.svg";

    // `radius`: how far the fire reaches, in pixels.
    explicit BombEffectCherryBomb(double radius = 110.0);

    ParticleEmitter2D& fire() const { return *fire_; }
    ParticleEmitter2D& smoke() const { return *smoke_; }

  protected:
    void _activate() override;

  private:
    Task drop_lettering();

    ParticleEmitter2D* fire_;
    ParticleEmitter2D* smoke_;
    WeakRef<Sprite2D> lettering_;
};

}  // namespace lk::game
