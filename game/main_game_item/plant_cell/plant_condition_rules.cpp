/*
 * Decides from a kind's planting record and a cell's current plants and terrain whether that kind
 * may go there. judge_is_can_plant is the entry for a single cell and sends special kinds,
 * upgrades and ordinary kinds down separate paths. The two grid-wide questions ask
 * get_preplant_purple cell by cell, so an upgrade card and a planting attempt agree on what counts
 * as a base plant. Nothing here changes a cell or keeps state between calls, and the plants
 * returned are borrowed pointers.
 */
#include "game/main_game_item/plant_cell/plant_condition_rules.h"

#include "engine/core/log.h"
#include "game/core/global.h"

namespace lk::game {

namespace {

using Rule = ResourcePlantCondition::Rule;

const ResourcePlantCondition& record_of(PlantType plant_type) {
    // Static because the function returns a reference: a local record would be gone by the time
    // the caller read it.
    static const ResourcePlantCondition kNowhere = ResourcePlantCondition::nowhere();
    Global* global = Global::singleton();
    return global ? global->character_registry().get_plant_condition(plant_type) : kNowhere;
}

bool holds(const PlantCell& cell, PlacePlantInCell slot, PlantType plant_type) {
    const LawnPlant* plant = cell.plant_in(slot);
    return plant && plant->plant_type() == plant_type;
}

// One half of a cob cannon's pair: a corn pult without a pumpkin.
bool judge_pre_plant(const PlantCell& cell) {
    return holds(cell, PlacePlantInCell::Norm, PlantType::P035CornPult) &&
           !cell.plant_in(PlacePlantInCell::Shell);
}

// Gives the plant of the left cell of the pair, so only the left cell accepts the cannon. The last
// column has no right neighbour and is refused: with 9 columns, column 7 pairs with 8, and column
// 8 gives null. The second size check covers a row shorter than the first one.
LawnPlant* cob_cannon_base(const PlantCellGrid& grid, const PlantCell& cell) {
    const int row = cell.row_col[0];
    const int col = cell.row_col[1];
    const int cols = grid.empty() ? 0 : int(grid[0].size());
    if (row < 0 || row >= int(grid.size()) || col < 0 || col >= cols - 1 ||
        col + 1 >= int(grid[size_t(row)].size()))
        return nullptr;
    const PlantCell* next = grid[size_t(row)][size_t(col + 1)];
    if (!next || !judge_pre_plant(cell) || !judge_pre_plant(*next))
        return nullptr;
    return cell.plant_in(PlacePlantInCell::Norm);
}

// Judges only what is peculiar to the kind. The kind's own slot has already been found empty by
// judge_special_plants_condition, so a coffee bean's case looks just at the sleeping plant beneath
// it.
bool own_rule(const ResourcePlantCondition& record, const PlantCell& cell) {
    LawnPlant* norm = cell.plant_in(PlacePlantInCell::Norm);
    switch (record.rule) {
        case Rule::GraveBuster:
            return cell.tombstone.is_alive() && !norm;
        case Rule::LilyPad:
            return (record.plant_condition & cell.curr_condition()) != 0 && !norm;
        case Rule::CoffeeBean:
            return norm && norm->is_sleeping();
        case Rule::SunBean:
            return !cell.can_produce_sun;
        case Rule::Mint:
            return norm && norm->plant_node().has_node("AttackComponent") && !norm->has_fasted();
        case Rule::Plain:
        case Rule::CobCannon:
            return true;
    }
    return true;
}

}  // namespace

bool PlantConditionRules::judge_is_can_plant(const PlantCellGrid& grid, const PlantCell& cell,
                                             PlantType plant_type) {
    if (cell.is_crater)
        return false;
    const ResourcePlantCondition& record = record_of(plant_type);
    // Special is asked before upgrade. A cob cannon record gets the same answer either way, since
    // both paths end in get_preplant_purple.
    if (record.is_special_plants)
        return judge_special_plants_condition(grid, cell, plant_type);
    if (record.is_purple_card)
        return get_preplant_purple(grid, cell, plant_type) != nullptr;
    const PlacePlantInCell slot = record.place_plant_in_cell;
    if (slot == PlacePlantInCell::Shell && holds(cell, PlacePlantInCell::Norm, PlantType::P048CobCannon))
        return false;
    // The conditions are bit sets and one shared bit is enough: 0b0110 against 0b0010 passes,
    // against 0b1001 it fails.
    return cell.can_common_plant() && (record.plant_condition & cell.curr_condition()) != 0 &&
           cell.plant_in(slot) == nullptr;
}

bool PlantConditionRules::judge_purple_card_can_plant(const PlantCellGrid& grid, PlantType plant_type) {
    for (const auto& row : grid) {
        for (const PlantCell* cell : row) {
            if (cell && get_preplant_purple(grid, *cell, plant_type))
                return true;
        }
    }
    return false;
}

LawnPlant* PlantConditionRules::get_preplant_purple(const PlantCellGrid& grid, const PlantCell& cell,
                                                    PlantType plant_type) {
    const ResourcePlantCondition& record = record_of(plant_type);
    if (record.rule == Rule::CobCannon)
        return cob_cannon_base(grid, cell);
    // Null means that the kind has no base plant, so there is nothing it could replace.
    const PlantType base_type = CharacterRegistry::get_pre_plant_purple(plant_type);
    if (base_type == PlantType::Null)
        return nullptr;
    const PlacePlantInCell base_slot = record_of(base_type).place_plant_in_cell;
    if (!holds(cell, base_slot, base_type))
        return nullptr;
    const PlacePlantInCell own_slot = record.place_plant_in_cell;
    // The own slot must be empty only when it differs from the base's slot. When they are the
    // same, the base plant itself fills it and is what gets replaced.
    if (own_slot != base_slot && cell.plant_in(own_slot))
        return nullptr;
    return cell.plant_in(base_slot);
}

std::vector<LawnPlant*> PlantConditionRules::get_all_preplant_purple(const PlantCellGrid& grid,
                                                                     PlantType plant_type) {
    std::vector<LawnPlant*> plants;
    for (const auto& row : grid) {
        for (const PlantCell* cell : row) {
            if (!cell)
                continue;
            if (LawnPlant* plant = get_preplant_purple(grid, *cell, plant_type))
                plants.push_back(plant);
        }
    }
    return plants;
}

bool PlantConditionRules::judge_special_plants_condition(const PlantCellGrid& grid, const PlantCell& cell,
                                                         PlantType plant_type) {
    const ResourcePlantCondition& record = record_of(plant_type);
    // Asked before the slot check, because the cannon's base plants occupy their cells and are the
    // reason it may be planted.
    if (record.rule == Rule::CobCannon)
        return get_preplant_purple(grid, cell, plant_type) != nullptr;
    if (cell.plant_in(record.place_plant_in_cell))
        return false;
    return own_rule(record, cell);
}

}  // namespace lk::game
