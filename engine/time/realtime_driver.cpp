/*
 * Feeds a tree with frame times measured on a replaceable clock, and optionally sleeps between
 * frames to hold a rate limit.
 */
#include "engine/time/realtime_driver.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace lk {

namespace {

double steady_seconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

RealtimeDriver::RealtimeDriver(SceneTree& tree, ClockFn clock)
    : tree_(tree), clock_(clock ? std::move(clock) : ClockFn(steady_seconds)) {}

bool RealtimeDriver::run_frame() {
    const double now = clock_();
    // A negative last_ yields a zero delta. Time beyond kMaxFrameDelta is dropped, not carried
    // over, since last_ takes the full clock value.
    const double delta = last_ < 0.0 ? 0.0 : std::clamp(now - last_, 0.0, kMaxFrameDelta);
    last_ = now;
    tree_.process_frame(delta);
    return !tree_.quit_requested();
}

void RealtimeDriver::run(const std::function<bool()>& before_frame, double max_fps) {
    for (;;) {
        const double begin = clock_();
        if (before_frame && !before_frame())
            return;
        if (!run_frame())
            return;
        if (max_fps > 0.0) {
            // Sleeps only for what the frame left over: at 50 fps, 0.005 s of work leaves 0.015 s.
            const double rest = 1.0 / max_fps - (clock_() - begin);
            if (rest > 0.0)
                std::this_thread::sleep_for(std::chrono::duration<double>(rest));
        }
    }
}

}  // namespace lk
