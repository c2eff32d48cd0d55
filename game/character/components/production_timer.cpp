/*
 * Draws random one-shot runs and remembers each as work at speed product 1, so that restart_last
 * can repeat it at whatever speed then applies.
 */
#include "game/character/components/production_timer.h"

#include <algorithm>

#include "game/core/random_source.h"

namespace lk::game {

ProductionTimer::ProductionTimer(std::string name) : SpeedScaledTimer(std::move(name)) {
    set_one_shot(true);
}

void ProductionTimer::start_drawn(Vector2 range) {
    const double work = RandomSource::global().randf_range(range.x, range.y);
    // A draw of 24 at pace 0.5 is reported as 48; the run itself is passed on undivided, since
    // start_work does the scaling.
    create_interval_ = work / pace_;
    start_run(work);
}

void ProductionTimer::restart_last() {
    if (last_work_ > 0.0)
        start_run(last_work_);
}

void ProductionTimer::update_speed(double product) {
    product = std::max(product, 0.0);
    // Must be worked out before owner_update_speed below, which replaces the old product.
    const bool restarts = !is_stopped() && product != speed_product();
    create_speed_ = product;
    if (product > 0.0)
        pace_ = product;
    owner_update_speed(product);
    if (restarts)
        last_work_ = work_left();
}

void ProductionTimer::start_run(double work) {
    last_work_ = work;
    start_work(work);
}

}  // namespace lk::game
