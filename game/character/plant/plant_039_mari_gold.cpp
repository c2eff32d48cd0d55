/*
 * Builds a plant that makes coins on a timer, in two steps. add_kind_components fills a
 * CreateCoinComponent from the entry's "producer" numbers and gives it to the scene;
 * ready_norm_signal_connect later finds it again by node name and ties it to the plant's speed and
 * clips. The name is the only link between the two, so it must stay the same on both sides.
 */
#include "game/character/plant/plant_039_mari_gold.h"

#include <memory>

#include "game/character/character_kind_classes.h"
#include "game/character/character_scene_builder.h"
#include "game/character/family_numbers.h"
#include "game/character/plant/producer_clips.h"

namespace lk::game {

const PlantKindClass<Plant039MariGold> kPlant039MariGoldClass{PlantType::P039MariGold};

CreateCoinComponent* Plant039MariGold::create_coin_component() const {
    return get_node_as<CreateCoinComponent>("CreateCoinComponent");
}

void Plant039MariGold::add_kind_components(const CharacterKindEntry& entry) {
    Plant000Base::add_kind_components(entry);
    FamilyNumbers numbers(entry, "producer", name());
    auto coin = std::make_unique<CreateCoinComponent>();
    coin->create_time_range_first =
        numbers.range("first_interval", coin->create_time_range_first, 0.1, 1000.0);
    coin->create_time_range_other =
        numbers.range("later_interval", coin->create_time_range_other, 0.1, 1000.0);
    coin->set_position(numbers.pair("coin_from", {0.0, -40.0}, -200.0, 200.0));
    numbers.report_unknown();
    // Ownership leaves coin here, so each setting on it has to come earlier.
    CharacterSceneBuilder::add_owned(*this, std::move(coin), *this);
}

void Plant039MariGold::ready_norm_signal_connect() {
    Plant000Base::ready_norm_signal_connect();
    // Without the component the plant is still wired by its base, but makes no coins.
    if (CreateCoinComponent* coin = create_coin_component()) {
        signal_update_speed.connect(coin, [coin](double product) { coin->owner_update_speed(product); });
        ProducerClips::follow(*this, coin->create_coin_timer());
    }
}

}  // namespace lk::game
