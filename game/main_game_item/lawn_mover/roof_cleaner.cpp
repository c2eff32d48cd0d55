/*
 * Sets the mower on the slope once in _ready and leaves the later following to the base class
 * through follows_slope.
 */
#include "game/main_game_item/lawn_mover/roof_cleaner.h"

#include <string>

#include "engine/core/log.h"
#include "game/battle_seams/battle_context.h"
#include "game/battle_seams/lawn_slope.h"

namespace lk::game {

RoofCleaner::RoofCleaner() : LawnMover("RoofCleaner", "roof_cleaner.svg") {
    follows_slope = true;
}

void RoofCleaner::_ready() {
    LawnMover::_ready();
    const BattleContext* battle = BattleContext::running();
    const LawnSlope* slope = battle ? battle->slope : nullptr;
    if (!slope)
        return;
    const double x = global_position().x;
    const double height = slope->get_all_slope_y(x);
    print_line("x位置：" + std::to_string(x));
    print_line("修正位置：" + std::to_string(height));
    // The slope value is added to the local y: 300 with a value of -40 becomes 260. Without a
    // battle or a slope the mower keeps its place.
    set_position({position().x, position().y + height});
}

void RoofCleaner::_start_mower() {
    set_off("RoofCleaner", "lawnmower");
    _mower_run_all_zombie_on_start();
}

}  // namespace lk::game
