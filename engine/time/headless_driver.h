#pragma once
// HeadlessDriver: runs a tree by hand, with a manual real-time clock, for tests and headless runs.
#include "engine/time/scene_tree.h"

namespace lk {

class HeadlessDriver {
  public:
    explicit HeadlessDriver(SceneTree& tree) : tree_(tree) {}

    // n fixed steps with no drawn frame between them.
    void step_physics(int n = 1);
    // Drawn frames of frame_seconds each (the last one shorter) totalling seconds of real time.
    void advance(double seconds, double frame_seconds = SceneTree::kPhysicsStep);
    // One drawn frame of real_delta seconds.
    void frame(double real_delta);
    // The manual clock: real seconds driven so far.
    double real_now() const { return now_; }

  private:
    SceneTree& tree_;
    double now_ = 0.0;
};

}  // namespace lk
