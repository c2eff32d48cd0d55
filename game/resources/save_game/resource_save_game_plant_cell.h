#pragma once
// ResourceSaveGamePlantCell: one lawn cell in a round save: its address, the plants in its slots (in the
// order Norm, Float, Down, Shell, as the cell rebuilds them), its ladder and whether it may produce sun.
#include <array>
#include <utility>
#include <vector>

#include "game/core/character_kinds.h"
#include "game/resources/save_game/plant_state_map.h"

namespace lk::game {

struct ResourceSaveGamePlantCell {
    // The slots a save writes, in the order it writes them; Imitater and WaterPot never occur.
    static constexpr std::array<PlacePlantInCell, 4> kSavedSlots = {
        PlacePlantInCell::Norm, PlacePlantInCell::Float, PlacePlantInCell::Down, PlacePlantInCell::Shell};

    std::array<int, 2> row_col{0, 0};  // (row from 0 at the top, column from 0 at the house)
    // One entry per occupied slot, in the stored order. A cob cannon is written only in its left cell.
    std::vector<std::pair<PlacePlantInCell, PlantStateMap>> plant_type_in_cell;
    bool is_ladder = false;
    bool can_produce_sun = false;  // true sets the cell so on reading; false changes nothing

    bool operator==(const ResourceSaveGamePlantCell&) const = default;
};

}  // namespace lk::game
