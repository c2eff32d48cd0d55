/*
 * Runs a bank that pays in coins and allows its cards in waves. The coin total lives in the global
 * game state, and the sun methods only convert it. In each wave curr_wave_card_ counts the cards
 * that may still be placed; at 0 card_use_end disables the row and starts the wave timer. The next
 * wave comes from that timer or from _physics_process finding the lawn clear, whichever is first,
 * and next_wave refills the count. init_card_slot_battle has to run before add_card, and
 * main_game_refresh_card starts the play.
 */
#include "game/ui/card_slot/card_slot_battle_coin.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/log.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/core/global.h"
#include "game/manager/main_game_manager.h"
#include "game/manager/zombie_manager.h"
#include "game/ui/card_slot/bank_frame.h"

namespace lk::game {

namespace {
constexpr std::string_view kBackground = "assets/image/card/card_slot_bg.svg";
constexpr std::string_view kCoinCounter = "assets/image/card/card_slot_coin_counter.svg";
constexpr std::string_view kCoinIcon = "assets/image/item/coin_gold.svg";

Label* make_label(Control& parent, std::string name, Rect2 rect, int font_size) {
    auto* label = parent.make_child<Label>(std::move(name));
    label->set_rect(rect);
    label->set_font_size(font_size);
    label->set_font_color({0.17f, 0.13f, 0.09f, 1.0f});
    label->set_mouse_filter(Control::MouseFilter::Ignore);
    return label;
}
}  // namespace

CardSlotBattleCoin::CardSlotBattleCoin() : Control("CardSlotBattleCoin") {
    set_mouse_filter(MouseFilter::Ignore);
    bank_frame::add_background(*this, kBackground);
    coin_label_ = bank_frame::add_counter(
        *this, {"CoinLabelControl", kCoinCounter, 102.0, "CoinIcon", kCoinIcon, 0.8, "CurrCoinValue"});
    card_ui_list_ = bank_frame::add_card_row(*this, kSlotsLeft, kSlotWidth);
    label_info_ = make_label(*this, "LabelInfo", {{0.0, 10.0}, {kInfoWidth, 66.0}}, 12);
    next_wave_timer_ = make_child<Timer>("NextWaveTimer");
    // One shot: it fires once per start, and card_use_end starts it anew when a later wave's cards
    // are used up.
    next_wave_timer_->set_one_shot(true);
    next_wave_timer_->set_wait_time(kNextWaveSeconds);
    next_wave_timer_->timeout.connect(this, [this] { _on_next_wave_timer_timeout(); });
    replenish_lawn_mover_timer_ = make_child<Timer>("ReplenishLawnMoverTimer");
    replenish_lawn_mover_timer_->set_wait_time(kReplenishLawnMoverSeconds);
    replenish_lawn_mover_timer_->timeout.connect(this, [this] { _on_replenish_lawn_mover_timer_timeout(); });
    update_label_info();
}

int64_t CardSlotBattleCoin::coins() {
    const Global* global = Global::singleton();
    return global ? global->global_game_state().coin_value() : 0;
}

// The division drops coins short of a whole sun, and the cap keeps the result inside an int.
int CardSlotBattleCoin::sun_value() const {
    return int(std::min<int64_t>(coins() / kCoinsPerSun, INT32_MAX));
}

void CardSlotBattleCoin::set_sun_value(int64_t sun_value) {
    if (Global* global = Global::singleton())
        global->global_game_state().set_coin_value(sun_value * kCoinsPerSun);
}

std::vector<Control*> CardSlotBattleCoin::init_card_slot_battle(int n) {
    bank_frame::lay_empty_slots(*card_ui_list_, cards_placeholder_, n);
    const double row_end = kSlotsLeft + n * kSlotWidth;
    // The info text stands 4 past the end of the slots, and the width below leaves 4 more after
    // it.
    label_info_->set_position({row_end + 4.0, 10.0});
    bank_frame::fit(*this, {row_end + kInfoWidth + 8.0, kHeight});
    coin_label_->set_text(std::to_string(coins()));
    return cards_placeholder_;
}

bool CardSlotBattleCoin::add_card(std::unique_ptr<Card> card) {
    if (!card || curr_cards_.size() >= cards_placeholder_.size())
        return false;
    Card* placed = cards_placeholder_[curr_cards_.size()]->add_child(std::move(card));
    placed->set_position({});
    placed->set_visible(true);
    curr_cards_.push_back(placed);
    placed->judge_sun_enough(sun_value());
    return true;
}

void CardSlotBattleCoin::judge_cards() {
    for (Card* card : curr_cards_) {
        // With the allowance used up, card_use_end has disabled the cards, and a change of coins
        // must not judge them back into play.
        if (curr_wave_card_ > 0)
            card->judge_sun_enough(sun_value());
    }
}

void CardSlotBattleCoin::_ready() {
    if (MainGameManager* battle = MainGameManager::running())
        battle->p_yeti_run = curr_p_;
    Global* global = Global::singleton();
    if (!global)
        return;
    global->global_game_state().coin_value_changed.connect(this, [this](int64_t value) {
        coin_label_->set_text(std::to_string(value));
        judge_cards();
    });
    if (ConfigService* config = global->config_service())
        config->signal_change_disappear_spare_card_placeholder.connect(
            this, [this] { judge_disappear_add_card_bar(); });
}

void CardSlotBattleCoin::main_game_refresh_card() {
    // A second pass would connect each card again and charge it twice per use.
    if (is_refreshed_)
        return;
    is_refreshed_ = true;
    for (size_t i = 0; i < curr_cards_.size(); ++i) {
        Card* card = curr_cards_[i];
        card->judge_sun_enough(sun_value());
        card->set_shortcut(int((i + 1) % 10));
        card->signal_card_use_end().connect(this, [this, card] { card_use_end(card); });
    }
    judge_disappear_add_card_bar();
    replenish_lawn_mover_timer_->start();
    set_physics_process(true);
}

void CardSlotBattleCoin::card_use_end(Card* card) {
    if (Global* global = Global::singleton()) {
        GlobalGameState& state = global->global_game_state();
        // Paying in coins keeps the remainder that sun_value() drops: at 10 coins a sun, 1005
        // coins less 50 sun leave 505, while a trip through set_sun_value would leave 500.
        state.set_coin_value(state.coin_value() - int64_t(card->sun_cost()) * kCoinsPerSun);
    }
    --curr_wave_card_;
    if (curr_wave_card_ <= 0) {
        for (Card* gated : curr_cards_)
            gated->set_card_disable();
        // In the last wave no timer starts, and _physics_process returns early too, so no further
        // wave follows.
        if (!is_end_wave_)
            next_wave_timer_->start();
    } else {
        card->set_card_cool_time_start_cool(0.0);
    }
    update_label_info();
}

bool CardSlotBattleCoin::is_lawn_clear() const {
    const MainGameManager* battle = MainGameManager::running();
    const ZombieManager* zombies = battle ? battle->zombie_manager() : nullptr;
    // Without a zombie manager the lawn counts as clear. Below, an expired reference, a zombie
    // that has run off and a dead one all count as gone.
    if (!zombies)
        return true;
    return std::ranges::none_of(zombies->all_zombies_1d(), [](const WeakRef<Zombie000Base>& zombie) {
        return zombie && !zombie->is_run_end && !zombie->is_death;
    });
}

void CardSlotBattleCoin::_physics_process(double) {
    // The cheap tests come before the scan of the zombies. next_wave refills the count, so the
    // frames after it stop here.
    if (curr_wave_card_ > 0 || is_end_wave_ || !is_lawn_clear())
        return;
    print_line("雪人都跑路了或者死亡了");
    next_wave();
}

void CardSlotBattleCoin::_on_next_wave_timer_timeout() {
    next_wave();
    print_line("时间到,刷新下一波");
}

void CardSlotBattleCoin::_on_replenish_lawn_mover_timer_timeout() {
    if (EventBus* bus = EventBus::singleton())
        bus->push_event(events::kReplenishLawnMover);
}

void CardSlotBattleCoin::next_wave() {
    print_line("刷新下一波");
    ++curr_wave_;
    // The flag is set as the last wave begins; its cards are still allowed below.
    if (curr_wave_ >= kLastWave)
        is_end_wave_ = true;
    // Each wave allows one card more than the one before.
    ++curr_wave_card_max_;
    curr_wave_card_ = curr_wave_card_max_;
    // From 0.1 the steps would run 0.2, 0.3, 0.35, 0.4, 0.45 and end there. The 1e-9 lets a sum
    // that rounding has pushed just above 0.2 or 0.4 still take its step.
    if (curr_p_ <= 0.2 + 1e-9)
        curr_p_ += 0.1;
    else if (curr_p_ <= 0.4 + 1e-9)
        curr_p_ += 0.05;
    if (MainGameManager* battle = MainGameManager::running())
        battle->p_yeti_run = curr_p_;
    // If the cleared lawn got here first, the timer is still running and would bring yet another
    // wave when it ran out.
    next_wave_timer_->stop();
    for (Card* card : curr_cards_) {
        card->judge_sun_enough(sun_value());
        card->set_card_cool_time_start_cool(0.0);
    }
    EventBus* bus = EventBus::singleton();
    if (bus)
        bus->push_event(events::kReplenishLawnMover);
    update_label_info();
    // Sent last, so that listeners find the wave, the cards and the label already updated.
    if (is_end_wave_ && bus)
        bus->push_event(events::kEndWaveZombie);
}

void CardSlotBattleCoin::update_label_info() {
    char chance[16];
    std::snprintf(chance, sizeof chance, "%.2f", curr_p_);
    const std::string wave = is_end_wave_ ? "最后一搏" : std::to_string(curr_wave_);
    label_info_->set_text("当前波次:" + wave + "\n当前波次卡片:" + std::to_string(curr_wave_card_) +
                          "\n雪人逃跑概率:" + chance);
}

void CardSlotBattleCoin::judge_disappear_add_card_bar() {
    const MainGameManager* battle = MainGameManager::running();
    // Outside the main game the slots are left as they are.
    if (!battle || battle->main_game_progress() != MainGameManager::E_MainGameProgress::MAIN_GAME)
        return;
    const Global* global = Global::singleton();
    const ConfigService* config = global ? global->config_service() : nullptr;
    const bool hide_spare = config && config->get(ConfigService::Switch::disappear_spare_card_Placeholder);
    for (size_t i = 0; i < cards_placeholder_.size(); ++i)
        cards_placeholder_[i]->set_visible(!hide_spare || i < curr_cards_.size());
}

}  // namespace lk::game
