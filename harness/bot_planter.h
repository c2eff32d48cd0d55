#pragma once
// BotPlanter: where the scenario bot plants. Each look it plants at most one plant, by the first rule
// that finds a ready card and a free cell:
//   1. a lane with a zombie on the lawn and no attacker of the bot's gets an attacker (the lane whose
//      zombie is nearest the house first), and until it has one the bot plants nothing else;
//   2. a producer in the back columns (the two by the house, column by column; more on a lawn of few
//      lanes, about kProducerCells cells in all);
//   3. a lane with a zombie gets a wall in the cell in front of its front-most attacker;
//   4. the lane with the most zombies gets another attacker, while it has fewer attackers than zombies,
//      up to kMostAttackers;
//   5. with kRichSun or more to spend, the lane with the fewest attackers gets another, up to
//      kMostAttackers.
// Until the bot is rich, a lane no zombie walks gets no attacker: the sun waits for the lanes that need it.
// An attacker goes to the lane's first free cell in front of the back columns (from the house when the
// bot has no producer), never at or past the lane's nearest zombie. A cell of water or roof that the
// kind cannot take bare gets the bot's support first (a lily pad, a flower pot) when no cell takes the
// kind as it stands and the sun pays for both, the kind a later look.
// A cell where a planting made nothing by the next look is not tried again for that kind.
#include <set>
#include <tuple>
#include <vector>

#include "game/manager/main_game_manager.h"
#include "harness/bot_cards.h"
#include "harness/player_input.h"
#include "harness/scenario_bank.h"

namespace lk::harness {

class BotPlanter {
  public:
    static constexpr int kBackColumns = 2;
    static constexpr int kMostAttackers = 4;
    static constexpr int kRichSun = 600;
    static constexpr int kProducerCells = 10;

    BotPlanter(PlayerInput& input, const BotCards& cards) : input_(input), cards_(cards) {}

    void plant(const game::MainGameManager& battle, ScenarioBank& bank);

  private:
    // What the bot sees of a lane.
    struct Lane {
        int zombies = 0;
        double nearest = 0.0;  // the x of the zombie nearest the house
        int attackers = 0;
        int front_attacker = -1;  // column of the front-most attacker
        bool wall = false;
    };

    void look(const game::MainGameManager& battle);
    bool plant_attacker(int lane);
    bool plant_producer();
    bool plant_wall(int lane);
    // The first ready kind of the role planted in the first of the cells it may take.
    bool plant_one(BotCards::Role role, const std::vector<game::PlantCell*>& cells);
    // A support in the empty cell, when one is ready, the cell takes it and the sun pays for the support
    // and the kind it is to carry.
    bool plant_support(game::PlantCell& cell, game::PlantType kind);
    bool is_open(const game::PlantCell& cell, game::PlantType kind) const;

    PlayerInput& input_;
    const BotCards& cards_;
    const game::MainGameManager* battle_ = nullptr;
    ScenarioBank* bank_ = nullptr;
    const game::PlantCellGrid* grid_ = nullptr;
    std::vector<Lane> lanes_;
    std::tuple<int, int, int> pending_{-1, -1, -1};  // kind, row, column of the last planting
    std::set<std::tuple<int, int, int>> refused_;
};

}  // namespace lk::harness
