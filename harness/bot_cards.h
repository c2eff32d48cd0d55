#pragma once
// BotCards: the cards the scenario bot plays and how it takes one. When the battle's seed bank holds
// cards, those are the bot's, taken by a click at the card's middle on the screen; otherwise they are
// the plant kinds that have a scene (those of the level's pre-chosen hand when it names one), up to the
// level's number of card slots, in kind order, that it plays, taken from the scenario's stand-in bank. A kind is a
// support when it takes a cell's ground-level slot and carries the others (on water, on the roof), a
// producer when its scene makes suns ("CreateSunComponent"), a wall when its plant is a wall, an attacker
// when it attacks ("AttackComponent"); the bot plays no other kind, nor a mushroom that sleeps by day,
// nor a support on a lawn that needs none, nor an upgrade (it needs its base plant in the cell).
#include <map>
#include <tuple>
#include <vector>

#include "game/core/character_kinds.h"
#include "game/manager/main_game_manager.h"
#include "game/ui/all_cards/card.h"
#include "harness/player_input.h"
#include "harness/scenario_bank.h"

namespace lk::harness {

class BotCards {
  public:
    enum class Role { Support, Producer, Attacker, Wall, None };

    // Without the stand-in, a battle whose bank has no cards leaves the bot none.
    explicit BotCards(bool stand_in_bank = true) : stand_in_bank_(stand_in_bank) {}

    // The kinds of the battle's bank, or the stand-in's; read once the main game begins.
    void choose(const game::MainGameManager& battle);
    bool chosen() const { return chosen_; }
    const std::vector<game::PlantType>& of(Role role) const;
    Role role(game::PlantType kind) const;

    // Whether the kind's card can be played now: its bank card is ready, or the stand-in bank can pay.
    bool ready(const game::MainGameManager& battle, game::PlantType kind, ScenarioBank& bank) const;
    // The sun the bot can spend: the battle bank's, or the stand-in's when it plays that.
    int sun(const game::MainGameManager& battle, const ScenarioBank& bank) const;
    // A player's planting: the kind's card, then the cell.
    void plant(const game::MainGameManager& battle, game::PlantType kind, const game::PlantCell& cell,
               PlayerInput& input, ScenarioBank& bank) const;

    // The role of a plant kind's scene, None without one (or when it sleeps in this battle's light, or
    // is a support the lawn does not need). Found once per kind and light: finding it makes the plant,
    // and the chooser asks for every card on show at each of its clicks.
    Role role_of_scene(game::PlantType kind, bool by_day, bool needs_support) const;
    // Whether the battle's lawn has cells (water, roof) where plants stand on a support.
    static bool needs_support(const game::MainGameManager& battle);
    // Whether a support kind can stand on some such cell (a lily pad on water, a flower pot on roof).
    static bool support_fits(const game::MainGameManager& battle, game::PlantType kind);
    // The cards of the battle's bank, none without one.
    static std::vector<game::Card*> bank_cards(const game::MainGameManager& battle);

  private:
    static Role find_role(game::PlantType kind, bool by_day, bool needs_support);
    static game::Card* bank_card(const game::MainGameManager& battle, game::PlantType kind);
    void sort_in(game::PlantType kind, bool by_day, bool needs_support);

    bool stand_in_bank_;
    bool chosen_ = false;
    std::vector<game::PlantType> supports_;
    std::vector<game::PlantType> producers_;
    std::vector<game::PlantType> attackers_;
    std::vector<game::PlantType> walls_;
    std::vector<game::PlantType> none_;
    mutable std::map<std::tuple<game::PlantType, bool, bool>, Role> roles_;
};

}  // namespace lk::harness
