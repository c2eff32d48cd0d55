#pragma once
// BattleView: what the scenario's dump and its bot read off a running battle: its zombies (the zombie
// manager's, in the order they were made) and the lawn cell under a point of a lane.
#include <vector>

#include "game/character/zombie/zombie_000_base.h"
#include "game/manager/main_game_manager.h"
#include "game/manager/plant_cell_manager.h"

namespace lk::harness {

class BattleView {
  public:
    // Every battle zombie made that has not died, hypnotised ones too; none without a zombie manager.
    static std::vector<game::Zombie000Base*> zombies(const game::MainGameManager& battle);
    // The cell of the lane whose columns hold x, or null off the lawn.
    static game::PlantCell* cell_under(const game::PlantCellManager* lawn, int lane, double x);
};

}  // namespace lk::harness
