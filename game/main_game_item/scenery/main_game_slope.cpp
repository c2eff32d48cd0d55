/*
 * Gathers the slope pieces when the node becomes ready and answers height queries from that list,
 * which relies on the children standing from left to right.
 */
#include "game/main_game_item/scenery/main_game_slope.h"

namespace lk::game {

void MainGameSlope::_ready() {
    Node2D::_ready();
    // Emptied first so that a repeated _ready does not list pieces twice.
    all_slopes_.clear();
    for (Node* child : children()) {
        if (auto* slope = dynamic_cast<Slope*>(child))
            all_slopes_.push_back(slope);
    }
}

double MainGameSlope::get_all_slope_y(double global_x) const {
    if (all_slopes_.empty())
        return 0.0;
    if (global_x < all_slopes_.front()->slope_global_pos_x_range()[0])
        return all_slopes_.front()->start_pos_slope().y;
    for (size_t i = 0; i < all_slopes_.size(); ++i) {
        const Slope& slope = *all_slopes_[i];
        const auto [start, end] = slope.slope_global_pos_x_range();
        if (global_x >= start && global_x <= end)
            return slope.get_slope_y(global_x);
        // With pieces over 0 to 100 and 120 to 200, x = 110 gets the first one's end height.
        if (global_x > end &&
            (i + 1 == all_slopes_.size() || global_x < all_slopes_[i + 1]->slope_global_pos_x_range()[0]))
            return slope.end_pos_slope().y;
    }
    return all_slopes_.back()->end_pos_slope().y;
}

}  // namespace lk::game
