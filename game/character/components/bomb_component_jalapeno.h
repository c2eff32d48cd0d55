#pragma once
// BombComponentJalapeno: the lane fire. Going off publishes "jalapeno_bomb_effect" (the lawn lights a
// flame on every cell of the row), then "jalapeno_bomb_lane_zombie" (the zombie manager bombs the row's
// zombies) and "jalapeno_bomb_item_lane" (the row's ladders and ice roads go), each with its owner's lane
// (a plant's lane is its cell's row). It has no picture of its own. Unlike the other bombs it ignores
// is_enable_default.
#include "game/character/components/bomb_component_base.h"

namespace lk::game {

class BombComponentJalapeno : public BombComponentBase {
  public:
    using BombComponentBase::BombComponentBase;

    void _ready() override {}

  protected:
    void _start_bomb_fx() override;
    void _bomb_all_enemy() override;
};

}  // namespace lk::game
