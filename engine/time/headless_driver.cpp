/*
 * Drives a tree from explicit step counts and durations, stopping early once the tree asks to
 * quit.
 */
#include "engine/time/headless_driver.h"

#include <algorithm>

namespace lk {

void HeadlessDriver::step_physics(int n) {
    for (int i = 0; i < n && !tree_.quit_requested(); ++i)
        tree_.step_physics();
}

void HeadlessDriver::advance(double seconds, double frame_seconds) {
    if (!(frame_seconds > 0.0))
        frame_seconds = SceneTree::kPhysicsStep;
    // The tolerance absorbs rounding left by the subtractions; 0.05 s in frames of 0.02 runs 0.02,
    // 0.02 and 0.01.
    while (seconds > 1e-12 && !tree_.quit_requested()) {
        const double d = std::min(seconds, frame_seconds);
        frame(d);
        seconds -= d;
    }
}

void HeadlessDriver::frame(double real_delta) {
    now_ += real_delta;
    tree_.process_frame(real_delta);
}

}  // namespace lk
