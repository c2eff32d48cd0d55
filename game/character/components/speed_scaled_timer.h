#pragma once
// SpeedScaledTimer: the timer of a timer-paced component (a shooter's cool-down, a producer's interval,
// a fuse), following its owner's speed product.
//
// The run still to go is kept as work: seconds at speed product 1. The timer counts game time, so a
// run lasts work ÷ product; a new product re-divides the work left, which therefore never compounds
// (slowing to 0.5 twice is the same as once), and an unchanged product changes nothing. A repeating
// timer's following cycles last base_time ÷ product. At product 0 the run is held with its work kept:
// nothing is ever divided by 0, and a run started at product 0 waits until the product rises.
//
// Example: a 1.5 s cool-down with 1.0 s left when the owner is slowed to 0.5 has 2.0 s left and then
// cycles every 3.0 s; when the slow ends with 1.2 s left (0.6 s of work) it has 0.6 s left and cycles
// every 1.5 s again.
//
// Start runs with start_work and change the product with owner_update_speed; pausing is the product's
// job (a paused timer is resumed by the next run or product change).
#include "engine/time/timer.h"

namespace lk::game {

class SpeedScaledTimer : public Timer {
  public:
    SpeedScaledTimer() : Timer("SpeedScaledTimer") {}
    explicit SpeedScaledTimer(std::string name) : Timer(std::move(name)) {}

    // The period at product 1. Refused (with an error) unless positive.
    double base_time() const { return base_time_; }
    void set_base_time(double seconds);
    double speed_product() const { return product_; }

    // Starts a run of `work` seconds at product 1; of the base time when work is not positive.
    void start_work(double work = -1.0);
    // Starts a run of the period in force (wait_time) in game time, as a plain timer starts: the owner
    // that keeps the period to its own pace (a plant's shooter) gets that pace, not base ÷ product.
    void start_period();
    // A negative product counts as 0.
    void owner_update_speed(double speed_product);
    // The current run's work left (seconds at product 1); 0 when stopped.
    double work_left() const;

  private:
    void run_work(double work);

    double base_time_ = 1.0;
    double product_ = 1.0;
    double held_work_ = 0.0;  // the work of a run held at product 0
};

}  // namespace lk::game
