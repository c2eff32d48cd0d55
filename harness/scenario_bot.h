#pragma once
// ScenarioBot: a simple player for soak runs of any level, through the player's input path only (clicks
// at screen points and the hand's card clicks). Each look it reads the shopkeeper's opening lines
// (BotDialog), fills the bank at a seed chooser
// (BotCardChooser); otherwise it collects the suns and coins lying on the field (BotCollector) and, in
// the main game, plays the zombie side (BotZombieSide), the mini-games (BotMiniGames: hammer, vases,
// loose cards) or else plants at most one plant with its cards (BotCards, BotPlanter).
#include "game/manager/main_game_manager.h"
#include "harness/bot_card_chooser.h"
#include "harness/bot_cards.h"
#include "harness/bot_collector.h"
#include "harness/bot_dialog.h"
#include "harness/bot_mini_games.h"
#include "harness/bot_planter.h"
#include "harness/bot_zombie_side.h"
#include "harness/player_input.h"
#include "harness/scenario_bank.h"

namespace lk::harness {

class ScenarioBot {
  public:
    ScenarioBot(PlayerInput& input, bool stand_in_bank)
        : cards_(stand_in_bank),
          dialog_(input),
          chooser_(input, cards_),
          collector_(input),
          mini_games_(input),
          zombie_side_(input),
          planter_(input, cards_) {}

    void play(game::MainGameManager& battle, ScenarioBank& bank);

    const BotCards& cards() const { return cards_; }

  private:
    BotCards cards_;  // first: the chooser and the planter read it
    BotDialog dialog_;
    BotCardChooser chooser_;
    BotCollector collector_;
    BotMiniGames mini_games_;
    BotZombieSide zombie_side_;
    BotPlanter planter_;
};

}  // namespace lk::harness
