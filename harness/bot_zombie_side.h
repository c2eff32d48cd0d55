#pragma once
// BotZombieSide: the scenario bot on the zombie side, where the player buys zombie cards with sun and
// sends them against lanes of plants, through clicks at screen points only. Each lane with a brain left
// has a defence, what its plants fight with (a wall counts less than a plant that fights; a sun producer
// counts against the others, since it pays when bitten), and a push, what of the bot's own already
// walks there (a zombie by its price). The bot sends to the least defended lane whose push does not yet
// pass its defence by a margin: the cheapest zombie to an undefended lane; else it saves until it can
// pay for all that the lane still needs and then sends the dearest zombies one after another, so that
// they arrive together (or sends what it can when nothing of its own walks any more). A zombie is placed by the
// card's click, then a click on the lane's first cell that takes zombies, next to the plants.
#include <algorithm>
#include <vector>

#include "game/manager/main_game_manager.h"
#include "game/ui/all_cards/card.h"
#include "harness/player_input.h"

namespace lk::harness {

class BotZombieSide {
  public:
    // What a lane gets beyond its defence, for the zombies lost on the way.
    static constexpr double kMargin = 1.0;
    // A walking zombie pushes by its price, in units of this much sun.
    static constexpr double kSunPerPush = 50.0;

    explicit BotZombieSide(PlayerInput& input) : input_(input) {}

    // Whether the battle is a zombie-side one; the bot then plays nothing else in it.
    static bool applies(const game::MainGameManager& battle);
    // Sends at most one zombie this look.
    void play(game::MainGameManager& battle);

  private:
    struct Lane {
        int lane = -1;
        double defence = 0.0;
        double push = 0.0;
        // What is still to send; an undefended lane needs one zombie.
        double need() const { return push == 0.0 ? std::max(defence + kMargin, 1.0) : defence + kMargin - push; }
    };

    // The lanes with a brain left.
    static std::vector<Lane> lanes(const game::MainGameManager& battle);
    // The least defended lane that needs more, null for none.
    static const Lane* lane_to_push(const std::vector<Lane>& lanes);
    // The card to send to the lane with that much sun, null to wait.
    static game::Card* card_to_send(const std::vector<game::Card*>& hand, int sun, const Lane& lane,
                                    bool own_walking);

    PlayerInput& input_;
};

}  // namespace lk::harness
