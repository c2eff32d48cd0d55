/*
 * Compares a decoded save with the level's round count and the lawn's size, and returns at the
 * first mismatch with an error that gives both numbers. The checks go from the scalar fields to
 * the nested tables, and a table that is absent skips its check instead of failing it. Signs and
 * entry types are taken as already checked by the codec, so the save has to come from decode.
 */
#include "game/resources/save_game/round_save_check.h"

#include <string>

namespace lk::game {

namespace {

std::string number(int n) {
    return std::to_string(n);
}

const VariantList* list_at(const VariantMap& map, std::string_view key) {
    auto found = map.find(key);
    return found == map.end() ? nullptr : found->second.get_list();
}

}  // namespace

Status RoundSaveCheck::fits(const ResourceSaveGameMainGame& save, const Battle& battle) {
    // With game_round 3, saves of rounds 1 and 2 pass while 0 and 3 fail; a level of one round
    // accepts no save.
    if (save.curr_game_round < 1 || save.curr_game_round >= battle.game_round)
        return Error{"curr_game_round " + number(save.curr_game_round) + " is no round before the last of " +
                     number(battle.game_round)};
    if (save.curr_wave > save.curr_max_wave)
        return Error{"curr_wave " + number(save.curr_wave) + " lies beyond curr_max_wave " +
                     number(save.curr_max_wave)};
    // A shorter list passes; only lanes beyond the lawn are refused.
    if (const VariantList* mowers =
            list_at(save.lawn_mover_manager_data, ResourceSaveGameMainGame::kIsHasAllLawnMover);
        mowers && mowers->size() > size_t(battle.rows))
        return Error{"is_has_all_lawn_mover has " + number(int(mowers->size())) + " lanes, the lawn " +
                     number(battle.rows)};
    if (!save.plant_cell_manager_data)
        return {};
    for (const ResourceSaveGamePlantCell& cell : save.plant_cell_manager_data->all_plant_cells_datas) {
        const auto [row, column] = cell.row_col;
        // Only the upper bounds are tested, as read_cell refuses negative numbers. On 5 x 9, the
        // cell (4, 8) is the last that fits.
        if (row >= battle.rows || column >= battle.columns)
            return Error{"the cell (" + number(row) + ", " + number(column) + ") is off the lawn of " +
                         number(battle.rows) + " x " + number(battle.columns)};
    }
    const VariantList* tombstones = list_at(save.plant_cell_manager_data->tomb_stone_manager_data,
                                            ResourceSaveGamePlantCellManager::kAllIsTombstone);
    if (!tombstones)
        return {};
    if (tombstones->size() != size_t(battle.rows))
        return Error{"all_is_tombstone has " + number(int(tombstones->size())) + " rows, the lawn " +
                     number(battle.rows)};
    for (const Variant& row : *tombstones) {
        // Dereferencing get_list() needs each row to be a list, which is_bool_list ensured while
        // decoding.
        if (row.get_list()->size() != size_t(battle.columns))
            return Error{"a row of all_is_tombstone has " + number(int(row.get_list()->size())) +
                         " columns, the lawn " + number(battle.columns)};
    }
    return {};
}

}  // namespace lk::game
