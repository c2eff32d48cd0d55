#include "harness/bot_cards.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "engine/scene/scene_library.h"
#include "game/character/plant/plant_wall_base.h"
#include "game/core/character_registry.h"
#include "game/core/global.h"
#include "game/battle_seams/lawn_plant.h"
#include "game/manager/card_manager.h"
#include "game/main_game_item/plant_cell/plant_condition_rules.h"
#include "game/manager/plant_cell_manager.h"
#include "game/ui/card_slot/card_slot_battle.h"

namespace lk::harness {

namespace {

// The stand-in bank's slots: the level's number, 10 at most.
constexpr int kMostCards = 10;

}  // namespace

// The map is mutable so that this const lookup can store what it finds. All three inputs of
// find_role() are in the key, because a kind may be None by day and an attacker by night; an input
// added there must be added here too.
BotCards::Role BotCards::role_of_scene(game::PlantType kind, bool by_day, bool needs_support) const {
    const auto key = std::tuple(kind, by_day, needs_support);
    if (auto found = roles_.find(key); found != roles_.end())
        return found->second;
    return roles_.emplace(key, find_role(kind, by_day, needs_support)).first->second;
}

// The order of the tests decides the role where several fit. The cheap table checks come first, so
// many kinds are settled without building a scene; the sample built after them is never put in the
// tree and is freed on return.
BotCards::Role BotCards::find_role(game::PlantType kind, bool by_day, bool needs_support) {
    const game::PlantInfoRow* row = game::CharacterRegistry::find_plant_row(kind);
    if (!row || row->plant_scenes.is_empty() || !SceneLibrary::singleton().has(std::string(row->plant_scenes.path())))
        return Role::None;
    const game::Global* global = game::Global::singleton();
    const game::ResourcePlantCondition* condition =
        global ? &global->character_registry().get_plant_condition(kind) : nullptr;
    // An upgrade needs its base plant in the cell, which the bot does not plan for.
    if (condition && condition->is_purple_card)
        return Role::None;
    // A kind for the Down slot is settled here, so it never counts as a producer, wall or
    // attacker, whatever its scene holds.
    if (condition && condition->place_plant_in_cell == game::PlacePlantInCell::Down)
        return needs_support ? Role::Support : Role::None;
    std::unique_ptr<Node> sample = row->plant_scenes.instantiate();
    const auto* plant = dynamic_cast<const game::LawnPlant*>(sample.get());
    if (!sample || (by_day && plant && plant->is_sleep_in_day()))
        return Role::None;
    // Making suns outranks the rest: a plant with both this component and an AttackComponent is a
    // Producer, and a wall that attacks is a Wall.
    if (sample->get_node("CreateSunComponent"))
        return Role::Producer;
    if (dynamic_cast<const game::PlantWallBase*>(sample.get()))
        return Role::Wall;
    if (sample->get_node("AttackComponent"))
        return Role::Attacker;
    return Role::None;
}

// A single cell that is not Grass is enough, even if the rest of the lawn is. Without a lawn the
// answer is false, which makes find_role() drop the supports.
bool BotCards::needs_support(const game::MainGameManager& battle) {
    const game::PlantCellManager* lawn = battle.plant_cell_manager();
    if (!lawn)
        return false;
    for (const std::vector<game::PlantCell*>& row : lawn->all_plant_cells()) {
        for (const game::PlantCell* cell : row) {
            if (cell->plant_cell_type() != game::PlantCell::PlantCellType::Grass)
                return true;
        }
    }
    return false;
}

bool BotCards::support_fits(const game::MainGameManager& battle, game::PlantType kind) {
    const game::PlantCellManager* lawn = battle.plant_cell_manager();
    const game::Global* global = game::Global::singleton();
    if (!lawn || !global)
        return false;
    // The terrain alone: before the main game no cell takes a planting yet.
    const int terrains = global->character_registry().get_plant_condition(kind).plant_condition;
    // Both conditions are bit sets, and one shared bit is enough: 0110 and 0100 share a bit and
    // fit, 0110 and 1000 do not. Grass cells are passed over, since a support that only fits there
    // helps nothing.
    for (const std::vector<game::PlantCell*>& row : lawn->all_plant_cells()) {
        for (const game::PlantCell* cell : row) {
            if (cell->plant_cell_type() != game::PlantCell::PlantCellType::Grass &&
                (terrains & cell->curr_condition()) != 0)
                return true;
        }
    }
    return false;
}

// A missing bank and a bank without cards both come back as an empty list, so callers treat them
// alike.
std::vector<game::Card*> BotCards::bank_cards(const game::MainGameManager& battle) {
    const game::CardManager* cards = battle.card_manager();
    auto* bank = dynamic_cast<game::CardSlotBattle*>(cards ? cards->card_slot_battle() : nullptr);
    return bank ? bank->curr_cards() : std::vector<game::Card*>{};
}

game::Card* BotCards::bank_card(const game::MainGameManager& battle, game::PlantType kind) {
    for (game::Card* card : bank_cards(battle)) {
        if (card->card_plant_type() == kind)
            return card;
    }
    return nullptr;
}

// Adds a kind once, so two bank cards of the same kind make one entry. Kinds without a role land
// in none_, the list of() returns for Role::None.
void BotCards::sort_in(game::PlantType kind, bool by_day, bool needs_support) {
    const Role role = role_of_scene(kind, by_day, needs_support);
    std::vector<game::PlantType>& list = role == Role::Support    ? supports_
                                         : role == Role::Producer ? producers_
                                         : role == Role::Attacker ? attackers_
                                         : role == Role::Wall     ? walls_
                                                                  : none_;
    if (std::find(list.begin(), list.end(), kind) == list.end())
        list.push_back(kind);
}

void BotCards::choose(const game::MainGameManager& battle) {
    // Set before anything can return early, so a battle that leaves the bot no cards still counts
    // as chosen. The lists are not cleared here, so a second call would add to the first one's
    // kinds.
    chosen_ = true;
    const game::ResourceLevelData* level = battle.game_para.get();
    const bool by_day = level && level->is_day;
    const bool support = needs_support(battle);
    const std::vector<game::Card*> bank = bank_cards(battle);
    for (const game::Card* card : bank) {
        if (card->card_plant_type() != game::PlantType::Null)
            sort_in(card->card_plant_type(), by_day, support);
    }
    if (!bank.empty() || !stand_in_bank_)
        return;
    std::set<game::PlantType> hand;
    if (level) {
        for (game::PlantType kind : level->pre_choosed_card_list_plant) {
            if (kind != game::PlantType::Null)
                hand.insert(kind);
        }
    }
    // The level's number is held between 1 and 10: 0 gives 1 slot, 14 gives 10, and no level at
    // all gives 10.
    const int slots = std::clamp(level ? level->max_choosed_card_num : kMostCards, 1, kMostCards);
    // Supports first: without them nothing else stands on water or roof.
    int taken = 0;
    // Both passes draw on the same count: with 6 slots and one fitting support, 5 are left for the
    // other roles. The break ends only the inner loop, but once the slots are full the second pass
    // stops at its first row.
    for (const bool supports : {true, false}) {
        for (const game::PlantInfoRow* row : game::CharacterRegistry::plant_rows()) {
            if (taken == slots)
                break;
            const Role role = role_of_scene(row->kind, by_day, support);
            // An empty hand sets no limit, while a hand with kinds in it shuts out the others.
            // Kinds skipped here use up no slot.
            if ((!hand.empty() && !hand.contains(row->kind)) || role == Role::None ||
                (role == Role::Support) != supports || (supports && !support_fits(battle, row->kind)))
                continue;
            ++taken;
            sort_in(row->kind, by_day, support);
        }
    }
}

const std::vector<game::PlantType>& BotCards::of(Role role) const {
    switch (role) {
        case Role::Support:
            return supports_;
        case Role::Producer:
            return producers_;
        case Role::Attacker:
            return attackers_;
        case Role::Wall:
            return walls_;
        case Role::None:
            break;
    }
    return none_;
}

// Searches only what choose() sorted in, so a kind that was not picked is None here even where
// role_of_scene() would give it a role.
BotCards::Role BotCards::role(game::PlantType kind) const {
    for (Role role : {Role::Support, Role::Producer, Role::Attacker, Role::Wall}) {
        const std::vector<game::PlantType>& list = of(role);
        if (std::find(list.begin(), list.end(), kind) != list.end())
            return role;
    }
    return Role::None;
}

bool BotCards::ready(const game::MainGameManager& battle, game::PlantType kind, ScenarioBank& bank) const {
    if (const game::Card* card = bank_card(battle, kind))
        return card->is_can_click && card->is_visible_in_tree();
    return bank.sun() >= ScenarioBank::sun_cost(kind);
}

// The own bank's sun counts only while it holds cards, the same condition by which choose() picks
// the bank, so the sun read belongs to the cards being played.
int BotCards::sun(const game::MainGameManager& battle, const ScenarioBank& bank) const {
    const game::CardManager* cards = battle.card_manager();
    if (const auto* own = dynamic_cast<const game::CardSlotBattle*>(cards ? cards->card_slot_battle() : nullptr);
        own && !bank_cards(battle).empty())
        return own->sun_value();
    return bank.sun();
}

void BotCards::plant(const game::MainGameManager& battle, game::PlantType kind, const game::PlantCell& cell,
                     PlayerInput& input, ScenarioBank& bank) const {
    if (const game::Card* card = bank_card(battle, kind)) {
        // The card has to be clicked before the cell: the first click takes the card up, the
        // second puts the plant down.
        input.click(PlayerInput::middle_of(*card));
        input.click(input.screen_point(cell));
        return;
    }
    input.plant(bank.card(kind, true), cell);
}

}  // namespace lk::harness
