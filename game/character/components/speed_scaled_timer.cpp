/*
 * start_work, start_period and owner_update_speed each work out an amount of work in seconds at
 * product 1 and hand it to run_work, which turns it into timer time or holds it at product 0.
 */
#include "game/character/components/speed_scaled_timer.h"

#include <algorithm>

#include "engine/core/log.h"

namespace lk::game {

void SpeedScaledTimer::set_base_time(double seconds) {
    // Written as a negation so that NaN is refused too.
    LK_FAIL_COND(!(seconds > 0.0), "a timer's base time must be positive");
    base_time_ = seconds;
    if (product_ > 0.0)
        set_wait_time(base_time_ / product_);
}

void SpeedScaledTimer::start_work(double work) {
    run_work(work > 0.0 ? work : base_time_);
}

void SpeedScaledTimer::start_period() {
    // The multiplication cancels the division in run_work: a wait time of 3 s at product 0.5 is
    // 1.5 s of work, which again lasts 3 s.
    run_work(product_ > 0.0 ? wait_time() * product_ : base_time_);
}

void SpeedScaledTimer::owner_update_speed(double speed_product) {
    speed_product = std::max(speed_product, 0.0);
    if (speed_product == product_)
        return;
    const bool running = !is_stopped();
    // Read before product_ changes, because work_left converts with the old product.
    const double work = work_left();
    product_ = speed_product;
    if (running)
        run_work(work);
    else if (product_ > 0.0)
        set_wait_time(base_time_ / product_);
}

double SpeedScaledTimer::work_left() const {
    if (is_stopped())
        return 0.0;
    return product_ > 0.0 ? time_left() * product_ : held_work_;
}

void SpeedScaledTimer::run_work(double work) {
    if (product_ > 0.0) {
        set_paused(false);
        start(work / product_);
        // Set after start, which was given the length of this run only; the following cycles take
        // the full period.
        set_wait_time(base_time_ / product_);
        return;
    }
    // Held: the timer runs (so the component sees a run under way) but does not count; its period
    // stays the last one it had.
    held_work_ = work;
    const double period = wait_time();
    start(work);
    set_wait_time(period);
    set_paused(true);
}

}  // namespace lk::game
