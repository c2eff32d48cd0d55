/*
 * Keeps a trail's drawn strip, its left edge and the cells it covers in step. ice_road_init fixes
 * the lane, the cells' thresholds and the starting index, so it has to run after the node is in
 * its place and before the first expand_size. Each expand_size then widens the strip and may hand
 * one more cell to the trail. The timer and outside callers both end it through
 * ice_road_disappear.
 */
#include "game/main_game_item/ice_road/ice_road.h"

#include <algorithm>
#include <memory>

#include "engine/core/log.h"
#include "game/battle_seams/battle_context.h"
#include "game/battle_seams/battle_zombies.h"
#include "game/battle_seams/lawn_grid.h"
#include "game/character/character_scene_builder.h"
#include "game/core/global_utils.h"
#include "game/main_game_item/plant_cell/plant_cell.h"

namespace lk::game {

namespace {

IceTrail& carried_by(Node& machine) {
    return *CharacterSceneBuilder::add_owned(machine, std::make_unique<IceRoad>(), machine);
}

const IceTrailMaker kIceRoadMaker{&carried_by};

}  // namespace

IceRoad::IceRoad() : Node2D("IceRoad") {
    strip_ = make_child<Sprite2D>("IceRoadStrip");
    strip_->set_texture(kStripTexture);
    strip_->set_centered(false);
    strip_->set_region_enabled(true);
    disappear_timer_ =
        GlobalUtils::create_new_timer_once(this, [this] { _on_ice_road_disappear_timer_timeout(); });
    disappear_timer_->set_name("IceRoadDisappearTimer");
    register_method("ice_road_disappear", [this] { ice_road_disappear(); });
    update_strip();
}

// Shows the rightmost part of the picture. With a picture 800 wide and a width of 200, the region
// starts at 600 and the strip sits at -200, its right end on the anchor. The strip stops at the
// picture's full width; without a texture, or at width 0, it is hidden.
void IceRoad::update_strip() {
    const Ref<Texture2D>& texture = strip_->texture();
    const double full = texture ? texture->size().x : 0.0;
    const double shown = std::min(width_, full);
    strip_->set_visible(shown > 0.0);
    // The right end of the picture stays at the anchor; more of it shows as the trail grows.
    strip_->set_region_rect(Rect2{full - shown, 0.0, shown, kStripHeight});
    strip_->set_position({-shown, -kStripHeight / 2.0});
}

void IceRoad::ice_road_init(int curr_lane) {
    lane_ = curr_lane;
    const BattleContext* battle = BattleContext::running();
    const LawnGrid* lawn = battle ? battle->lawn : nullptr;
    LK_FAIL_COND(!lawn || curr_lane < 0 || curr_lane >= lawn->row_col()[0],
                 "ice road: lane " + std::to_string(curr_lane) + " is not on a running battle's lawn");
    curr_lane_plant_cells_.clear();
    x_plant_cell_target_.clear();
    // Ends at the first column without a plant cell. Both lists are filled together, so one index
    // serves a cell and its threshold.
    for (int column = 0; auto* cell = dynamic_cast<PlantCell*>(lawn->lawn_cell(curr_lane, column));
         ++column) {
        curr_lane_plant_cells_.emplace_back(cell);
        x_plant_cell_target_.push_back(cell->global_position().x + cell->size().x * 2.0 / 3.0);
    }
    const double x = global_position().x;
    left_x_ = x;
    // The index counts the cells still to be covered, the next being index - 1. With cells 80 wide
    // from x 0, the thresholds are about 53, 133 and 213: a trail begun at 200 gets 3, so column 2
    // comes first. Right of all thresholds, every cell remains.
    curr_i_plant_cell_ = int(x_plant_cell_target_.size());
    for (size_t i = 0; i < x_plant_cell_target_.size(); ++i) {
        if (x_plant_cell_target_[i] > x) {
            curr_i_plant_cell_ = int(i) + 1;
            break;
        }
    }
    if (BattleZombies* zombies = battle->zombies) {
        registered_ = true;
        zombies->add_ice_road(lane_, *this);
    }
}

void IceRoad::expand_size(double expand_x) {
    width_ = std::max(0.0, width_ + expand_x);
    update_strip();
    left_x_ = global_position().x - width_;
    // At 0 no cell is left, and the index - 1 below would run off the front of the list.
    if (curr_i_plant_cell_ == 0)
        return;
    if (left_x_ < x_plant_cell_target_[size_t(curr_i_plant_cell_ - 1)]) {
        --curr_i_plant_cell_;
        // Cells are held weakly: one that has been freed is skipped, but the index has still moved
        // past it.
        if (PlantCell* cell = curr_lane_plant_cells_[size_t(curr_i_plant_cell_)].get())
            cell->add_new_ice_road(*this);
    }
}

void IceRoad::start_disappear_timer() {
    disappear_timer_->start(exist_time);
}

void IceRoad::_on_ice_road_disappear_timer_timeout() {
    ice_road_disappear();
}

void IceRoad::ice_road_disappear() {
    if (gone_)
        return;
    // Set before the calls below, so that the timer and the zombie manager can both end the trail,
    // yet it is unregistered and signalled once.
    gone_ = true;
    const BattleContext* battle = BattleContext::running();
    if (BattleZombies* zombies = battle ? battle->zombies : nullptr; registered_ && zombies)
        zombies->remove_ice_road(lane_, *this);
    signal_ice_road_disappear.emit();
    queue_free();
}

}  // namespace lk::game
