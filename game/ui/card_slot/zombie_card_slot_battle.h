#pragma once
// ZombieCardSlotBattle: the zombie side's bank in the two-player battle. It is the plant bank with
// brains in place of sun: every assignment of brain_value shows it on the counter and has each card
// judge itself against it, and a zombie card the hand has placed costs its price in brains. It listens
// only for "add_brain_value" (a collected brain) and announces its marker, where brain pickups fly, as
// "update_marker_2d_brain_target". Its empty slots hide, when the setting asks, only as the battle
// proper begins; later changes of the setting leave them as they are.
#include "game/ui/card_slot/card_slot_battle.h"

namespace lk::game {

class ZombieCardSlotBattle : public CardSlotBattle {
  public:
    static constexpr std::string_view kBackground = "assets/image/card/zombie_card_slot_bg.svg";
    static constexpr std::string_view kBrainIcon = "assets/image/item/brain.svg";

    ZombieCardSlotBattle() : CardSlotBattle("CardSlotBattle", kBackground, kBrainIcon) {}

    int brain_value() const { return brain_value_; }
    // Sets the brains, kept within 0 .. kMaxSun.
    void set_brain_value(int64_t brain_value);

    void card_use_end(Card* card) override;
    void _ready() override;

  protected:
    int counter_value() const override { return brain_value_; }
    void announce_target() override;

  private:
    int brain_value_ = 0;
};

}  // namespace lk::game
