#pragma once
// SkeletonTest: a developer's screen, reached from no other (open it with --scene): one character's rig
// standing in the middle of the screen with its "idle" clip (a looping clip) playing, to look at a rig and
// its clip outside a battle.
#include "engine/render/node_2d.h"
#include "engine/scene/scene_library.h"

namespace lk::game {

class SkeletonTest : public Node2D {
  public:
    static constexpr std::string_view kScenePath = "scenes/dev/skeleton_test";
    static constexpr std::string_view kRig = "assets/anim/zombie_norm";
    static constexpr std::string_view kClip = "idle";

    SkeletonTest();
    static void register_scene(SceneLibrary& library);
};

}  // namespace lk::game
