/*
 * Collects the cells under the row nodes into an addressable grid and does the lawn-wide work on
 * it: planting, counting, clearing, saving and lane bombs. The grid is built in _ready;
 * init_manager then gives out addresses, connects the hand and plants, so it relies on _ready
 * having run. Signals from the cells keep the plant counts and the stone list current, so the
 * planting code does not touch either. Between rounds a task clears the lawn where the level's
 * mode asks for it, and in zombie mode replants from the cell list and weighted pool prepared by
 * init_manager.
 */
#include "game/manager/plant_cell_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/render/canvas_item.h"
#include "game/core/character_registry.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/core/scene_registry.h"
#include "game/manager/hand_manager.h"
#include "game/manager/main_game_manager.h"
#include "game/manager/tomb_stone_manager.h"

namespace lk::game {

PlantCellManager::PlantCellManager() : MainGameSubManager("PlantCellManager") {
    plant_cells_root_ = make_child<Node>("PlantCellsRoot");
    // Both helpers receive this manager while it is still being constructed and its grid is empty,
    // so their constructors must not read cells from it.
    tomb_stone_manager_ = make_child<TombStoneManager>(*this);
    scary_pot_layout_ = make_child<ScaryPotLayout>(*this);
}

void PlantCellManager::create_tombstone(int count) {
    tomb_stone_manager_->create_tombstone(count);
}

void PlantCellManager::_ready() {
    if (EventBus* bus = EventBus::singleton()) {
        bus->subscribe(events::kJalapenoBombEffect, this, "jalapeno_bomb_effect",
                       [this](int lane) { jalapeno_bomb_effect(lane); });
        bus->subscribe(events::kJalapenoBombItemLane, this, "jalapeno_bomb_item_lane",
                       [this](int lane) { jalapeno_bomb_item_lane(lane); });
    }
    // The rows and their cells must already be under plant_cells_root_ here. The grid is a
    // snapshot: a cell added later gets neither an address nor the signal connections.
    build_grid();
}

void PlantCellManager::jalapeno_bomb_effect(int lane) {
    if (lane < 0 || lane >= int(all_plant_cells_.size())) {
        print_error("jalapeno: lane " + std::to_string(lane) + " is not on this lawn");
        return;
    }
    for (PlantCell* cell : all_plant_cells_[size_t(lane)]) {
        std::unique_ptr<Node> node = SceneRegistry::FIRE.instantiate();
        // The raw pointer is taken first because add_child moves the ownership to the cell, while
        // the fire still has to be positioned and started afterwards.
        auto* fire = dynamic_cast<Node2D*>(node.get());
        if (!fire)
            return;
        // The cell hangs under a row node with a depth of its own, which a relative depth would be
        // added to. As an absolute depth, lane 2 gives 140, between the 110 of its own row and the
        // 160 of the next.
        fire->set_z_as_relative(false);
        fire->set_z_index(lane * 50 + 40);
        cell->add_child(std::move(node));
        fire->set_global_position(cell->global_position() + Vector2{cell->size().x / 2, cell->size().y});
        if (fire->has_method("activate_bomb_effect"))
            fire->call("activate_bomb_effect");
    }
}

void PlantCellManager::jalapeno_bomb_item_lane(int lane) {
    if (lane < 0 || lane >= int(all_plant_cells_.size()))
        return;
    for (PlantCell* cell : all_plant_cells_[size_t(lane)])
        cell->ladder_death();
}

void PlantCellManager::build_grid() {
    all_plant_cells_.clear();
    const std::vector<Node*> rows = plant_cells_root_->children();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (auto* drawn = dynamic_cast<CanvasItem*>(rows[i]))
            drawn->set_z_index(int(i) * 50 + 10);
        std::vector<PlantCell*> row;
        const std::vector<Node*>& cells = rows[i]->children();
        // Children are listed from the far end, so walking backwards puts the house cell at index
        // 0: of nine cells, child 8 becomes column 0 and child 0 becomes column 8. A child that is
        // not a PlantCell leaves no gap, so columns number the cells and not the children.
        for (auto it = cells.rbegin(); it != cells.rend(); ++it) {
            auto* cell = dynamic_cast<PlantCell*>(*it);
            if (!cell)
                continue;
            cell->signal_plant_create.connect(
                this, [this](PlantCell* c, PlantType t) { update_plant_info_create(c, t); });
            cell->signal_plant_free.connect(
                this, [this](PlantCell* c, PlantType t) { update_plant_info_free(c, t); });
            // tombstone_list_ changes only in this handler and the next one. std::erase removes
            // the stone by pointer and keeps the order of the others.
            cell->signal_cell_create_tombstone.connect(
                this, [this](PlantCell*, TombStone* stone) { tombstone_list_.push_back(stone); });
            cell->signal_cell_delete_tombstone.connect(
                this, [this](PlantCell*, TombStone* stone) { std::erase(tombstone_list_, stone); });
            row.push_back(cell);
        }
        all_plant_cells_.push_back(std::move(row));
    }
    // The width comes from the first row alone and is 0 without rows. Code that walks cells by
    // this width should go through cell_at, which checks the length of the row actually asked for.
    row_col_ = {int(all_plant_cells_.size()), all_plant_cells_.empty() ? 0 : int(all_plant_cells_[0].size())};
}

