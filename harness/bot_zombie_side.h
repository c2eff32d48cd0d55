#pragma once
// BotZombieSide: the scenario bot on the zombie side, where the player buys zombie cards with sun and
// sends them against lanes of plants, through clicks at screen points only. Each lane with a brain left
// has a defence, what its plants fight with (an attacker counts more than a wall; a sun producer counts
// against the others, since it pays when bitten), and a push, what of the bot's own already walks there
// (a zombie by its price). The bot sends to the least defended lane whose push does not yet match its
// defence: the cheapest zombie to an undefended lane, else the dearest it can pay for once it can pay
// for the dearest card of its hand, or whenever nothing of its own walks. A zombie is placed by the
// card's click, then a click on the lane's first cell that takes zombies, next to the plants.
#include <vector>

#include "game/manager/main_game_manager.h"
#include "game/ui/all_cards/card.h"
#include "harness/player_input.h"

namespace lk::harness {

class BotZombieSide {
  public:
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
    };

    // The lanes with a brain left.
    static std::vector<Lane> lanes(const game::MainGameManager& battle);
    // The lane to send to, -1 for none.
    static int lane_to_push(const std::vector<Lane>& lanes, double& defence);
    // The card to send to a lane of that defence with that much sun, null to wait.
    static game::Card* card_to_send(const std::vector<game::Card*>& hand, int sun, double defence,
                                    bool own_walking);

    PlayerInput& input_;
};

}  // namespace lk::harness
