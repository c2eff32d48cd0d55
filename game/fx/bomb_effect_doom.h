#pragma once
// BombEffectDoom: the doom-shroom's blast: the screen flashes dark ("canvas_layer_effect_once" with
// Doom) and a mushroom cloud rises from the cell ("idle": the cloud swells, climbs and fades over
// 1.6 s) among flung fire; it frees itself when "idle" ends.
#include "engine/anim/animation_player.h"
#include "engine/render/sprite_2d.h"
#include "game/fx/bomb_effect_base.h"

namespace lk::game {

class BombEffectDoom : public BombEffectBase {
  public:
    static constexpr std::string_view kIdle = "idle";
    static constexpr double kIdleLength = 1.6;
    static constexpr std::string_view kCloudTexture = "assets/image/particles/doom_shroom_explosion.svg";

    BombEffectDoom();

    AnimationPlayer& player() const { return *player_; }

  protected:
    void _activate() override;

  private:
    AnimationPlayer* player_;
    ParticleEmitter2D* fire_;
};

}  // namespace lk::game