PlantCell* PlantCellManager::cell_at(int row, int column) const {
    if (row < 0 || row >= int(all_plant_cells_.size()) || column < 0 ||
        column >= int(all_plant_cells_[size_t(row)].size()))
        return nullptr;
    return all_plant_cells_[size_t(row)][size_t(column)];
}

void PlantCellManager::signal_connect_plant_cell_with_hand_manager(HandManager& hand_manager) {
    for (const auto& row : all_plant_cells_) {
        for (PlantCell* cell : row) {
            HandManager* hand = &hand_manager;
            cell->click_cell.connect(hand, [hand](PlantCell* c) { hand->_on_click_cell(c); });
            cell->cell_mouse_enter.connect(hand, [hand](PlantCell* c) { hand->_on_cell_mouse_enter(c); });
            cell->cell_mouse_exit.connect(hand, [hand](PlantCell* c) { hand->_on_cell_mouse_exit(c); });
        }
    }
}

// The order matters: cells get their address and the grid before the tomb stone manager sizes its
// table and before anything is planted. A battle resumed from a save skips the planting, but still
// prepares the zombie-mode pool and cell list because later rounds draw from them.
void PlantCellManager::init_manager() {
    if (MainGameManager* root = main_game()) {
        if (auto* hand = dynamic_cast<HandManager*>(root->sub_manager("HandManager")))
            signal_connect_plant_cell_with_hand_manager(*hand);
    }
    for (size_t r = 0; r < all_plant_cells_.size(); ++r) {
        for (size_t c = 0; c < all_plant_cells_[r].size(); ++c) {
            all_plant_cells_[r][c]->row_col = {int(r), int(c)};
            // Cells are given the address of the member itself, not of a copy, so the grid must
            // stay in this manager for as long as they use it.
            all_plant_cells_[r][c]->set_plant_cell_grid(&all_plant_cells_);
        }
    }
    tomb_stone_manager_->init_tomb_stone_manager(game_para());
    const ResourceLevelData* level = game_para();
    const bool zombie_mode = level && level->is_zombie_mode;
    if (ResourceLevelData* record = game_para())
        scary_pot_layout_->init_pot(*record);
    if (!is_save_game_data_on_init()) {
        create_pre_plant();
        scary_pot_layout_->cerate_pot();
        if (zombie_mode) {
            init_plant_on_zombie_mode();
            create_plant_on_zombie_mode();
        }
    } else if (zombie_mode) {
        init_plant_on_zombie_mode();
    }
}

// Rebuilds everything from the level, so a call in mid-battle would also discard the sunflower
// weight adjusted between rounds.
void PlantCellManager::init_plant_on_zombie_mode() {
    const ResourceLevelData* level = game_para();
    if (!level)
        return;
    all_must_plants_on_zombie_mode_ = level->all_must_plants_on_zombie_mode;
    plant_random_pool_on_zombie_mode_.clear();
    for (const auto& [kind, weight] : level->all_plants_weight_on_zombie_mode)
        plant_random_pool_on_zombie_mode_.add_item(Variant(int(kind)), weight);
    all_plant_cells_create_plant_on_zombie_mode_.clear();
    for (const auto& row : all_plant_cells_) {
        // A negative count is raised to 0 before the cast, which would otherwise wrap it to a huge
        // number and select the whole row. On a nine-cell row a count of 5 takes columns 0 to 4,
        // and a count of 12 takes all nine.
        const size_t columns = std::min(row.size(), size_t(std::max(0, level->plant_col_on_zombie_mode)));
        all_plant_cells_create_plant_on_zombie_mode_.insert(
            all_plant_cells_create_plant_on_zombie_mode_.end(), row.begin(), row.begin() + long(columns));
    }
}

