#pragma once
// RealtimeDriver: runs a tree against a real-time clock, one drawn frame per call.
#include <functional>

#include "engine/time/scene_tree.h"

namespace lk {

class RealtimeDriver {
  public:
    // Seconds since any fixed point; the steady clock unless a test gives its own.
    using ClockFn = std::function<double()>;

    explicit RealtimeDriver(SceneTree& tree, ClockFn clock = {});

    // A frame longer than this (a stall, a debugger stop) counts as this long.
    static constexpr double kMaxFrameDelta = 0.25;

    // Runs one frame for the time since the previous one. Returns false once the tree wants to quit.
    bool run_frame();
    // Frames until the tree quits; before_frame (events, drawing) runs first each time and may stop it by
    // returning false. With a frame-rate cap, waits out the rest of each frame.
    void run(const std::function<bool()>& before_frame, double max_fps = 0.0);

  private:
    SceneTree& tree_;
    ClockFn clock_;
    double last_ = -1.0;
};

}  // namespace lk
