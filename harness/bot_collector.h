#pragma once
// BotCollector: the scenario bot's pick-ups. Each look it clicks, at its point on the screen, every sun
// lying on the field and every coin among the battle's drops ("Drops"), as a player collects them.
#include "game/manager/main_game_manager.h"
#include "harness/player_input.h"

namespace lk::harness {

class BotCollector {
  public:
    explicit BotCollector(PlayerInput& input) : input_(input) {}

    void collect(game::MainGameManager& battle);

  private:
    void click_all(const Node* container);

    PlayerInput& input_;
};

}  // namespace lk::harness
