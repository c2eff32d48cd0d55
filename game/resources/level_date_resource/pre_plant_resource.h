#pragma once
// PrePlantResource: one plant placed on the lawn before a battle. Its cell is counted from 1 at the top
// row and at the house's column; 0 stands for every row or every column, so (0, 0) is the whole lawn.
#include <array>

#include "game/core/character_kinds.h"

namespace lk::game {

struct PrePlantResource {
    PlantType plant_type = PlantType::Null;   // an entry of a level always names a plant
    std::array<int, 2> plant_cell_pos{0, 0};  // (row, column), from 1; 0 for all
    bool is_imitater_plant = false;           // placed in its imitater form

    bool operator==(const PrePlantResource&) const = default;
};

}  // namespace lk::game
