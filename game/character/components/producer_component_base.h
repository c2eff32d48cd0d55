#pragma once
// ProducerComponentBase: the timed core both producers share. Its ProductionTimer first fires at an
// interval drawn from create_time_range_first after the plant entered a battle, then at intervals drawn
// from create_time_range_other, both divided by the owner's speed product; outside a battle it never
// starts. Disabling stops the timer; enabling (once no reason disables it) restarts it with the time it
// was last started with. It starts enabled whatever is_enable_default says. Subclasses say what a firing
// produces.
#include <string>

#include "engine/core/math.h"
#include "game/character/components/component_norm_base.h"
#include "game/character/components/production_timer.h"

namespace lk::game {

class ProducerComponentBase : public ComponentNormBase {
  public:
    // Settings of the plant's scene.
    Vector2 create_time_range_first{3.0, 12.5};
    Vector2 create_time_range_other{23.5, 25.0};

    double create_speed() const { return timer_->create_speed(); }
    double create_interval() const { return timer_->create_interval(); }

    // Draws the next later interval and starts the timer with it.
    void change_production_interval();
    void enable_component(E_IsEnableFactor factor) override;
    void disable_component(E_IsEnableFactor factor) override;
    void owner_update_speed(double speed_product) override;

  protected:
    ProducerComponentBase(std::string name, std::string timer_name);

    ProductionTimer& timer() const { return *timer_; }
    // In a battle, starts the first interval; whether a battle runs.
    bool start_in_battle();
    virtual void on_production_timeout() = 0;

  private:
    ProductionTimer* timer_;
    bool in_battle_ = false;
};

}  // namespace lk::game