void PlantCellManager::create_plant_on_zombie_mode() {
    // Works on a copy, since cells are popped as they are used and the member list must stay whole
    // for the next round.
    std::vector<PlantCell*> cells = all_plant_cells_create_plant_on_zombie_mode_;
    RandomSource& random = RandomSource::global();
    // A Fisher-Yates shuffle; taking cells from the back afterwards is then a random draw that
    // never uses a cell twice.
    for (size_t i = cells.size(); i > 1; --i)
        std::swap(cells[i - 1], cells[random.index(i)]);
    for (const auto& [kind, count] : all_must_plants_on_zombie_mode_) {
        for (int n = 0; n < count; ++n) {
            if (cells.empty()) {
                print_line("warning: 我是僵尸模式当前选择列数已被必种植植物种植满");
                // Carries on instead of leaving the loop, so the warning appears once for each
                // must-plant that found no cell.
                continue;
            }
            PlantCell* cell = cells.back();
            cells.pop_back();
            plant_cell_pre_plant(*cell, kind, false, true);
        }
    }
    // Tested before any draw, because an empty pool has no kind to give. If the must-plants used
    // up the cells, an empty pool is no problem and nothing is reported.
    if (!cells.empty() && plant_random_pool_on_zombie_mode_.is_empty()) {
        print_warning("zombie-side lawn: the level weighs no plants; " + std::to_string(cells.size()) +
                      " cells stay empty");
        return;
    }
    for (PlantCell* cell : cells) {
        const auto kind =
            static_cast<PlantType>(plant_random_pool_on_zombie_mode_.get_random_item().to_int());
        plant_cell_pre_plant(*cell, kind, false, true);
    }
}

Task PlantCellManager::clear_lawn() {
    print_line("开始清除植物");
    clear_all_plant_cell_data();
    // Whoever awaits this resumes only after two more frames, so replanting does not share a frame
    // with the clearing.
    co_await frames(2);
}

// The level pointer is used again after the waits, so the level must outlive this task. The
// cleared flag keeps a level that is in both pot and zombie mode from being cleared, and waited
// for, twice.
Task PlantCellManager::start_next_game_plant_cell_manager_update() {
    const ResourceLevelData* level = game_para();
    if (!level)
        co_return;
    bool cleared = false;
    if (level->is_pot_mode && !level->is_save_plant_on_pot_mode) {
        co_await clear_lawn();
        cleared = true;
    }
    scary_pot_layout_->cerate_pot();
    if (!level->is_zombie_mode)
        co_return;
    if (!cleared)
        co_await clear_lawn();
    const Variant sun_flower{int(PlantType::P002SunFlower)};
    // The new weight is 9 minus the round, but at least 1: round 3 gives 6, round 8 and later give
    // 1, and a missing battle root counts as round 1 and gives 8. A weight already at 1 or below
    // is left alone, so this cannot raise it.
    if (plant_random_pool_on_zombie_mode_.get_item_weight(sun_flower) > 1.0) {
        const int round = main_game() ? main_game()->curr_game_round() : 1;
        const int weight = std::max(9 - round, 1);
        plant_random_pool_on_zombie_mode_.update_item_weight(sun_flower, weight);
        print_line("我是僵尸多轮游戏模式，更新向日葵随机权重为:" + std::to_string(weight));
    }
    print_line("我是僵尸模式创建植物");
    create_pre_plant();
    create_plant_on_zombie_mode();
}

void PlantCellManager::update_plant_info_create(PlantCell*, PlantType plant_type) {
    // operator[] starts an unseen kind at 0. The count changes before the event goes out, so a
    // listener that reads curr_plant_num sees the new value.
    ++curr_plant_num_[plant_type];
    if (EventBus* bus = EventBus::singleton())
        bus->push_event(events::kUpdateCardPurpleSunCost);
}

void PlantCellManager::update_plant_info_free(PlantCell*, PlantType plant_type) {
    // A free without a matching create takes the count below 0. The negative value is reported but
    // kept, so the next create only brings it back towards 0.
    const int count = --curr_plant_num_[plant_type];
    if (EventBus* bus = EventBus::singleton())
        bus->push_event(events::kUpdateCardPurpleSunCost);
    if (count < 0)
        print_error(std::to_string(int(plant_type)) + ":该植物类型数量小于0");
}

