#pragma once
// ProductionTimer: the interval timer of the sun and coin producers. Each run is drawn uniformly from a
// range of seconds at speed product 1 and follows the owner's speed by the shared rule (SpeedScaledTimer):
// at product 0.5 a run drawn from 23.5 to 25 s lasts 47 to 50 s, and slowing mid-run doubles what is
// left at once. It also remembers the run it was last started with, which a producer repeats when its
// cell cannot produce or when it is enabled again; a restart by a speed change counts as a start, so the
// remembered run is then the work that was left.
#include "engine/core/math.h"
#include "game/character/components/speed_scaled_timer.h"

namespace lk::game {

class ProductionTimer : public SpeedScaledTimer {
  public:
    explicit ProductionTimer(std::string name);

    // The last product received (0 while frozen).
    double create_speed() const { return create_speed_; }
    // The interval last drawn, in seconds at the speed of the moment.
    double create_interval() const { return create_interval_; }

    // Draws a run from the range (x to y seconds at product 1) and starts it.
    void start_drawn(Vector2 range);
    // Starts the run it was last started with again; nothing before the first start.
    void restart_last();
    void update_speed(double product);

  private:
    void start_run(double work);

    double create_speed_ = 1.0;
    // The last non-zero product: an interval drawn while frozen is reported at this pace instead of
    // being divided by 0 (the run itself is held until the product rises).
    double pace_ = 1.0;
    double create_interval_ = 0.0;
    double last_work_ = 0.0;
};

}  // namespace lk::game
