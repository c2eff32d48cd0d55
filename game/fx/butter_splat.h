#pragma once
// ButterSplat: the butter on a buttered zombie's head (the scene registry's BUTTER_SPLAT). A picture the
// zombie places on its head and shows or hides (Zombie000Base::be_butter); the thrower's texture
// replaces the default one. It does nothing on its own.
#include "engine/render/sprite_2d.h"
#include "engine/scene/scene_library.h"

namespace lk::game {

class ButterSplat : public Sprite2D {
  public:
    static constexpr std::string_view kTexture = "res://assets/reanim/Cornpult_butter_splat.svg";

    ButterSplat();

    static void register_scene(SceneLibrary& library);
};

}  // namespace lk::game
