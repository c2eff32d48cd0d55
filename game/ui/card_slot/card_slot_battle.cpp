#include "game/ui/card_slot/card_slot_battle.h"

#include <algorithm>
#include <string>

#include "engine/render/sprite_2d.h"
#include "engine/ui/texture_rect.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/core/global.h"
#include "game/main_game_item/sun.h"
#include "game/manager/main_game_manager.h"
#include "game/manager/plant_cell_manager.h"

namespace lk::game {

namespace {
constexpr std::string_view kBackground = "assets/image/card/card_slot_bg.svg";
constexpr std::string_view kSunCounter = "assets/image/card/card_slot_sun_counter.svg";
constexpr std::string_view kEmptySlot = "assets/image/card/card_slot_empty.svg";
constexpr int kPurpleStep = 50;

}  // namespace

CardSlotBattle::CardSlotBattle() : Control("CardSlotBattle") {
    set_mouse_filter(MouseFilter::Ignore);
    auto* background = make_child<TextureRect>("Background");
    background->set_texture(kBackground);
    background->set_expand(true);
    background->set_mouse_filter(MouseFilter::Ignore);
    // The counter keeps its own picture: the row's background stretches with the number of slots.
    auto* sun = make_child<TextureRect>("SunLabelControl");
    sun->set_texture(kSunCounter);
    sun->set_rect({{6.0, 6.0}, {62.0, 75.0}});
    sun->set_expand(true);
    sun->set_mouse_filter(MouseFilter::Ignore);
    auto* icon = sun->make_child<Sprite2D>("SunIcon");
    icon->set_texture(Sun::kTexture);
    icon->set_position({31.0, 27.0});
    icon->set_scale({0.7, 0.7});
    sun_label_ = sun->make_child<Label>("CurrSunValue");
    sun_label_->set_rect({{4.0, 54.0}, {54.0, 17.0}});
    sun_label_->set_font_size(13);
    sun_label_->set_font_color({0.17f, 0.13f, 0.09f, 1.0f});
    sun_label_->set_horizontal_alignment(HorizontalAlignment::Center);
    sun_label_->set_vertical_alignment(VerticalAlignment::Center);
    sun_label_->set_mouse_filter(MouseFilter::Ignore);
    marker_2d_sun_target_ = make_child<Node2D>("Marker2DSunTarget");
    marker_2d_sun_target_->set_position({37.0, 33.0});
    card_ui_list_ = make_child<HBoxContainer>("CardUiList");
    card_ui_list_->set_position({kSlotsLeft, 8.0});
    card_ui_list_->set_separation(kSlotWidth - CardBase::kSize.x);
    card_ui_list_->set_mouse_filter(MouseFilter::Ignore);
}

std::vector<Control*> CardSlotBattle::init_card_slot_battle(int n, int sun) {
    set_sun_value(sun);
    for (Control* slot : cards_placeholder_)
        slot->free_now();
    cards_placeholder_.clear();
    for (int i = 0; i < n; ++i) {
        auto* slot = card_ui_list_->make_child<TextureRect>("CardPlaceholder" + std::to_string(i));
        slot->set_texture(kEmptySlot);
        slot->set_custom_minimum_size(CardBase::kSize);
        slot->set_mouse_filter(MouseFilter::Ignore);
        cards_placeholder_.push_back(slot);
    }
    set_size({kSlotsLeft + n * kSlotWidth + 6.0, kHeight});
    if (auto* background = dynamic_cast<Control*>(get_node("Background")))
        background->set_size(size());
    if (EventBus* bus = EventBus::singleton())
        bus->push_event(events::kUpdateMarker2dSunTarget, static_cast<Node*>(marker_2d_sun_target_));
    return cards_placeholder_;
}

bool CardSlotBattle::add_card(std::unique_ptr<Card> card) {
    if (!card || curr_cards_.size() >= cards_placeholder_.size())
        return false;
    Control* slot = cards_placeholder_[curr_cards_.size()];
    Card* placed = slot->add_child(std::move(card));
    placed->set_position({});
    placed->set_visible(true);
    curr_cards_.push_back(placed);
    placed->judge_sun_enough(sun_value_);
    return true;
}

Control* CardSlotBattle::take_card(Card& card) {
    if (is_full())
        return nullptr;
    curr_cards_.push_back(&card);
    return cards_placeholder_[curr_cards_.size() - 1];
}

bool CardSlotBattle::holds(const Card& card) const {
    return std::find(curr_cards_.begin(), curr_cards_.end(), &card) != curr_cards_.end();
}

int CardSlotBattle::remove_card(Card& card) {
    auto it = std::find(curr_cards_.begin(), curr_cards_.end(), &card);
    if (it == curr_cards_.end())
        return -1;
    const int from = int(it - curr_cards_.begin());
    curr_cards_.erase(it);
    return from;
}

void CardSlotBattle::set_sun_value(int64_t sun_value) {
    sun_value_ = sun_within_bounds(sun_value);
    sun_label_->set_text(std::to_string(sun_value_));
    for (Card* card : curr_cards_)
        card->judge_sun_enough(sun_value_);
}

void CardSlotBattle::card_use_end(Card* card) {
    set_sun_value(int64_t(sun_value_) - card->sun_cost());
    card->card_cool();
}

void CardSlotBattle::main_game_refresh_card() {
    run(update_card_purple_sun_cost());
    for (size_t i = 0; i < curr_cards_.size(); ++i) {
        Card* card = curr_cards_[i];
        card->judge_sun_enough(sun_value_);
        card->set_shortcut(int((i + 1) % 10));
        const bool linked = std::any_of(use_end_links_.begin(), use_end_links_.end(),
                                        [card](const auto& link) { return link.first == card; });
        if (!linked)
            use_end_links_.emplace_back(
                card, card->signal_card_use_end().connect(this, [this, card] { card_use_end(card); }));
    }
    judge_disappear_add_card_bar();
}

void CardSlotBattle::start_next_game_card_slot_battle_update() {
    for (Card* card : curr_cards_) {
        card->set_card_cool_end();
        card->card_ready();
        card->set_shortcut_disappear();
    }
    for (const auto& [card, link] : use_end_links_)
        card->signal_card_use_end().disconnect(link);
    use_end_links_.clear();
}

void CardSlotBattle::judge_disappear_add_card_bar() {
    const MainGameManager* battle = MainGameManager::running();
    const Global* global = Global::singleton();
    const ConfigService* config = global ? global->config_service() : nullptr;
    const bool hide_spare = battle &&
                            battle->main_game_progress() == MainGameManager::E_MainGameProgress::MAIN_GAME &&
                            config && config->get(ConfigService::Switch::disappear_spare_card_Placeholder);
    for (size_t i = 0; i < cards_placeholder_.size(); ++i)
        cards_placeholder_[i]->set_visible(!hide_spare || i < curr_cards_.size());
}

Task CardSlotBattle::update_card_purple_sun_cost() {
    // The lawn's counts are final only once the frame that changed them is over.
    co_await frames(1);
    reprice_purple_cards();
}

void CardSlotBattle::reprice_purple_cards() {
    const MainGameManager* battle = MainGameManager::running();
    const PlantCellManager* lawn = battle ? battle->plant_cell_manager() : nullptr;
    if (!lawn)
        return;
    for (Card* card : curr_cards_) {
        if (!card->is_purple_card)
            continue;
        auto count = lawn->curr_plant_num().find(card->card_plant_type());
        const PlantInfoRow* row = CharacterRegistry::find_plant_row(card->card_plant_type());
        if (count == lawn->curr_plant_num().end() || !row)
            continue;
        card->set_sun_cost(row->sun_cost + kPurpleStep * count->second);
        card->judge_sun_enough(sun_value_);
    }
}

void CardSlotBattle::_ready() {
    EventBus* bus = EventBus::singleton();
    if (bus) {
        bus->subscribe(events::kTestChangeSunValue, this, "test_change_sun_value",
                       [this](int value) { set_sun_value(value); });
        bus->subscribe(events::kAddSunValue, this, "add_sun_value",
                       [this](int value) { set_sun_value(int64_t(sun_value_) + value); });
        bus->subscribe(events::kUpdateCardPurpleSunCost, this, "update_card_purple_sun_cost",
                       [this] { run(update_card_purple_sun_cost()); });
    }
    const Global* global = Global::singleton();
    if (ConfigService* config = global ? global->config_service() : nullptr)
        config->signal_change_disappear_spare_card_placeholder.connect(
            this, [this] { judge_disappear_add_card_bar(); });
}

}  // namespace lk::game
