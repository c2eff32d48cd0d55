#pragma once
// LawnGrid: the battle's cells by their address, for characters and items that need a cell other than
// their own plant's (BattleContext's lawn). PlantCellManager implements it; characters and items call
// it through BattleContext. Row 0 is the top lane, column 0 the house's column.
#include <array>

#include "game/battle_seams/lawn_cell.h"

namespace lk::game {

class LawnGrid {
  public:
    // The cell at (row, column), or null outside the lawn.
    virtual LawnCell* lawn_cell(int row, int column) const = 0;
    // (number of rows, number of cells in the first row).
    virtual std::array<int, 2> row_col() const = 0;

  protected:
    ~LawnGrid() = default;
};

}  // namespace lk::game
