#pragma once
// CardSlotBattleCoin: the coin levels' bank. Its cards are paid with the profile's own coins, ten for
// every point of a card's sun cost, and each card judges itself against a tenth of the coins, rounded
// down. Play runs in waves: wave w allows w card uses; once they are spent every card is disabled
// and the next wave begins when no zombie is left on the lawn that has neither run away nor died, or
// when the next-wave timer runs out. A new wave re-arms the cards, raises the chance that a yeti runs
// away (p_yeti_run of the battle) and brings the lawn mowers back ("replenish_lawn_mover", also
// published on a timer of its own). Wave 10 is the last stand: it publishes "end_wave_zombie", and the
// battle ends once its zombies are gone.
//
// Every card is gated by the wave's allowance, not only the one that used it up, so a bank of several
// cards cannot go past its allowance.
#include <vector>

#include "engine/time/timer.h"
#include "engine/ui/control.h"
#include "engine/ui/h_box_container.h"
#include "engine/ui/label.h"
#include "game/battle_seams/seed_bank.h"
#include "game/ui/all_cards/card.h"

namespace lk::game {

class CardSlotBattleCoin : public Control, public BattleSeedBank {
  public:
    static constexpr int kCoinsPerSun = 10;
    static constexpr int kLastWave = 10;
    static constexpr double kStartRunChance = 0.1;
    static constexpr double kNextWaveSeconds = 30.0;
    static constexpr double kReplenishLawnMoverSeconds = 60.0;
    static constexpr double kSlotsLeft = 118.0;
    static constexpr double kSlotWidth = 52.0;
    static constexpr double kInfoWidth = 120.0;
    static constexpr double kHeight = 87.0;

    CardSlotBattleCoin();

    // n slots, the coin counter showing the profile's coins; the slots in row order.
    std::vector<Control*> init_card_slot_battle(int n);
    // Puts the card into the next free slot; false when full.
    bool add_card(std::unique_ptr<Card> card);
    const std::vector<Card*>& curr_cards() const { return curr_cards_; }
    const std::vector<Control*>& cards_placeholder() const { return cards_placeholder_; }

    int curr_wave() const { return curr_wave_; }
    int curr_wave_card() const { return curr_wave_card_; }
    double curr_p() const { return curr_p_; }
    bool is_end_wave() const { return is_end_wave_; }
    std::string label_info() const { return label_info_->text(); }
    Timer& next_wave_timer() const { return *next_wave_timer_; }

    void card_use_end(Card* card);
    void next_wave();
    void update_label_info();
    void judge_disappear_add_card_bar();
    void _on_next_wave_timer_timeout();
    void _on_replenish_lawn_mover_timer_timeout();

    // BattleSeedBank: the money is the profile's coins, counted in tenths.
    Node& battle_bank_node() override { return *this; }
    void main_game_refresh_card() override;
    void start_next_game_card_slot_battle_update() override {}
    int sun_value() const override;
    void set_sun_value(int64_t sun_value) override;

    void _ready() override;
    void _physics_process(double delta) override;

  private:
    static int64_t coins();
    void judge_cards();
    bool is_lawn_clear() const;

    Label* coin_label_;
    Label* label_info_;
    HBoxContainer* card_ui_list_;
    Timer* next_wave_timer_;
    Timer* replenish_lawn_mover_timer_;
    std::vector<Control*> cards_placeholder_;
    std::vector<Card*> curr_cards_;
    int curr_wave_ = 1;
    int curr_wave_card_max_ = 1;
    int curr_wave_card_ = 1;
    double curr_p_ = kStartRunChance;
    bool is_end_wave_ = false;
    bool is_refreshed_ = false;
};

}  // namespace lk::game
