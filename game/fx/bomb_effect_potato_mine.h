#pragma once
// BombEffectPotatoMine: the mine's blast: its picture, soil and fire thrown up from the cell, the camera
// shaking by 4 px, a hit stop; it frees itself when the soil has fallen.
#include "game/fx/bomb_effect_base.h"

namespace lk::game {

class BombEffectPotatoMine : public BombEffectBase {
  public:
    static constexpr double kShake = 4.0;
    static constexpr std::string_view kBlastTexture = "assets/image/particles/potato_mine_explosion.svg";

    BombEffectPotatoMine();

    ParticleEmitter2D& dirt() const { return *dirt_; }

  protected:
    void _activate() override;

  private:
    ParticleEmitter2D* dirt_;
    ParticleEmitter2D* fire_;
};

}  // namespace lk::game
