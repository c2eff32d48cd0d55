#pragma once
// ScenarioBot: a simple player for soak runs of any level. Each time it plays it clicks every sun lying
// on the field, then plants at most one plant with the cards it has, paying its sun: an attacker in the
// lane whose zombie is nearest the house, else a producer in the two columns by the house. Its cards
// are the plant kinds that have a scene (those of the level's pre-chosen hand when it names one), up to
// the level's number of card slots, in kind order, leaving out the mushrooms that would sleep in a day
// battle; a kind is a producer when its scene makes suns ("CreateSunComponent") and an attacker when it
// attacks ("AttackComponent"). A cell where a planting made nothing is not tried again for that kind.
#include <set>
#include <tuple>
#include <vector>

#include "game/core/character_kinds.h"
#include "game/manager/main_game_manager.h"
#include "harness/player_input.h"
#include "harness/scenario_bank.h"

namespace lk::harness {

class ScenarioBot {
  public:
    explicit ScenarioBot(PlayerInput& input) : input_(input) {}

    void play(game::MainGameManager& battle, ScenarioBank& bank);

    const std::vector<game::PlantType>& producers() const { return producers_; }
    const std::vector<game::PlantType>& attackers() const { return attackers_; }

  private:
    void choose_cards(const game::MainGameManager& battle);
    void collect(const game::MainGameManager& battle);
    // The first affordable kind of the list that the cell has not refused, planted there.
    bool plant_one(const std::vector<game::PlantType>& kinds, const std::vector<game::PlantCell*>& cells,
                   ScenarioBank& bank);
    // The lane of the zombie on the lawn nearest the house, or -1.
    static int threatened_lane(const game::MainGameManager& battle);

    PlayerInput& input_;
    bool chosen_ = false;
    std::vector<game::PlantType> producers_;
    std::vector<game::PlantType> attackers_;
    std::set<std::tuple<int, int, int>> tried_;  // kind, row, column
};

}  // namespace lk::harness
