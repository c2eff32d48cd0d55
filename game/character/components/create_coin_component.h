#pragma once
// CreateCoinComponent: makes a coin-producing plant drop coins. Its timer "CreateCoinTimer" (a
// ProductionTimer) first fires 3 to 12.5 s after the plant entered the battle, then every 23.5 to 25 s
// at speed product 1; each firing publishes "create_coin" with the coin-kind chances and the marker's
// global position, and the drop manager makes the coin. It does not look at the cell and has no glow.
//
// Outside a battle it stays idle for its whole life. It starts enabled whatever is_enable_default says;
// the chances are checked when it starts (CoinKindRates). The owning plant connects its speed product to
// owner_update_speed.
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/character/components/coin_kind_rates.h"
#include "game/character/components/component_norm_base.h"
#include "game/character/components/production_timer.h"

namespace lk::game {

class CreateCoinComponent : public ComponentNormBase {
  public:
    CreateCoinComponent();

    // Settings of the plant's scene.
    CoinKindRates drop_coin_silver_glod_diamond_rate;
    WeakRef<Node2D> marker_2d_create_coin;  // where coins appear; the component itself when unset
    Vector2 create_time_range_first{3.0, 12.5};
    Vector2 create_time_range_other{23.5, 25.0};

    ProductionTimer& create_coin_timer() const { return *timer_; }
    double create_speed() const { return timer_->create_speed(); }
    double create_interval() const { return timer_->create_interval(); }

    void _ready() override;
    // Draws the next later interval and starts the timer with it.
    void change_production_interval();
    void drop_coin();
    void enable_component(E_IsEnableFactor factor) override;
    void disable_component(E_IsEnableFactor factor) override;
    void owner_update_speed(double speed_product) override;

  private:
    void _on_create_coin_timer_timeout();

    ProductionTimer* timer_;
    bool in_battle_ = false;
};

}  // namespace lk::game
