#pragma once
// TombStoneManager: where the lawn's tombstones go. A helper node of the plant cell manager: it keeps
// all_is_tombstone[row][column], true where a stone it placed still stands, chooses the cells for a
// requested number of new stones and writes and restores that table in the round save.
//
// Placement of n new stones with T standing, on a lawn of R rows and C columns: a request that fills the
// lawn gives every free cell a stone; otherwise the stones go to random free cells of the six columns
// farthest from the house, and what that band cannot hold spills to random free cells of the rest; once
// 6 x R stones stand, the whole lawn is one band. The band rule needs at least six columns; a narrower
// lawn is one band. A request waits one frame before it chooses, so stones asked for in one frame rise in
// the next. Game thread.
#include <array>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/variant.h"
#include "engine/time/task.h"

namespace lk::game {

class PlantCell;
class PlantCellManager;
class RandomSource;
class ResourceLevelData;
class TombStone;

class TombStoneManager : public Node {
  public:
    static constexpr int kBandColumns = 6;

    explicit TombStoneManager(PlantCellManager& plant_cell_manager);

    const std::vector<std::vector<bool>>& all_is_tombstone() const { return all_is_tombstone_; }
    int tombstone_num() const { return tombstone_num_; }

    // Builds the all-false table from the lawn's grid (the grid gives each cell its row_col first).
    void init_tomb_stone_manager(const ResourceLevelData* level);
    // The cells for n new stones, in the order they are placed.
    std::vector<std::array<int, 2>> choose_positions(int new_num, RandomSource& random) const;
    // "create_tombstone": n new stones in the next frame.
    void create_tombstone(int new_num);

    VariantMap get_save_game_data_tomb_stone_manager() const;
    // Raises a stone at once on every cell marked true (a missing key restores none).
    void load_game_data_tomb_stone_manager(const VariantMap& data);

    void _ready() override;

  private:
    std::vector<std::array<int, 2>> _candidates_position(int from_column, int to_column) const;
    Task place_next_frame(int new_num);
    void _create_one_tombstone(int row, int column);
    void _delete_tombstone(PlantCell* plant_cell, TombStone* tombstone);

    PlantCellManager& plant_cell_manager_;
    std::vector<std::vector<bool>> all_is_tombstone_;
    int tombstone_num_ = 0;
};

}  // namespace lk::game
