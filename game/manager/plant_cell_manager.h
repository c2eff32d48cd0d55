#pragma once
// PlantCellManager: the battle's lawn. It collects the cells that the battle scene places under
// PlantCellsRoot (one row node per lane from the top, each row's cells from the far end to the house)
// into the grid all_plant_cells[row][column], column 0 at the house; it is the one place where a cell
// is found by its address. It counts the live plants of each kind (the upgrade cards' prices follow the
// counts through "update_card_purple_sun_cost"), plants the level's pre-placed plants, names the cells
// where bungees and spider imps may land, clears the lawn, and gathers and restores the lawn's part of
// the round save. Its helper TombStoneManager places the tombstones; tombstone_list holds every stone
// standing on the lawn, in the order they rose.
#include <map>
#include <vector>

#include "engine/time/task.h"
#include "game/battle_seams/lawn_grid.h"
#include "game/core/random_picker.h"
#include "game/main_game_item/plant_cell/plant_cell.h"
#include "game/manager/main_game_sub_manager.h"
#include "game/manager/pcm_scary_pot_layout.h"
#include "game/resources/save_game/resource_save_game_plant_cell_manager.h"

namespace lk::game {

class HandManager;
class TombStone;
class TombStoneManager;

class PlantCellManager : public MainGameSubManager, public LawnGrid {
  public:
    PlantCellManager();

    // The parent of the row nodes.
    Node* plant_cells_root() const { return plant_cells_root_; }

    const PlantCellGrid& all_plant_cells() const { return all_plant_cells_; }
    // The vases of a vase level.
    ScaryPotLayout& scary_pot_layout() const { return *scary_pot_layout_; }
    // (number of rows, number of cells in the first row).
    std::array<int, 2> row_col() const override { return row_col_; }
    const std::map<PlantType, int>& curr_plant_num() const { return curr_plant_num_; }
    // The cell at (row, column), or null outside the lawn.
    PlantCell* cell_at(int row, int column) const;
    LawnCell* lawn_cell(int row, int column) const override { return cell_at(row, column); }

    // Wires the cells to the battle's hand, gives every cell its address and, in a new battle, plants
    // the level's pre-placed plants.
    void init_manager() override;

    TombStoneManager& tomb_stone_manager() const { return *tomb_stone_manager_; }
    const std::vector<TombStone*>& tombstone_list() const { return tombstone_list_; }
    // count new tombstones, placed by the tomb stone manager in the next frame.
    void create_tombstone(int count);

    // Every cell's pointer notices go to the hand.
    void signal_connect_plant_cell_with_hand_manager(HandManager& hand_manager);

    void update_plant_info_create(PlantCell* cell, PlantType plant_type);
    void update_plant_info_free(PlantCell* cell, PlantType plant_type);

    // Places the level's pre-planted plants: cells counted from 1, 0 for every row or column.
    void create_pre_plant();
    void plant_cell_pre_plant(PlantCell& cell, PlantType plant_type, bool is_imitater,
                              bool is_zombie_mode = false);

    // Zombie-side mode: the must-plants, the weighted kinds and the cells to fill (the first
    // plant_col_on_zombie_mode of each row); then the must-plants on random cells of those and a drawn
    // kind on each cell left. A level without weights leaves the remaining cells empty.
    void init_plant_on_zombie_mode();
    void create_plant_on_zombie_mode();
    const RandomPicker& plant_random_pool_on_zombie_mode() const { return plant_random_pool_on_zombie_mode_; }

    // The lawn's part of starting the next round: the zombie side's lawn is cleared and planted again,
    // its sunflowers less likely each round. The battle root awaits it.
    Task start_next_game_plant_cell_manager_update();

    // A jalapeno's lane: a fire on every cell of the lane (FIRE of the scene registry, drawn at depth
    // lane * 50 + 40 at the middle of the cell's bottom edge), and the lane's ladders gone.
    void jalapeno_bomb_effect(int lane);
    void jalapeno_bomb_item_lane(int lane);

    // Cells holding a plant that is not a cob cannon, row by row, each from the house.
    std::vector<PlantCell*> get_cell_have_plant() const;
    // Cells of the fourth column onwards that are not pool cells.
    std::vector<PlantCell*> get_cell_spider_zombie_cell() const;

    ResourceSaveGamePlantCellManager get_save_game_data_plant_cell_manager() const;
    void load_game_data_plant_cell_manager(const ResourceSaveGamePlantCellManager& record);
    void clear_all_plant_cell_data();

    void _ready() override;

  private:
    void build_grid();
    Task clear_lawn();

    Node* plant_cells_root_;
    TombStoneManager* tomb_stone_manager_;
    std::vector<TombStone*> tombstone_list_;
    PlantCellGrid all_plant_cells_;
    ScaryPotLayout* scary_pot_layout_;
    std::array<int, 2> row_col_{0, 0};
    std::map<PlantType, int> curr_plant_num_;
    RandomPicker plant_random_pool_on_zombie_mode_;
    std::vector<PlantCell*> all_plant_cells_create_plant_on_zombie_mode_;
    std::map<PlantType, int> all_must_plants_on_zombie_mode_;
};

}  // namespace lk::game
