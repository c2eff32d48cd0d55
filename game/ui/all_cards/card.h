#pragma once
// Card: a seed card in play. It judges whether it is affordable (judge_sun_enough, on every change of
// its bank's money) and ready (affordable, not cooling, and for an upgrade plant a base plant on the
// lawn), cools down on the game clock (physics steps, so pauses stop it and the time scale speeds it),
// and routes its click: in the main game a ready card publishes "main_game_click_card" and any other
// plays "buzzer"; an almanac card and every card outside the main game emit signal_card_click for
// their holder. The hand emits signal_card_use_end once the kind is placed; the owning bank pays.
//
// On first entering the tree a plant card is shown only when its unlock marker exists or its id is 0.
// An imitater card (is_imitater) draws its picture in the grey imitation look.
#include <memory>

#include "engine/core/signal.h"
#include "engine/tween/tween.h"
#include "game/manager/hand/held_card.h"
#include "game/ui/all_cards/card_base.h"

namespace lk::game {

class CardCandidateContainer;

class Card : public CardBase, public HeldCard {
  public:
    Card() : CardBase("Card") {}

    bool is_almanac_card = false;
    // In the seed chooser: this card, or for a pre-chosen kind its copy, sits in the bank.
    bool is_choosed_pre_card = false;
    // The chooser cell the card belongs to, if any.
    CardCandidateContainer* card_candidate_container = nullptr;
    bool is_sun_enough = true;
    bool is_can_click = true;
    bool is_cooling() const { return is_cooling_; }
    double cool_timer() const { return cool_timer_; }

    void judge_sun_enough(int curr_sun_value);
    void judge_card_ready();
    void card_ready();
    void card_not_can_click();
    void card_cool();
    void card_change_cool_time(double new_cool_time) override;
    void set_card_cool_time_start_cool(double new_cool_time);
    void set_card_cool_end();
    void set_card_disable();
    void card_init_conveyor_belt();
    void set_almanac_card() { is_almanac_card = true; }
    void set_shortcut(int i);
    void set_shortcut_disappear();
    bool is_mask_shown() const;

    void card_blink_start() override;
    void card_blink_pause();
    void card_blink_resume();
    void card_blink_completely_stop();
    bool is_blinking() const { return tween_blink_ && tween_blink_->is_valid(); }

    // The selection frame, blue for the second player.
    void show_board(bool is_2p = false);
    void hide_board();
    // A lock over the whole card, made on first use, drawn kLockZ above the card.
    void show_lock();
    void hide_lock();
    static constexpr int kLockZ = 10;

    void mouse_filter_start() override;
    void mouse_filter_stop() override;
    bool takes_mouse() const { return button_ && button_->mouse_filter() != MouseFilter::Ignore; }

    virtual void _on_button_pressed();

    Signal<> signal_card_click;

    // HeldCard
    Node& card_node() override { return *this; }
    PlantType card_plant_type() const override { return CardBase::card_plant_type(); }
    ZombieType card_zombie_type() const override { return CardBase::card_zombie_type(); }
    bool is_imitater() const override { return CardBase::is_imitater(); }
    Node2D* character_static() override { return character_static_; }
    std::unique_ptr<Node2D> copy_character_static() override { return make_character_static(); }
    Signal<>& signal_card_use_end() override { return signal_card_use_end_; }

    void _ready() override;
    void _physics_process(double delta) override;

    // Whether the plant card with this id is offered to the current profile.
    static bool is_unlocked(int card_id);
    // The unlock marker's number of a plant card: its id, skipping 48.
    static int unlock_number(int card_id) { return card_id < 48 ? card_id : card_id + 1; }

  private:
    static bool switch_on(int which);
    bool purple_card_can_plant() const;

    bool is_cooling_ = false;
    double cool_timer_ = 0.0;
    bool set_up_ = false;
    Ref<Tween> tween_blink_;
    TextureRect* lock_ = nullptr;
    Signal<> signal_card_use_end_;
};

}  // namespace lk::game
