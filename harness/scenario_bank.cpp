/*
 * Keeps a sun count and one card per plant kind, and charges a card's cost when the card reports
 * its use. sun() and the charge both look up the battle's own bank at that moment and fall back to
 * sun_ when there is none.
 */
#include "harness/scenario_bank.h"

#include <memory>
#include <string>

#include "game/core/character_registry.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/core/global.h"
#include "game/manager/card_manager.h"

namespace lk::harness {

ScenarioBank::ScenarioBank(int start_sun)
    : Node("ScenarioBank"), sun_(game::BattleSeedBank::sun_within_bounds(start_sun)) {}

const game::MainGameManager* ScenarioBank::battle() const {
    const game::Global* global = game::Global::singleton();
    return global ? global->main_game_as<game::MainGameManager>() : nullptr;
}

game::BattleSeedBank* ScenarioBank::battle_bank() const {
    const game::MainGameManager* root = battle();
    const game::CardManager* cards = root ? root->card_manager() : nullptr;
    return dynamic_cast<game::BattleSeedBank*>(cards ? cards->card_slot_battle() : nullptr);
}

int ScenarioBank::sun() const {
    if (game::BattleSeedBank* bank = battle_bank())
        return bank->sun_value();
    return sun_;
}

int ScenarioBank::sun_cost(game::PlantType plant) {
    // A kind without a row in the registry counts as free.
    const game::PlantInfoRow* row = game::CharacterRegistry::find_plant_row(plant);
    return row ? row->sun_cost : 0;
}

ScenarioCard& ScenarioBank::card(game::PlantType plant, bool pay) {
    // Set on each call, while the handler below is connected once: it reads the flag at the moment
    // of use, so the latest call decides whether that use pays.
    pays_[plant] = pay;
    ScenarioCard*& card = cards_[plant];
    if (!card) {
        card = add_child(std::make_unique<ScenarioCard>(plant));
        card->signal_card_use_end().connect(this, [this, plant] {
            if (!pays_[plant])
                return;
            // Widened to 64 bits so that the subtraction cannot overflow int.
            if (game::BattleSeedBank* bank = battle_bank())
                bank->set_sun_value(int64_t(bank->sun_value()) - sun_cost(plant));
            else
                add_sun(-sun_cost(plant));
        });
    }
    return *card;
}

void ScenarioBank::_ready() {
    if (game::EventBus* bus = game::EventBus::singleton()) {
        bus->subscribe(game::events::kAddSunValue, {this, "add_sun_value", [this](const VariantList& args) {
                           if (!args.empty())
                               add_sun(args[0].to_int());
                       }});
    }
}

}  // namespace lk::harness
