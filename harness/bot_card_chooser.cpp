#include "harness/bot_card_chooser.h"

#include <algorithm>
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

// The role of each card taken after the supports, in turn: 0 attacker, 1 producer, 2 wall.
constexpr std::array<size_t, 10> kTurns{0, 1, 0, 2, 0, 0, 1, 0, 2, 0};

int cost_of(const game::Card& card) {
    const game::PlantInfoRow* row = game::CharacterRegistry::find_plant_row(card.card_plant_type());
    return row ? row->sun_cost : 0;
}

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
    // The chooser takes clicks once it has slid onto the screen, as a player sees it.
    const auto* start = dynamic_cast<const Control*>(candidates.get_node("StartButton"));
    if (!start || !input_.reaches(PlayerInput::middle_of(*start), *start))
        return true;
    const bool by_day = battle.game_para && battle.game_para->is_day;
    const bool support = BotCards::needs_support(battle);
    std::vector<game::Card*> supports;
    std::array<std::vector<game::Card*>, 3> by_role;  // attackers, producers, walls
    for (const game::PlantInfoRow* row : game::CharacterRegistry::plant_rows()) {
        game::Card* card = candidates.card_of(row->kind);
        if (!card || bank.holds(*card) || !card->is_visible_in_tree() || clicked_.contains(row->kind) ||
            !input_.reaches(PlayerInput::middle_of(*card), *card))
            continue;
        const Role role = cards_.role_of_scene(row->kind, by_day, support);
        if (role == Role::Support) {
            if (BotCards::support_fits(battle, row->kind))
                supports.push_back(card);
        }
        else if (role == Role::Attacker)
            by_role[0].push_back(card);
        else if (role == Role::Producer)
            by_role[1].push_back(card);
        else if (role == Role::Wall)
            by_role[2].push_back(card);
    }
    // Supports first, then the roles in the order of kTurns. The first attacker taken is the cheapest,
    // which holds the first lane before the suns come in; later ones are the dearest, the strongest.
    if (!supports.empty() && !bank.is_full()) {
        clicked_.insert(supports.front()->card_plant_type());
        supports_taken_ = true;
        input_.click(PlayerInput::middle_of(*supports.front()));
        return true;
    }
    // Back to the first page once the supports are in: the other cards start there.
    if (supports_taken_ && pages_away_ > 0) {
        if (const auto* last_page = dynamic_cast<const Control*>(candidates.get_node("PrevPage"));
            last_page && input_.reaches(PlayerInput::middle_of(*last_page), *last_page)) {
            --pages_away_;
            input_.click(PlayerInput::middle_of(*last_page));
            return true;
        }
    }
    // A support or any card the bank could take may stand on another page of the chooser.
    const bool any = std::ranges::any_of(by_role, [](const std::vector<game::Card*>& of) { return !of.empty(); });
    if (!bank.is_full() && ((support && !supports_taken_) || !any) && page_turns_ < kPageTurns) {
        if (const auto* next_page = dynamic_cast<const Control*>(candidates.get_node("NextPage"));
            next_page && input_.reaches(PlayerInput::middle_of(*next_page), *next_page)) {
            ++page_turns_;
            pages_away_ += supports_taken_ ? 0 : 1;
            input_.click(PlayerInput::middle_of(*next_page));
            return true;
        }
    }
    std::vector<game::Card*>& attackers = by_role[0];
    std::stable_sort(attackers.begin(), attackers.end(), [this](const game::Card* a, const game::Card* b) {
        return attackers_taken_ == 0 ? cost_of(*a) < cost_of(*b) : cost_of(*a) > cost_of(*b);
    });
    for (size_t i = 0; i < kTurns.size() && !bank.is_full(); ++i) {
        const size_t role = kTurns[(taken_ + i) % kTurns.size()];
        if (by_role[role].empty())
            continue;
        game::Card* card = by_role[role].front();
        clicked_.insert(card->card_plant_type());
        ++taken_;
        attackers_taken_ += role == 0 ? 1 : 0;
        input_.click(PlayerInput::middle_of(*card));
        return true;
    }
    input_.click(PlayerInput::middle_of(*start));
    return true;
}

}  // namespace lk::harness
