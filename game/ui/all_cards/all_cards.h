#pragma once
// AllCards: the table of every card, one per plant kind and one per zombie kind. Plant ids follow the
// unlock markers' numbers: kinds 1 to 48 take ids 0 to 47, kinds from 50 on the ids from 48 on in kind
// order, and kind 49 (which no level or store awards) comes last. Zombie ids are their own sequence in
// kind order. Each card carries its kind's cost and cool time from the kind table.
//
// register_scenes builds the card scenes "scenes/ui/all_cards/plant_card_<kind>" and
// "zombie_card_<kind>" for every kind of the tables.
#include <memory>
#include <vector>

#include "engine/scene/scene_library.h"
#include "game/core/character_kinds.h"
#include "game/ui/all_cards/card.h"
#include "game/ui/all_cards/card_imitater.h"

namespace lk::game {

class AllCards {
  public:
    // The plant kinds in table order (the i-th has id i); kinds added by tests included.
    static std::vector<PlantType> plant_kinds();
    static std::vector<ZombieType> zombie_kinds();
    // The kind's id, or -1 for a kind without a card.
    static int plant_card_id(PlantType kind);
    static int zombie_card_id(ZombieType kind);

    // A new card of the kind with its id, cost and cool time; null (reported) for a kind without a card.
    static std::unique_ptr<Card> make_plant_card(PlantType kind, bool imitater = false);
    static std::unique_ptr<Card> make_zombie_card(ZombieType kind);
    // The seed chooser's imitater card (kind P999Imitater); null (reported) without that kind.
    static std::unique_ptr<CardImitater> make_card_imitater();

    static void register_scenes(SceneLibrary& library);
};

}  // namespace lk::game
