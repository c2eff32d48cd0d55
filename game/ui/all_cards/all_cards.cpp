/*
 * Turns the rows of the character registry into cards. A kind's id is its position in the sorted
 * list of kinds: no id is stored, each lookup collects and sorts the rows again, and a newly added
 * kind shifts the ids of those sorted after it. The make functions find the row, fill in id, cool
 * time and cost, set the kind and only then build the scene, because picture and background are
 * chosen during the build. The registered scenes go through the same make functions.
 */
#include "game/ui/all_cards/all_cards.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "game/core/character_registry.h"
#include "game/manager/card_manager.h"

namespace lk::game {

namespace {
// Kind 49 reads no marker of its own, so it stands after every kind that does.
constexpr int kLastKind = int(PlantType::P049PeaShooterDoubleReverse);

// When exactly one side is kind 49 the other goes first, otherwise the numbers decide: (50, 49)
// gives true and (49, 50) false. Comparing 49 with itself falls through to 49 < 49, false, as
// std::sort requires of its order.
bool table_before(PlantType a, PlantType b) {
    const bool a_last = int(a) == kLastKind;
    const bool b_last = int(b) == kLastKind;
    if (a_last != b_last)
        return b_last;
    return int(a) < int(b);
}

template <class Kind>
int index_of(const std::vector<Kind>& kinds, Kind kind) {
    auto it = std::find(kinds.begin(), kinds.end(), kind);
    return it == kinds.end() ? -1 : int(it - kinds.begin());
}

// The card has no label or mask yet, so these setters only store the values; build_card_scene
// applies them to the children later.
template <class C = Card>
std::unique_ptr<C> make_card(int id, double cool_time, int cost) {
    auto card = std::make_unique<C>();
    card->card_id = id;
    card->set_cool_time(cool_time);
    card->set_sun_cost(cost);
    return card;
}
}  // namespace

std::vector<PlantType> AllCards::plant_kinds() {
    std::vector<PlantType> kinds;
    for (const PlantInfoRow* row : CharacterRegistry::plant_rows())
        kinds.push_back(row->kind);
    std::sort(kinds.begin(), kinds.end(), table_before);
    return kinds;
}

std::vector<ZombieType> AllCards::zombie_kinds() {
    std::vector<ZombieType> kinds;
    for (const ZombieInfoRow* row : CharacterRegistry::zombie_rows())
        kinds.push_back(row->kind);
    std::sort(kinds.begin(), kinds.end(), [](ZombieType a, ZombieType b) { return int(a) < int(b); });
    return kinds;
}

int AllCards::plant_card_id(PlantType kind) {
    return index_of(plant_kinds(), kind);
}

int AllCards::zombie_card_id(ZombieType kind) {
    return index_of(zombie_kinds(), kind);
}

std::unique_ptr<Card> AllCards::make_plant_card(PlantType kind, bool imitater) {
    const PlantInfoRow* row = CharacterRegistry::find_plant_row(kind);
    if (!row) {
        print_error("cards: no card for the plant kind " + std::to_string(int(kind)));
        return nullptr;
    }
    std::unique_ptr<Card> card = make_card(plant_card_id(kind), row->cool_time.seconds, row->sun_cost);
    card->set_card_plant_type(kind);
    // Has to precede the build, which greys the picture only if the flag is already set.
    card->set_imitater(imitater);
    card->build_card_scene();
    return card;
}

std::unique_ptr<CardImitater> AllCards::make_card_imitater() {
    const PlantType kind = PlantType::P999Imitater;
    const PlantInfoRow* row = CharacterRegistry::find_plant_row(kind);
    if (!row) {
        print_error("cards: no card for the imitater");
        return nullptr;
    }
    auto card = make_card<CardImitater>(plant_card_id(kind), row->cool_time.seconds, row->sun_cost);
    card->set_name("CardImitater");
    card->set_card_plant_type(kind);
    card->build_card_scene();
    return card;
}

std::unique_ptr<Card> AllCards::make_zombie_card(ZombieType kind) {
    const ZombieInfoRow* row = CharacterRegistry::find_zombie_row(kind);
    if (!row) {
        print_error("cards: no card for the zombie kind " + std::to_string(int(kind)));
        return nullptr;
    }
    std::unique_ptr<Card> card = make_card(zombie_card_id(kind), row->cool_time.seconds, row->sun_cost);
    card->set_card_zombie_type(kind);
    // Chosen here because base_set_up returns early for a card without a plant kind, so the blue
    // background stays.
    card->curr_card_gb = CardBase::E_CardBg::CB04Blue;
    card->build_card_scene();
    return card;
}

void AllCards::register_scenes(SceneLibrary& library) {
    for (const PlantInfoRow& row : CharacterRegistry::PlantInfo) {
        const PlantType kind = row.kind;
        const std::string path = std::string(CardManager::kPlantCardScene) + std::to_string(int(kind));
        // A path already registered keeps its scene, so a repeated call adds nothing. The factory
        // captures the kind by value and looks up its row when a card is made.
        if (!library.has(path))
            library.register_scene(path, [kind] { return make_plant_card(kind); });
    }
    for (const ZombieInfoRow& row : CharacterRegistry::ZombieInfo) {
        const ZombieType kind = row.kind;
        const std::string path = std::string(CardManager::kZombieCardScene) + std::to_string(int(kind));
        if (!library.has(path))
            library.register_scene(path, [kind] { return make_zombie_card(kind); });
    }
}

}  // namespace lk::game
