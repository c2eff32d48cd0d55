/*
 * Wraps the coin bank for a coin level: it sizes and fills the bank from the level data, slides it
 * in and out, and turns shortcut keys into card clicks. The bank starts out of view, so
 * move_card_slot_battle(true) has to run before it can be seen.
 */
#include "game/ui/card_slot/card_slot_coin.h"

#include <algorithm>

#include "engine/input/input_event.h"
#include "engine/tween/tween.h"
#include "game/manager/card_manager.h"
#include "game/resources/level_date_resource/resource_level_data.h"
#include "game/ui/all_cards/all_cards.h"
#include "game/ui/card_slot/card_slot_norm.h"

namespace lk::game {

CardSlotCoin::CardSlotCoin() : Control("CardSlotCoin") {
    set_mouse_filter(MouseFilter::Ignore);
    card_slot_battle_coin_ = make_child<CardSlotBattleCoin>();
    card_slot_battle_coin_->set_position(kBankOut);
    set_process_unhandled_input(true);
}

void CardSlotCoin::init_card_slot_coin(ResourceLevelData& level) {
    // The slot count is held between 1 and kMaxSlots, so a level that asks for 0 still gets one
    // slot. The slots have to exist before the pre-chosen cards are added.
    card_slot_battle_coin_->init_card_slot_battle(
        std::clamp(level.max_choosed_card_num, 1, CardSlotNorm::kMaxSlots));
    if (!level.pre_choosed_card_list_plant.empty() || !level.pre_choosed_card_list_zombie.empty())
        init_pre_choosed_card(level.pre_choosed_card_list_plant, level.pre_choosed_card_list_zombie);
}

// The two lists are read side by side and a plant wins its place: plants {A, Null} with zombies
// {X, Y} give A, then Y. A place that is Null in both is skipped and leaves no gap.
void CardSlotCoin::init_pre_choosed_card(const std::vector<PlantType>& plants,
                                         const std::vector<ZombieType>& zombies) {
    const size_t count = std::max(plants.size(), zombies.size());
    for (size_t i = 0; i < count; ++i) {
        const PlantType plant = i < plants.size() ? plants[i] : PlantType::Null;
        const ZombieType zombie = i < zombies.size() ? zombies[i] : ZombieType::Null;
        if (plant != PlantType::Null)
            card_slot_battle_coin_->add_card(AllCards::make_plant_card(plant));
        else if (zombie != ZombieType::Null)
            card_slot_battle_coin_->add_card(AllCards::make_zombie_card(zombie));
    }
}

// When no tween can be created the bank stays where it is and the caller gets null.
Ref<Tween> CardSlotCoin::move_card_slot_battle(bool in) {
    Ref<Tween> tween = create_tween(card_slot_battle_coin_);
    if (tween)
        tween->tween_property(card_slot_battle_coin_, &Control::position, &Control::set_position,
                              in ? kBankIn : kBankOut, kMoveTime);
    return tween;
}

void CardSlotCoin::_ready() {
    CardSlotNorm::register_shortcut_actions();
}

void CardSlotCoin::_unhandled_input(InputEvent& event) {
    const size_t i = size_t(CardSlotNorm::pressed_card_shortcut(event));
    const std::vector<Card*>& cards = card_slot_battle_coin_->curr_cards();
    // Shortcuts count from 1, so 0 means none was pressed. A negative result would turn into a
    // huge size_t and be turned away by the upper bound. In both cases the event is left
    // unaccepted.
    if (i == 0 || i > cards.size())
        return;
    cards[i - 1]->_on_button_pressed();
    event.accept();
}

void CardSlotCoin::register_scene(SceneLibrary& library) {
    const std::string path(CardManager::kCardSlotCoin);
    // A path that is already registered keeps its factory, so calling this again changes nothing.
    if (!library.has(path))
        library.register_scene(path, [] { return std::make_unique<CardSlotCoin>(); });
}

}  // namespace lk::game
