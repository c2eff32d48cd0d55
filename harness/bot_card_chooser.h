#pragma once
// BotCardChooser: the scenario bot at a level's seed chooser. Each look it clicks one chooser card it
// can play into the bank, at the card's middle on the screen, taking attackers, producers and walls in
// turn (kind order within each) from the cards on view; when the bank is full or it has no card left to
// take, it clicks the start button.
#include <set>

#include "game/core/character_kinds.h"
#include "game/manager/main_game_manager.h"
#include "harness/player_input.h"

namespace lk::harness {

class BotCardChooser {
  public:
    explicit BotCardChooser(PlayerInput& input) : input_(input) {}

    // True while the battle is at its chooser (the bot does nothing else then).
    bool choose(const game::MainGameManager& battle);

  private:
    PlayerInput& input_;
    std::set<game::PlantType> clicked_;
};

}  // namespace lk::harness
