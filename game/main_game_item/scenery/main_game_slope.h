#pragma once
// MainGameSlope: the roof of a roof scene, its children the slope pieces from left to right. The roof
// height at a global x (added to a y by whatever stands, flies or is drawn there): before the first piece
// its start height, on a piece (ends included) the piece's height there, between two pieces the earlier
// one's end height, beyond the last its end height, and 0 without pieces.
#include <vector>

#include "engine/render/node_2d.h"
#include "game/battle_seams/battle_nodes.h"
#include "game/battle_seams/lawn_slope.h"
#include "game/main_game_item/scenery/slope.h"

namespace lk::game {

class MainGameSlope : public Node2D, public LawnSlope {
  public:
    MainGameSlope() : Node2D(std::string(battle_nodes::kMainGameSlope)) {}

    double get_all_slope_y(double global_x) const override;

    const std::vector<Slope*>& all_slopes() const { return all_slopes_; }

    void _ready() override;

  private:
    std::vector<Slope*> all_slopes_;
};

}  // namespace lk::game
