/*
 * Counts the remaining time down once per processing callback and emits a signal when it runs out.
 * Starting, stopping and changing the callback all go through set_active(), which sets running_
 * and both processing flags together, so at most one of the two callbacks is enabled to feed
 * tick().
 */
#include "engine/time/timer.h"

#include "engine/core/log.h"

namespace lk {

namespace {
// Steps of 1/60 s summed in floating point miss a whole period by rounding; this absorbs it.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

void Timer::set_wait_time(double seconds) {
    LK_FAIL_COND(!(seconds > 0.0), "a timer's wait_time must be positive");
    wait_time_ = seconds;
}

void Timer::set_process_callback(ProcessCallback callback) {
    if (callback == callback_)
        return;
    const bool was_running = running_;
    // Only the flags move to the other callback; time_left_ is untouched, so a run in progress
    // carries on.
    set_active(false);
    callback_ = callback;
    set_active(was_running);
}

void Timer::start(double t) {
    if (t > 0.0)
        wait_time_ = t;
    LK_FAIL_COND(!is_inside_tree(), "a timer must be inside the tree to start");
    LK_FAIL_COND(!(wait_time_ > 0.0), "a timer's wait_time must be positive");
    time_left_ = wait_time_;
    set_active(true);
}

void Timer::stop() {
    time_left_ = 0.0;
    set_active(false);
}

void Timer::set_active(bool active) {
    running_ = active;
    set_physics_process(active && callback_ == ProcessCallback::Physics);
    set_process(active && callback_ == ProcessCallback::Idle);
}

void Timer::_ready() {
    if (autostart_ && !running_)
        start();
}

void Timer::_physics_process(double delta) {
    tick(delta);
}

void Timer::_process(double delta) {
    tick(delta);
}

void Timer::tick(double delta) {
    if (paused_ || !running_)
        return;
    time_left_ -= delta;
    if (time_left_ > kTimeEpsilon)
        return;
    if (one_shot_) {
        // Stopped before the signal goes out, so that a handler can call start() again without its
        // new run being undone here.
        stop();
    } else {
        // The overshoot is carried over: with 0.1 left, a delta of 0.15 and a period of 0.5, the
        // next run has 0.45 left.
        time_left_ += wait_time_;
    }
    timeout.emit();
}

}  // namespace lk
