#pragma once
// WallnutBowlingStripe: the red line of a wall-nut bowling level, 11 px left of the right edge of the
// lawn's column j. init_item places it and marks every lane's cells: with "left_can_plant" false the
// columns 0..j refuse ordinary planting, with "right_can_plant" false the columns after j; the two
// "_can_zombie" flags do the same for zombie cards. On a roof it is drawn at 0.88 of its height and
// stands at the height of column j + 1 when the lawn has one.
#include <map>
#include <string>
#include <string_view>

#include "engine/render/sprite_2d.h"
#include "engine/scene/scene_library.h"

namespace lk::game {

class WallnutBowlingStripe : public Sprite2D {
  public:
    static constexpr std::string_view kScene =
        "scenes/item/game_scenes_item/mini_game_items/wallnut_bowling_stripe";
    static constexpr std::string_view kTexture = "res://assets/image/item/wallnut_bowling_stripe.svg";
    static constexpr double kInsetFromEdge = 11.0;
    static constexpr double kRoofScaleY = 0.88;

    WallnutBowlingStripe();

    static void register_scene(SceneLibrary& library);

    void init_item(int plant_cell_col_j, const std::map<std::string, bool, std::less<>>& plant_cell_can_use);
};

}  // namespace lk::game
