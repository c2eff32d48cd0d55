#pragma once
// Splash: the splash where something enters the water (made from SceneRegistry::SPLASH at that place).
// When it enters the tree it plays "zombie_entering_water" and its one animation "ALL_ANIMS" on AnimLib,
// and frees itself when the animation ends (at once when the animation cannot be read).
#include "engine/anim/animation_player.h"
#include "engine/render/node_2d.h"
#include "engine/scene/scene_library.h"
#include "engine/time/task.h"

namespace lk::game {

class Splash : public Node2D {
  public:
    static constexpr std::string_view kClipFile = "assets/anim/splash/ALL_ANIMS.json";

    Splash();

    // Registers the SPLASH scene.
    static void register_scene(SceneLibrary& library);

    AnimationPlayer& anim_lib() const { return *anim_lib_; }

    void _ready() override;

  private:
    Task splash();

    AnimationPlayer* anim_lib_;
};

}  // namespace lk::game
