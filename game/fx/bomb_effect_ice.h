#pragma once
// BombEffectIce: the ice-shroom's blast: the screen flashes ice blue ("canvas_layer_effect_once" with
// Ice) and shards of ice fall over the lawn; it frees itself when they have melted.
#include "game/fx/bomb_effect_base.h"

namespace lk::game {

class BombEffectIce : public BombEffectBase {
  public:
    static constexpr std::string_view kBurstTexture = "assets/image/particles/ice_shroom_burst.svg";

    BombEffectIce();

    ParticleEmitter2D& shards() const { return *shards_; }

  protected:
    void _activate() override;

  private:
    ParticleEmitter2D* shards_;
};

}  // namespace lk::game
