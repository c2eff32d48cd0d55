#include "harness/bot_card_chooser.h"

#include <array>
#include <vector>

#include "engine/ui/control.h"
#include "game/core/character_registry.h"
#include "game/manager/card_manager.h"
#include "game/ui/card_slot/card_slot_norm.h"
#include "harness/bot_cards.h"

namespace lk::harness {

namespace {

using Role = BotCards::Role;
using Progress = game::MainGameManager::E_MainGameProgress;

}  // namespace

bool BotCardChooser::choose(const game::MainGameManager& battle) {
    if (battle.main_game_progress() != Progress::CHOOSE_CARD &&
        battle.main_game_progress() != Progress::RE_CHOOSE_CARD)
        return false;
    const game::CardManager* cards = battle.card_manager();
    auto* chooser = dynamic_cast<game::CardSlotNorm*>(cards ? cards->card_slot_norm() : nullptr);
    if (!chooser)
        return true;
    const game::CardSlotBattle& bank = chooser->card_slot_battle();
    game::CardSlotCandidate& candidates = chooser->card_slot_candidate();
    const bool by_day = battle.game_para && battle.game_para->is_day;
    std::array<std::vector<game::Card*>, 3> by_role;  // attackers, producers, walls
    for (const game::PlantInfoRow* row : game::CharacterRegistry::plant_rows()) {
        game::Card* card = candidates.card_of(row->kind);
        if (!card || bank.holds(*card) || !card->is_visible_in_tree() || clicked_.contains(row->kind))
            continue;
        const Role role = BotCards::role_of_scene(row->kind, by_day);
        if (role == Role::Attacker)
            by_role[0].push_back(card);
        else if (role == Role::Producer)
            by_role[1].push_back(card);
        else if (role == Role::Wall)
            by_role[2].push_back(card);
    }
    // The role of the bank's next card: the one after the last taken, in turn.
    const size_t next = clicked_.size() % by_role.size();
    for (size_t i = 0; i < by_role.size() && !bank.is_full(); ++i) {
        const std::vector<game::Card*>& cards_of = by_role[(next + i) % by_role.size()];
        if (cards_of.empty())
            continue;
        clicked_.insert(cards_of.front()->card_plant_type());
        input_.click(PlayerInput::middle_of(*cards_of.front()));
        return true;
    }
    if (const auto* start = dynamic_cast<const Control*>(candidates.get_node("StartButton")))
        input_.click(PlayerInput::middle_of(*start));
    return true;
}

}  // namespace lk::harness
