#pragma once
// CreateCoinComponent: makes a coin-producing plant drop coins. Its timer "CreateCoinTimer" (a
// ProductionTimer) first fires 3 to 12.5 s after the plant entered the battle, then every 23.5 to 25 s
// at speed product 1; each firing publishes "create_coin" with the coin-kind chances and the marker's
// global position, and the drop manager makes the coin. It does not look at the cell and has no glow.
//
// The timing is ProducerComponentBase's; the chances are checked when it starts (CoinKindRates). The
// owning plant connects its speed product to owner_update_speed.
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/character/components/coin_kind_rates.h"
#include "game/character/components/producer_component_base.h"

namespace lk::game {

class CreateCoinComponent : public ProducerComponentBase {
  public:
    CreateCoinComponent();

    // Settings of the plant's scene.
    CoinKindRates drop_coin_silver_glod_diamond_rate;
    WeakRef<Node2D> marker_2d_create_coin;  // where coins appear; the component itself when unset

    ProductionTimer& create_coin_timer() const { return timer(); }

    void _ready() override;
    void drop_coin();

  protected:
    void on_production_timeout() override;
};

}  // namespace lk::game
