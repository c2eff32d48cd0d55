#pragma once
// GIM_Other: the game item manager's helper for the wall-nut bowling stripe: in a level with
// is_bowling_stripe it lays the stripe (WallnutBowlingStripe) in the battle's container "GameItemsInBg"
// and marks the lawn's cells by the level's plant_cell_col_j and plant_cell_can_use.
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "game/main_game_item/wallnut_bowling_stripe/wallnut_bowling_stripe.h"

namespace lk::game {

class GameItemManager;

class GIM_Other : public Node {
  public:
    static constexpr std::string_view kContainer = "GameItemsInBg";

    GIM_Other() : Node("GIM_Other") {}

    WallnutBowlingStripe* wallnut_bowling_stripe() const { return wallnut_bowling_stripe_.get(); }

    void init_other_item();

  private:
    WeakRef<WallnutBowlingStripe> wallnut_bowling_stripe_;
};

}  // namespace lk::game
