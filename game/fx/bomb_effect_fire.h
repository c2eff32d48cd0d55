#pragma once
// BombEffectFire: one flame of the lane fire, the scene "scenes/fx/fire" that the lawn lights on every
// cell of the jalapeno's row. "fire_flame" (a flickering loop) burns for exist_time plus up to 0.2 s of
// game time, then "fire_done" shrinks and fades it and calls _fire_end, which frees it.
#include <string_view>

#include "engine/anim/animation_player.h"
#include "engine/scene/scene_library.h"
#include "game/fx/bomb_effect_base.h"

namespace lk::game {

class BombEffectFire : public BombEffectBase {
  public:
    static constexpr std::string_view kFireFlame = "fire_flame";
    static constexpr std::string_view kFireDone = "fire_done";
    static constexpr std::string_view kFlameTexture = "assets/image/particles/jalapeno_fire.svg";

    BombEffectFire();

    double exist_time = 1.0;
    void set_exist_time(double new_exist_time = 1.0) { exist_time = new_exist_time; }
    void _fire_end() { queue_free(); }

    AnimationPlayer& player() const { return *player_; }

    static void register_scene(SceneLibrary& library);

  protected:
    void _activate() override;

  private:
    Task burn();

    AnimationPlayer* player_;
};

}  // namespace lk::game
