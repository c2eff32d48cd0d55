/*
 * Places the stripe in the battle that is running and marks the lawn's cells on both sides of it.
 * The lawn is reached only through cell_at, whose null answer means "no such cell" and also ends
 * the scans over rows and columns. register_scene has to run on a library before the stripe can be
 * built from it by name.
 */
#include "game/main_game_item/wallnut_bowling_stripe/wallnut_bowling_stripe.h"

#include <memory>

#include "engine/core/log.h"
#include "game/battle_seams/battle_context.h"
#include "game/main_game_item/plant_cell/plant_cell.h"

namespace lk::game {

namespace {

// A key that is absent counts as true, so a level lists only what it forbids; an empty map
// restricts nothing.
bool flag(const std::map<std::string, bool, std::less<>>& flags, std::string_view key) {
    auto found = flags.find(key);
    return found == flags.end() || found->second;
}

PlantCell* cell_at(const BattleContext* battle, int row, int column) {
    return battle ? dynamic_cast<PlantCell*>(battle->cell(row, column)) : nullptr;
}

}  // namespace

WallnutBowlingStripe::WallnutBowlingStripe() : Sprite2D("WallnutBowlingStripe") {
    set_texture(std::string(kTexture));
    set_centered(false);
}

void WallnutBowlingStripe::register_scene(SceneLibrary& library) {
    if (!library.has(kScene))
        library.register_scene(std::string(kScene), [] { return std::make_unique<WallnutBowlingStripe>(); });
}

void WallnutBowlingStripe::init_item(int plant_cell_col_j,
                                     const std::map<std::string, bool, std::less<>>& plant_cell_can_use) {
    const BattleContext* battle = BattleContext::running();
    const PlantCell* target = cell_at(battle, 0, plant_cell_col_j);
    if (!target) {
        print_error("bowling stripe: the lawn has no column " + std::to_string(plant_cell_col_j));
        return;
    }
    // Row 0 stands for the whole column. On a slope the next column's height is used, and the last
    // column, having no neighbour, keeps its own.
    double y = target->global_position().y;
    if (battle->slope) {
        set_scale({scale().x, kRoofScaleY});
        if (const PlantCell* next = cell_at(battle, 0, plant_cell_col_j + 1))
            y = next->global_position().y;
    }
    set_global_position({target->global_position().x + target->size().x - kInsetFromEdge, y});
    // The lawn's size is never asked for: a row without a cell in column 0 ends the outer loop,
    // and the first missing column ends the inner one.
    for (int r = 0; cell_at(battle, r, 0); ++r) {
        for (int c = 0; PlantCell* cell = cell_at(battle, r, c); ++c) {
            // The stripe's own column belongs to the left side: with j = 2, columns 0 to 2 read
            // the left flags and 3 onwards the right ones.
            const bool left = c <= plant_cell_col_j;
            if (!flag(plant_cell_can_use, left ? "left_can_plant" : "right_can_plant"))
                cell->update_special_state_plant(true, PlantCell::E_SpecialStatePlant::IsNoPlantBowling);
            if (!flag(plant_cell_can_use, left ? "left_can_zombie" : "right_can_zombie"))
                cell->update_special_state_zombie(true, PlantCell::E_SpecialStateZombie::IsNoPlantBowling);
        }
    }
}

}  // namespace lk::game
