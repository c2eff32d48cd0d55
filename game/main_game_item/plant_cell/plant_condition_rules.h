#pragma once
// PlantConditionRules: the planting rules that answer, from a kind's planting-condition record, whether
// the kind may be planted in a lawn cell now. The hand asks before it plants; an upgrade card asks
// whether any cell holds its base plant. Creating a plant never asks (pre-planting, zombie-side planting
// and loading a round save place plants freely).
//
// Order of judge_is_can_plant: a crater refuses every kind; a special kind answers by its own rule
// (blocking states are not asked); an ordinary kind needs ordinary planting allowed, a shared terrain bit
// and its own slot empty (a Shell kind is refused over a cob cannon); an upgrade needs its base plant.
// The grid is needed for the cob cannon, which pairs a cell with its neighbour away from the house.
#include <vector>

#include "game/main_game_item/plant_cell/plant_cell.h"

namespace lk::game {

class PlantConditionRules {
  public:
    static bool judge_is_can_plant(const PlantCellGrid& grid, const PlantCell& cell, PlantType plant_type);
    // True when some cell holds a base plant that the upgrade may replace now.
    static bool judge_purple_card_can_plant(const PlantCellGrid& grid, PlantType plant_type);
    // The base plant that the upgrade would replace in this cell, or null.
    static LawnPlant* get_preplant_purple(const PlantCellGrid& grid, const PlantCell& cell,
                                          PlantType plant_type);
    // Every such base plant, row by row from the top, each row from the house.
    static std::vector<LawnPlant*> get_all_preplant_purple(const PlantCellGrid& grid, PlantType plant_type);
    // False when the kind's own slot is taken (not asked for the cob cannon), else the kind's own rule.
    static bool judge_special_plants_condition(const PlantCellGrid& grid, const PlantCell& cell,
                                               PlantType plant_type);
};

}  // namespace lk::game
