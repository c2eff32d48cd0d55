#pragma once
// HitStop: the battle's hit stop after a big explosion (the cherry bomb's, the potato mine's): for 0.03 s
// of real time the battle runs at a hundredth of its speed. It is the tree's hit-stop factor
// (SceneTree::start_hit_stop), so the player's speed setting is never divided or multiplied.
#include "engine/time/scene_tree.h"

namespace lk::game {

class HitStop {
  public:
    static constexpr double kFactor = 0.01;
    static constexpr double kRealSeconds = 0.03;

    static void start(SceneTree& tree) { tree.start_hit_stop(kFactor, kRealSeconds); }
};

}  // namespace lk::game
