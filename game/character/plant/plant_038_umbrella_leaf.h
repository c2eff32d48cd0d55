#pragma once
// Plant038UmbrellaLeaf: the umbrella leaf. It covers the 3 × 3 cells around its own (clipped to the
// lawn) against what falls from above: a lobbed shell meant for a plant there opens the leaf
// (activete_umbrella: drawn at depth 101, is_activate_umbrella) and bounces off; the leaf's `umbrella`
// clip closes it again at its method key `activate_umbrella_once`. The cover is a query of its own,
// umbrellas_over, for whatever falls on a cell (shells now, droppers later). Game thread.
#include <array>
#include <vector>

#include "game/character/plant/plant_000_base.h"

namespace lk::game {

class Plant038UmbrellaLeaf : public Plant000Base {
  public:
    static constexpr int kOpenDepth = 101;
    static constexpr std::string_view kUmbrellaClip = "umbrella";

    Plant038UmbrellaLeaf();

    bool is_activate_umbrella = false;

    // Every umbrella leaf of the running battle whose cover takes in the cell (row, column): those in
    // the cells of the 3 × 3 block around it. Empty outside a battle.
    static std::vector<Plant038UmbrellaLeaf*> umbrellas_over(const std::array<int, 2>& row_col);
    static bool is_cell_covered(const std::array<int, 2>& row_col) {
        return !umbrellas_over(row_col).empty();
    }

    void ready_norm() override;

    // Opens the leaf over what it stops.
    void activete_umbrella();
    // The umbrella clip's end of the opening.
    void activate_umbrella_once();
};

}  // namespace lk::game
