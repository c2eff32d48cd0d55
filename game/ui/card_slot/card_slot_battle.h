#pragma once
// CardSlotBattle: the battle's row of card slots with the sun counter. Every assignment of the sun
// updates the counter and has each card judge itself; a card the hand has placed is paid for and
// starts cooling. From the main game on the cards read their shortcut numbers and the empty slots hide
// when the setting asks; upgrade plants cost 50 more for each plant of their kind on the lawn, judged a
// frame after the lawn changes. It listens for "add_sun_value", "test_change_sun_value" and
// "update_card_purple_sun_cost", and publishes "update_marker_2d_sun_target" with its sun target.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/node_2d.h"
#include "engine/time/task.h"
#include "engine/ui/control.h"
#include "engine/ui/h_box_container.h"
#include "engine/ui/label.h"
#include "game/battle_seams/seed_bank.h"
#include "game/ui/all_cards/card.h"

namespace lk::game {

class CardSlotBattle : public Control, public BattleSeedBank {
  public:
    static constexpr double kSlotsLeft = 78.0;
    static constexpr double kSlotWidth = 52.0;
    static constexpr double kHeight = 87.0;

    CardSlotBattle();

    // n slots and the start sun; the slots in row order.
    std::vector<Control*> init_card_slot_battle(int n, int sun);
    const std::vector<Control*>& cards_placeholder() const { return cards_placeholder_; }
    std::vector<Card*>& curr_cards() { return curr_cards_; }
    // Puts the card into the slot of its place (the next free one), at the slot's origin; false when full.
    bool add_card(std::unique_ptr<Card> card);
    // Enters a card held elsewhere (a chooser card) as the next one; its slot, which it is to fly to, or
    // null when the bank is full.
    Control* take_card(Card& card);
    // Takes the card out of the row, the cards after it moving up one place (each to fly to its new
    // slot); its index, or -1 when it is not in the row.
    int remove_card(Card& card);
    bool is_full() const { return curr_cards_.size() >= cards_placeholder_.size(); }
    bool holds(const Card& card) const;

    // A card the hand has placed: paid for, and cooling.
    virtual void card_use_end(Card* card);
    void judge_disappear_add_card_bar();
    Task update_card_purple_sun_cost();

    // BattleSeedBank
    Node& battle_bank_node() override { return *this; }
    void main_game_refresh_card() override;
    void start_next_game_card_slot_battle_update() override;
    int sun_value() const override { return sun_value_; }
    void set_sun_value(int64_t sun_value) override;
    Node* marker_2d_sun_target() const override { return marker_2d_sun_target_; }

    void _ready() override;

  protected:
    // A bank drawn on `background` whose counter shows the picture `counter_icon`.
    CardSlotBattle(std::string name, std::string_view background, std::string_view counter_icon);
    // What the cards are judged against: the sun here, the brains in the zombie bank.
    virtual int counter_value() const { return sun_value_; }
    // Shows the value on the counter and has every card judge itself against it.
    void show_counter(int value);
    // Tells the pickups where to fly once the slots are made.
    virtual void announce_target();

  private:
    void reprice_purple_cards();

    Label* sun_label_;
    HBoxContainer* card_ui_list_;
    Node2D* marker_2d_sun_target_;
    std::vector<Control*> cards_placeholder_;
    std::vector<Card*> curr_cards_;
    std::vector<std::pair<Card*, ConnectionId>> use_end_links_;
    int sun_value_ = 0;
};

}  // namespace lk::game
