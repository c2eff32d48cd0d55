/*
 * Runs a card's playable state from its affordability, its cool-down and, for purple cards, a
 * check of the lawn. judge_card_ready combines the three and switches mask and clickability
 * together; it runs after a money judgement and when a cool-down runs out. Physics processing is
 * on only while time is counted down. The child pointers are null until build_card_scene has run,
 * so the methods test them before use.
 */
#include "game/ui/all_cards/card.h"

#include <string>

#include "game/core/card_unlock_marker.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/core/global.h"
#include "game/core/sound_manager.h"
#include "game/main_game_item/plant_cell/plant_condition_rules.h"
#include "game/manager/main_game_manager.h"
#include "game/manager/plant_cell_manager.h"

namespace lk::game {

// A missing Global or config service reads as switched off, so the normal cost and cool-down rules
// apply.
bool Card::switch_on(int which) {
    const Global* global = Global::singleton();
    const ConfigService* config = global ? global->config_service() : nullptr;
    return config && config->get(ConfigService::Switch(which));
}

// Id 0 needs no marker. Id 47 looks for marker 47, id 48 for marker 49.
bool Card::is_unlocked(int card_id) {
    return card_id == 0 || CardUnlockMarker::present(unlock_number(card_id));
}

// The guard keeps a later call from connecting the button twice, which would deliver each press
// twice, and from undoing a visibility changed since.
void Card::_ready() {
    if (set_up_)
        return;
    set_up_ = true;
    if (CardBase::card_plant_type() != PlantType::Null)
        set_visible(is_unlocked(card_id));
    base_set_up();
    if (mask_)
        mask_->set_value(0.0);
    if (button_)
        button_->pressed.connect(this, [this] { _on_button_pressed(); });
}

// Equal money is enough: 100 suns pay for a cost of 100.
void Card::judge_sun_enough(int curr_sun_value) {
    is_sun_enough = curr_sun_value >= sun_cost() || switch_on(int(ConfigService::Switch::endless_suns));
    judge_card_ready();
}

// Without a running battle or its lawn the answer is false, so a purple card judged there stays
// blocked.
bool Card::purple_card_can_plant() const {
    const MainGameManager* battle = MainGameManager::running();
    const PlantCellManager* lawn = battle ? battle->plant_cell_manager() : nullptr;
    return lawn &&
           PlantConditionRules::judge_purple_card_can_plant(lawn->all_plant_cells(), card_plant_type());
}

// The lawn is read only at this moment, so a change there reaches a purple card with the next
// call.
void Card::judge_card_ready() {
    if (is_sun_enough && !is_cooling_ && (!is_purple_card || purple_card_can_plant()))
        card_ready();
    else
        card_not_can_click();
}

void Card::card_ready() {
    if (mask_)
        mask_->set_visible(false);
    is_can_click = true;
}

void Card::card_not_can_click() {
    if (mask_)
        mask_->set_visible(true);
    is_can_click = false;
}

bool Card::is_mask_shown() const {
    return mask_ && mask_->visible();
}

// With endless cooling on, nothing is touched and the card keeps its state. Otherwise the full
// cool time starts again, even when a cool-down is already running.
void Card::card_cool() {
    if (switch_on(int(ConfigService::Switch::endless_cooling)))
        return;
    is_cooling_ = true;
    cool_timer_ = cool_time();
    if (mask_) {
        mask_->set_visible(true);
        mask_->set_value(cool_timer_);
    }
    is_can_click = false;
    set_physics_process(true);
}

void Card::_physics_process(double delta) {
    // Also switches processing off for a card that has not started a cool-down.
    if (!is_cooling_) {
        set_physics_process(false);
        return;
    }
    cool_timer_ -= delta;
    if (mask_)
        mask_->set_value(cool_timer_ > 0.0 ? cool_timer_ : 0.0);
    // Steps of 1/60 s do not sum exactly; a rounding rest is no time left.
    if (cool_timer_ <= 1e-9) {
        // Cleared before the judgement, which would otherwise still find the card cooling and
        // block it.
        is_cooling_ = false;
        set_physics_process(false);
        judge_card_ready();
    }
}

// Only the length changes: a running cool-down keeps its remaining time, which the next step
// writes back to the mask.
void Card::card_change_cool_time(double new_cool_time) {
    set_cool_time(new_cool_time);
    if (mask_)
        mask_->set_value(0.0);
}

void Card::set_card_cool_time_start_cool(double new_cool_time) {
    // Comes first because card_cool copies the cool time into the timer.
    set_cool_time(new_cool_time);
    if (mask_)
        mask_->set_value(new_cool_time);
    card_cool();
}

// Does not judge readiness: clickability and the mask's visibility stay as they were until the
// card is judged again.
void Card::set_card_cool_end() {
    cool_timer_ = 0.0;
    if (mask_)
        mask_->set_value(0.0);
    is_cooling_ = false;
    set_physics_process(false);
}

void Card::set_card_disable() {
    // Stops the timer first, since a running one would overwrite the full mask set below (value 1
    // of maximum 1) and judge the card again at its end.
    set_card_cool_end();
    set_cool_time(1.0);
    if (mask_) {
        mask_->set_value(1.0);
        mask_->set_visible(true);
    }
    is_can_click = false;
}

void Card::card_init_conveyor_belt() {
    if (mask_)
        mask_->set_value(0.0);
    // At cost 0 the next judgement finds the card affordable with a balance of 0.
    set_sun_cost(0);
}

void Card::set_shortcut(int i) {
    if (!shortcut_)
        return;
    shortcut_->set_text(std::to_string(i));
    shortcut_->set_visible(true);
}

void Card::set_shortcut_disappear() {
    if (shortcut_)
        shortcut_->set_visible(false);
}

void Card::card_blink_start() {
    // Ends an earlier blink so that two tweens do not drive the same alpha.
    card_blink_completely_stop();
    if (!card_bg_)
        return;
    tween_blink_ = create_tween(this);
    if (!tween_blink_)
        return;
    tween_blink_->set_loops(0)->set_trans(TransitionType::Sine)->set_ease(EaseType::InOut);
    auto fade = [this](float alpha) {
        // Starts from the present colour, so the fade changes the alpha and keeps the tint.
        Color to = card_bg_->modulate();
        to.a = alpha;
        tween_blink_->tween_property(card_bg_, &CanvasItem::modulate, &CanvasItem::set_modulate, to, 0.5);
    };
    fade(0.5f);
    fade(1.0f);
}

void Card::card_blink_pause() {
    if (is_blinking())
        tween_blink_->pause();
}

void Card::card_blink_resume() {
    if (is_blinking())
        tween_blink_->play();
}

void Card::card_blink_completely_stop() {
    if (tween_blink_ && tween_blink_->is_valid())
        tween_blink_->kill();
    tween_blink_.reset();
}

void Card::show_board(bool is_2p) {
    if (!board_)
        return;
    if (is_2p)
        board_->set_texture("assets/image/card/card_board_blue.svg");
    board_->set_visible(true);
}

void Card::hide_board() {
    if (board_)
        board_->set_visible(false);
}

void Card::show_lock() {
    if (!lock_) {
        lock_ = make_child<TextureRect>("Lock");
        lock_->set_texture("assets/image/card/card_lock.svg");
        lock_->set_expand(true);
        lock_->set_size(kSize);
        lock_->set_z_index(kLockZ);
        // Leaves the button under the lock clickable, so a locked card still receives presses.
        lock_->set_mouse_filter(MouseFilter::Ignore);
    }
    lock_->set_visible(true);
}

void Card::hide_lock() {
    if (lock_)
        lock_->set_visible(false);
}

void Card::mouse_filter_start() {
    if (button_)
        button_->set_mouse_filter(MouseFilter::Pass);
}

void Card::mouse_filter_stop() {
    if (button_)
        button_->set_mouse_filter(MouseFilter::Ignore);
}

// The almanac flag is tested first, so such a card answers its holder even while a main game is
// running.
void Card::_on_button_pressed() {
    if (is_almanac_card) {
        signal_card_click.emit();
        return;
    }
    const MainGameManager* battle = MainGameManager::running();
    if (battle && battle->main_game_progress() == MainGameManager::E_MainGameProgress::MAIN_GAME) {
        if (is_can_click) {
            if (EventBus* bus = EventBus::singleton())
                bus->push_event(events::kMainGameClickCard, static_cast<HeldCard*>(this));
        } else if (SoundManager* sound = SoundManager::singleton()) {
            sound->play_other_SFX("buzzer");
        }
        return;
    }
    signal_card_click.emit();
}

}  // namespace lk::game
