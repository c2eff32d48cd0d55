#pragma once
// HeldCard: what the hand asks of a card of the seed bank. The card implements it; the events
// "main_game_click_card", "hm_character_hand_card" and "hm_character_clear_card" carry the card's node.
#include <memory>

#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "engine/render/node_2d.h"
#include "game/core/character_kinds.h"

namespace lk::game {

class HeldCard {
  public:
    virtual Node& card_node() = 0;
    // Null for a zombie card.
    virtual PlantType card_plant_type() const = 0;
    virtual ZombieType card_zombie_type() const = 0;
    // The imitater's grey copy of a plant card.
    virtual bool is_imitater() const = 0;
    // The card's picture; its first child is drawn smaller inside the card.
    virtual Node2D* character_static() = 0;
    // A new copy of that picture, its look (the imitater's tint) included.
    virtual std::unique_ptr<Node2D> copy_character_static() = 0;
    // Emitted once when the card has been used: its bank pays and cools it, or removes it.
    virtual Signal<>& signal_card_use_end() = 0;

    // What the card manager asks of a bank's cards; a card without the behaviour ignores it.
    // The card's cool-down from now on (a test level's cards cool at once).
    virtual void card_change_cool_time(double /*seconds*/) {}
    // A temporary card about to expire starts blinking.
    virtual void card_blink_start() {}
    // While another card is in the hand a temporary card ignores the pointer, and takes it again after.
    virtual void mouse_filter_stop() {}
    virtual void mouse_filter_start() {}

  protected:
    ~HeldCard() = default;
};

}  // namespace lk::game
