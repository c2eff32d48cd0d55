#pragma once
// BotCollector: the scenario bot's pick-ups. Each look it clicks, at its point on the screen, every sun
// lying on the field, every coin among the battle's drops ("Drops") and the trophy of a won battle, as a
// player collects them. One under a button (the bank's cards, the menu button) waits until it leaves it,
// since the click would press the button, and one off the screen until it comes onto it.
#include "game/manager/main_game_manager.h"
#include "harness/player_input.h"

namespace lk::harness {

class BotCollector {
  public:
    explicit BotCollector(PlayerInput& input) : input_(input) {}

    void collect(game::MainGameManager& battle);

  private:
    // Every pick-up among the container's children that the filter takes (all of them without one).
    void click_all(const Node* container, bool (*take)(const Node&) = nullptr);

    PlayerInput& input_;
};

}  // namespace lk::harness
