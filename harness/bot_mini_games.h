#pragma once
// BotMiniGames: what the scenario bot does in the mini-games, through clicks at screen points only.
// With the hammer it strikes the zombie nearest the house; it breaks one vase a look with its empty
// hand; and it plants the cards that lie loose (the conveyor belt's, the vases' and the seed rain's):
// the card's click, then a click on the first free cell it has not tried for that kind, in the lanes
// where zombies walk first.
#include <set>
#include <tuple>

#include "game/manager/main_game_manager.h"
#include "game/manager/hand/held_card.h"
#include "harness/player_input.h"

namespace lk::harness {

class BotMiniGames {
  public:
    // The middle of a standing zombie's hurt box, above its feet.
    static constexpr Vector2 kZombieBodyMiddle{0.0, -50.0};

    explicit BotMiniGames(PlayerInput& input) : input_(input) {}

    // Whether it did something this look.
    bool play(game::MainGameManager& battle);

  private:
    bool hammer(game::MainGameManager& battle);
    bool break_pot(game::MainGameManager& battle);
    bool plant_loose_card(game::MainGameManager& battle);
    game::HeldCard* loose_card(game::MainGameManager& battle) const;

    PlayerInput& input_;
    std::set<std::tuple<int, int, int>> tried_;  // kind, row, column
};

}  // namespace lk::harness
