#pragma once
// BotCardChooser: the scenario bot at a level's seed chooser. Each look it clicks one chooser card it
// can play into the bank, at the card's middle on the screen, once the chooser has slid onto the screen
// (a click off the screen reaches nothing a player could click): first the supports that a lawn of water
// or roof needs, then attackers, producers and walls, about two attackers to each other card, the first
// attacker the cheapest and the later ones the dearest. When the bank is full or it has no card left to
// take on the page on view, it turns the page (a few times), and then it clicks the start button.
#include <set>

#include "game/core/character_kinds.h"
#include "game/manager/main_game_manager.h"
#include "harness/bot_cards.h"
#include "harness/player_input.h"

namespace lk::harness {

class BotCardChooser {
  public:
    // How often it turns the chooser's pages looking for cards (the pages go round).
    static constexpr int kPageTurns = 4;

    // The cards tell each kind's role.
    BotCardChooser(PlayerInput& input, const BotCards& cards) : input_(input), cards_(cards) {}

    // True while the battle is at its chooser (the bot does nothing else then).
    bool choose(const game::MainGameManager& battle);

  private:
    PlayerInput& input_;
    const BotCards& cards_;
    std::set<game::PlantType> clicked_;
    size_t taken_ = 0;  // cards other than supports
    bool supports_taken_ = false;
    int page_turns_ = 0;
    int pages_away_ = 0;  // pages turned looking for the supports
    size_t attackers_taken_ = 0;
};

}  // namespace lk::harness