void PlantCellManager::create_pre_plant() {
    const ResourceLevelData* level = game_para();
    if (!level)
        return;
    const int rows = row_col_[0];
    const int cols = row_col_[1];
    for (const std::optional<PrePlantResource>& entry : level->all_pre_plant_data) {
        if (!entry) {
            print_error("关卡数据中预种植植物有空值");
            continue;
        }
        const int x = entry->plant_cell_pos[0];
        const int y = entry->plant_cell_pos[1];
        // Positions count from 1, so x equal to rows is still the last row and only larger values
        // are rejected. An entry outside the lawn is dropped without a message.
        if (x < 0 || y < 0 || x > rows || y > cols)
            continue;
        // Each coordinate becomes a half-open index range. On five rows and nine columns, (0, 3)
        // covers rows 0 to 4 at column 2, and (2, 0) covers row 1 at columns 0 to 8.
        const int row_from = x == 0 ? 0 : x - 1;
        const int row_to = x == 0 ? rows : x;
        const int col_from = y == 0 ? 0 : y - 1;
        const int col_to = y == 0 ? cols : y;
        for (int r = row_from; r < row_to; ++r) {
            for (int c = col_from; c < col_to; ++c) {
                if (PlantCell* cell = cell_at(r, c))
                    plant_cell_pre_plant(*cell, entry->plant_type, entry->is_imitater_plant,
                                         level->is_zombie_mode);
            }
        }
    }
}

void PlantCellManager::plant_cell_pre_plant(PlantCell& cell, PlantType plant_type, bool is_imitater,
                                            bool is_zombie_mode) {
    cell.create_plant(plant_type, false, false, is_imitater, is_zombie_mode);
}

std::vector<PlantCell*> PlantCellManager::get_cell_have_plant() const {
    std::vector<PlantCell*> cells;
    for (const auto& row : all_plant_cells_) {
        for (PlantCell* cell : row) {
            // Only the Norm place is tested for the two-cell rule. A cell without a Norm plant
            // still counts if it holds some other plant, while a two-cell plant excludes its cell
            // whatever else stands there.
            const LawnPlant* norm = cell->plant_in(PlacePlantInCell::Norm);
            if (cell->get_curr_plant_num() > 0 &&
                !(norm && CharacterRegistry::plant_has_rule(norm->plant_type(), PlantRule::CoversTwoCells)))
                cells.push_back(cell);
        }
    }
    return cells;
}

std::vector<PlantCell*> PlantCellManager::get_cell_spider_zombie_cell() const {
    std::vector<PlantCell*> cells;
    for (const auto& row : all_plant_cells_) {
        for (size_t c = 3; c < row.size(); ++c) {
            if (row[c]->plant_cell_type() != PlantCell::PlantCellType::Pool)
                cells.push_back(row[c]);
        }
    }
    return cells;
}

ResourceSaveGamePlantCellManager PlantCellManager::get_save_game_data_plant_cell_manager() const {
    ResourceSaveGamePlantCellManager record;
    for (const auto& row : all_plant_cells_) {
        for (const PlantCell* cell : row)
            record.all_plant_cells_datas.push_back(cell->get_save_game_data_plant_cell());
    }
    record.tomb_stone_manager_data = tomb_stone_manager_->get_save_game_data_tomb_stone_manager();
    return record;
}

void PlantCellManager::load_game_data_plant_cell_manager(const ResourceSaveGamePlantCellManager& record) {
    for (const ResourceSaveGamePlantCell& cell_record : record.all_plant_cells_datas) {
        // The cell is found by the address in its record, not by the record's place in the list,
        // so a record that does not fit this lawn costs only itself.
        PlantCell* cell = cell_at(cell_record.row_col[0], cell_record.row_col[1]);
        if (!cell) {
            print_error("round save: lawn cell (" + std::to_string(cell_record.row_col[0]) + ", " +
                        std::to_string(cell_record.row_col[1]) + ") is not on this lawn; skipped");
            continue;
        }
        cell->load_game_data_plant_cell(cell_record);
    }
    // The table of the tomb stone manager must have been sized by init_manager before this call,
    // since stones outside it are refused.
    tomb_stone_manager_->load_game_data_tomb_stone_manager(record.tomb_stone_manager_data);
}

void PlantCellManager::clear_all_plant_cell_data() {
    for (const auto& row : all_plant_cells_) {
        for (PlantCell* cell : row)
            cell->clear_data_plant_cell();
    }
}

}  // namespace lk::game
