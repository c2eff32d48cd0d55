#pragma once
// BattleDump: one JSON line that says where a battle stands: the step, the progress, the wave, the sun,
// every plant and zombie (kind, lane, cell, position, hit points of each layer, attack status, speed
// product), the projectiles and the pickups (kind and position). Keys keep one order and numbers are
// rounded (positions to 1/100 px, speed products to 1/10000), so a battle that is the same gives the
// same bytes. The format is in README.md and res/scenarios/dump.schema.json.
#include <cstdint>
#include <string>

#include "game/manager/main_game_manager.h"

namespace lk::harness {

class BattleDump {
  public:
    static std::string line(const game::MainGameManager& battle, int64_t step, int sun);
};

}  // namespace lk::harness
