#pragma once
// CoinCounter: what the coin drops ask of the battle's money counter (at battle_nodes::kCoinBankLabel):
// to show the money now, and where a coin must fly to be drawn on it. CoinBankLabel implements it; the
// coin drop manager calls it.
#include "engine/core/math.h"
#include "engine/render/canvas_item.h"

namespace lk::game {

class CoinCounter {
  public:
    // The coin target where an item of `canvas` must stand to be drawn on the counter.
    virtual Vector2 coin_target_for(const CanvasItem& canvas) const = 0;
    // Shows the money the profile holds now.
    virtual void update_label() = 0;

  protected:
    ~CoinCounter() = default;
};

}  // namespace lk::game
