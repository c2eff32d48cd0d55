#pragma once
// ScenarioBank: the scenario's sun and plant cards while the battle has no seed bank of its own. It
// starts with the level's start_sun, takes "add_sun_value" as a bank does, and pays a card's sun cost
// when the hand reports the card used, unless that plant is free. A battle that has a bank keeps its
// own sun; the bank's "sun_value" is then what sun() reports.
#include <map>

#include "engine/core/node.h"
#include "game/manager/main_game_manager.h"
#include "game/battle_seams/seed_bank.h"
#include "harness/scenario_card.h"

namespace lk::harness {

class ScenarioBank : public Node {
  public:
    explicit ScenarioBank(int start_sun);

    // The battle's sun: its bank's when it has one, else this one's.
    int sun() const;
    // Kept within the bank's bounds, as a bank keeps its sun.
    void add_sun(int64_t sun) { sun_ = game::BattleSeedBank::sun_within_bounds(int64_t(sun_) + sun); }
    static int sun_cost(game::PlantType plant);
    // The card of the kind, made on first use; its next use pays when pay is true.
    ScenarioCard& card(game::PlantType plant, bool pay);

    void _ready() override;

  private:
    const game::MainGameManager* battle() const;
    game::BattleSeedBank* battle_bank() const;

    int sun_;
    std::map<game::PlantType, ScenarioCard*> cards_;
    std::map<game::PlantType, bool> pays_;
};

}  // namespace lk::harness
