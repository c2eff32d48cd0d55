#pragma once
// BotDialog: the scenario bot reads the shopkeeper's opening lines as a player does, one click on the
// screen per line, so a level that opens with his dialog goes on to its card choice and its battle.
#include "game/manager/main_game_manager.h"
#include "harness/player_input.h"

namespace lk::harness {

class BotDialog {
  public:
    explicit BotDialog(PlayerInput& input) : input_(input) {}

    // Before the main game: clicks the shopkeeper's line when one waits for its click; whether it did.
    bool read(game::MainGameManager& battle);

  private:
    PlayerInput& input_;
};

}  // namespace lk::harness
