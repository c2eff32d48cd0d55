/*
 * Runs the sun bank around two lists kept in step: the card at index i of curr_cards_ belongs to
 * the slot at index i of cards_placeholder_, so cards fill the row without gaps. Slots have to be
 * laid by init_card_slot_battle before a card can enter. Changes of the sun go through
 * set_sun_value, which bounds the value, shows it and has the cards judge themselves.
 * main_game_refresh_card links the cards' use-end signals to the payment, and
 * start_next_game_card_slot_battle_update cuts those links again.
 */
#include "game/ui/card_slot/card_slot_battle.h"

#include <algorithm>
#include <string>

#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/core/global.h"
#include "game/main_game_item/sun.h"
#include "game/manager/main_game_manager.h"
#include "game/manager/plant_cell_manager.h"
#include "game/ui/card_slot/bank_frame.h"

namespace lk::game {

namespace {
constexpr std::string_view kBackground = "assets/image/card/card_slot_bg.svg";
constexpr std::string_view kSunCounter = "assets/image/card/card_slot_sun_counter.svg";
constexpr int kPurpleStep = 50;

}  // namespace

CardSlotBattle::CardSlotBattle() : CardSlotBattle("CardSlotBattle", kBackground, Sun::kTexture) {}

CardSlotBattle::CardSlotBattle(std::string name, std::string_view background_picture,
                               std::string_view counter_icon)
    : Control(std::move(name)) {
    set_mouse_filter(MouseFilter::Ignore);
    bank_frame::add_background(*this, background_picture);
    sun_label_ = bank_frame::add_counter(
        *this, {"SunLabelControl", kSunCounter, 62.0, "SunIcon", counter_icon, 0.7, "CurrSunValue"});
    marker_2d_sun_target_ = make_child<Node2D>("Marker2DSunTarget");
    // The counter box starts at (6, 6) and its icon sits at (31, 27) inside it, so this point is
    // the icon's own position.
    marker_2d_sun_target_->set_position({37.0, 33.0});
    card_ui_list_ = bank_frame::add_card_row(*this, kSlotsLeft, kSlotWidth);
}

std::vector<Control*> CardSlotBattle::init_card_slot_battle(int n, int sun) {
    set_sun_value(sun);
    bank_frame::lay_empty_slots(*card_ui_list_, cards_placeholder_, n);
    // Six slots give a width of 78 + 6 * 52 + 6 = 396.
    bank_frame::fit(*this, {kSlotsLeft + n * kSlotWidth + 6.0, kHeight});
    announce_target();
    return cards_placeholder_;
}

void CardSlotBattle::announce_target() {
    if (EventBus* bus = EventBus::singleton())
        bus->push_event(events::kUpdateMarker2dSunTarget, static_cast<Node*>(marker_2d_sun_target_));
}

// The card is taken by value, so one that is refused is destroyed on return.
bool CardSlotBattle::add_card(std::unique_ptr<Card> card) {
    if (!card || curr_cards_.size() >= cards_placeholder_.size())
        return false;
    Control* slot = cards_placeholder_[curr_cards_.size()];
    Card* placed = slot->add_child(std::move(card));
    placed->set_position({});
    placed->set_visible(true);
    curr_cards_.push_back(placed);
    placed->judge_sun_enough(counter_value());
    return true;
}

Control* CardSlotBattle::take_card(Card& card) {
    if (is_full())
        return nullptr;
    // Only the order is recorded here; the card is not moved under the slot as add_card does.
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
    // Closing the gap keeps card and slot indices equal; the cards from the returned index on now
    // belong one slot further left.
    curr_cards_.erase(it);
    return from;
}

// The parameter is 64 bits wide so that callers can form a sum or difference without overflow
// before it is brought within bounds.
void CardSlotBattle::set_sun_value(int64_t sun_value) {
    sun_value_ = sun_within_bounds(sun_value);
    show_counter(sun_value_);
}

void CardSlotBattle::show_counter(int value) {
    sun_label_->set_text(std::to_string(value));
    for (Card* card : curr_cards_)
        card->judge_sun_enough(value);
}

void CardSlotBattle::card_use_end(Card* card) {
    set_sun_value(int64_t(sun_value_) - card->sun_cost());
    card->card_cool();
}

void CardSlotBattle::main_game_refresh_card() {
    // This starts the task, which reprices a frame later; the loop below judges with the present
    // costs, and repricing judges the purple cards again.
    run(update_card_purple_sun_cost());
    for (size_t i = 0; i < curr_cards_.size(); ++i) {
        Card* card = curr_cards_[i];
        card->judge_sun_enough(counter_value());
        // The first nine cards get 1 to 9 and the tenth 0; an eleventh would get 1 again.
        card->set_shortcut(int((i + 1) % 10));
        // This can run again while cards are already linked; a second link on a card would charge
        // its cost twice per use.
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
    // Dropping the links lets the next main_game_refresh_card connect afresh, and a card used in
    // between is not charged through them.
    for (const auto& [card, link] : use_end_links_)
        card->signal_card_use_end().disconnect(link);
    use_end_links_.clear();
}

void CardSlotBattle::judge_disappear_add_card_bar() {
    const MainGameManager* battle = MainGameManager::running();
    const Global* global = Global::singleton();
    const ConfigService* config = global ? global->config_service() : nullptr;
    // Each missing condition leaves the slots visible: no battle, a stage other than MAIN_GAME, no
    // settings or the switch off.
    const bool hide_spare = battle &&
                            battle->main_game_progress() == MainGameManager::E_MainGameProgress::MAIN_GAME &&
                            config && config->get(ConfigService::Switch::disappear_spare_card_Placeholder);
    // With 4 cards in 6 slots, indices 4 and 5 hide.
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
        // The price starts from the registry's cost, not the card's present one, so repeated calls
        // do not pile up: a base of 100 with 3 such plants gives 250 each time. A kind without an
        // entry in the count keeps the cost it has.
        card->set_sun_cost(row->sun_cost + kPurpleStep * count->second);
        card->judge_sun_enough(counter_value());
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
