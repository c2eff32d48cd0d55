#pragma once
// SeedBank and BattleSeedBank: what the card manager asks of the seed banks. A seed-bank scene's root
// (the normal bank with its chooser, the zombie bank, the conveyor belt, the coin bank, the seed rain)
// is a SeedBank; the bank of cards played in the battle under it (card_slot_battle,
// zombie_card_slot_battle, card_slot_battle_coin) is a BattleSeedBank. A bank answers the operations of
// its kind and leaves the others at their defaults (nothing happens). A move returns the tween it
// started, or null when the bank does not move; the card manager waits for it. The bank scenes of the
// interface implement them; the card manager and the pickups that pay into a bank call them.
#include <algorithm>
#include <cstdint>

#include "engine/core/node.h"
#include "engine/tween/tween.h"

namespace lk::game {

class ResourceLevelData;

class BattleSeedBank {
  public:
    // A bank's sun stays within 0 .. kMaxSun: sun given past the top is lost, a cost past the bottom
    // leaves 0.
    static constexpr int kMaxSun = 9'999'999;
    static int sun_within_bounds(int64_t sun) { return int(std::clamp<int64_t>(sun, 0, kMaxSun)); }

    virtual Node& battle_bank_node() = 0;
    // The main game begins: upgrade costs, the sun check, shortcut numbers, use notices.
    virtual void main_game_refresh_card() = 0;
    // The round ends: every card cooled and ready, the use notices unhooked.
    virtual void start_next_game_card_slot_battle_update() = 0;
    virtual int sun_value() const = 0;
    // Sets the sun, kept within 0 .. kMaxSun.
    virtual void set_sun_value(int64_t sun_value) = 0;
    // Where collected suns fly to, or null.
    virtual Node* marker_2d_sun_target() const { return nullptr; }

  protected:
    ~BattleSeedBank() = default;
};

class SeedBank {
  public:
    virtual Node& bank_node() = 0;

    // Set up from the level record; the zombie bank also takes its start brains and its offsets.
    virtual void init_card_slot_norm(ResourceLevelData& /*level*/) {}
    virtual void init_zombie_card_slot_norm(ResourceLevelData& /*level*/, int /*start_sun*/, int /*offset_x*/,
                                            int /*offset_y*/) {}
    virtual void init_card_slot_conveyor_belt(ResourceLevelData& /*level*/) {}
    virtual void init_card_slot_coin(ResourceLevelData& /*level*/) {}
    virtual void init_card_slot_seed_rain(ResourceLevelData& /*level*/) {}

    virtual Ref<Tween> move_card_slot_battle(bool /*in*/) { return {}; }
    virtual Ref<Tween> move_card_slot_candidate(bool /*in*/) { return {}; }
    virtual Ref<Tween> move_card_slot_conveyor_belt(bool /*in*/) { return {}; }
    virtual void start_conveyor_belt() {}
    virtual void start_seed_rain() {}
    virtual void pause_seed_rain() {}

    // The bank's cards answer no more clicks of the choice.
    virtual void card_disconnect_click_in_choose() {}

    // The battle bank under this one, or null.
    virtual BattleSeedBank* battle_bank() const { return nullptr; }

  protected:
    ~SeedBank() = default;
};

}  // namespace lk::game
