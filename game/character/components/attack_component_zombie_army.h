#pragma once
// AttackComponentZombieArmy: the army gargantuar's smash, the gargantuar's with more force. After the
// struck cell is flattened it gets a 20 s crater and its eight neighbours that lie on the lawn flatten
// their plants in reach, taken right, below, left, above, then the four corners (top-left, top-right,
// bottom-right, bottom-left; right is away from the house). A struck potato mine leaves no crater and
// spares the neighbours. The neighbours are found through the struck cell's lawn grid, so a cell that
// was never given its grid has none. Game thread.
#include <array>
#include <string>

#include "game/character/components/attack_component_zombie_gargantuar.h"

namespace lk::game {

class AttackComponentZombieArmy : public AttackComponentZombieGargantuar {
  public:
    static constexpr int kCraterTime = 20;
    // (row, column) offsets of the neighbours, in the order they are struck.
    static constexpr std::array<std::array<int, 2>, 8> kNeighbours = {
        {{0, 1}, {1, 0}, {0, -1}, {-1, 0}, {-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};

    explicit AttackComponentZombieArmy(std::string name = "AttackComponent")
        : AttackComponentZombieGargantuar(std::move(name)) {}

  protected:
    void smash_plant_cell(LawnCell& cell, Character000Base& target, Character000Base& zombie) override;
};

}  // namespace lk::game
