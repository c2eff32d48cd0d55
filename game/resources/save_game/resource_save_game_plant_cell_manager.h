#pragma once
// ResourceSaveGamePlantCellManager: the lawn in a round save: every cell, row by row from the top and by
// column from the house, and the tombstones.
#include <map>
#include <string_view>
#include <vector>

#include "engine/core/variant.h"
#include "game/core/character_kinds.h"
#include "game/resources/save_game/resource_save_game_plant_cell.h"

namespace lk::game {

struct ResourceSaveGamePlantCellManager {
    // tomb_stone_manager_data: per row a list per column of truth values, true where a tombstone stands.
    static constexpr std::string_view kAllIsTombstone = "all_is_tombstone";

    std::vector<ResourceSaveGamePlantCell> all_plant_cells_datas;
    std::map<PlantType, int> curr_plant_num;  // always written empty, read by nobody
    VariantMap tomb_stone_manager_data;

    bool operator==(const ResourceSaveGamePlantCellManager&) const = default;
};

}  // namespace lk::game
