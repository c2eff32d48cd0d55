#pragma once
// BombComponentJackbox: the jack-in-the-box's fuse and blast. When its zombie enters a battle the fuse
// "JackBombTimer" starts with a delay drawn once: with probability_early_bomb percent from
// early_time_range, otherwise from late_time_range; at its end signal_trigger_bomb tells the zombie to
// pop, and the pop's animation calls bomb_once (by name, from its clip). The blast removes at once
// (character_death_disappear) every character whose box overlaps the blast area within one lane of the
// zombie, plants and zombies alike, and breaks open the vases there; no status mask applies.
//
// The fuse follows the zombie's speed by the shared rule (SpeedScaledTimer): frozen it holds what is
// left, thawed it goes on with that, and successive slows never compound. Disabling stops it for good.
// It ignores is_enable_default. A figure (not created for battle) never lights its fuse.
#include "engine/core/math.h"
#include "game/character/components/bomb_component_base.h"
#include "game/character/components/speed_scaled_timer.h"

namespace lk::game {

class BombComponentJackbox : public BombComponentBase {
  public:
    BombComponentJackbox();

    // Settings of the scene.
    int probability_early_bomb = 5;  // percent, 0 to 100
    Vector2 early_time_range{4.4, 7.45};
    Vector2 late_time_range{20.22, 35.68};

    // The drawn delay; 0 before the fuse was lit.
    double wait_time_bomb() const { return wait_time_bomb_; }
    SpeedScaledTimer& jack_bomb_timer() const { return *timer_; }

    void _ready() override;
    void owner_update_speed(double speed_product) override;
    void disable_component(E_IsEnableFactor factor) override;

    Signal<> signal_trigger_bomb;

  protected:
    void _bomb_all_enemy() override;

  private:
    SpeedScaledTimer* timer_;
    double wait_time_bomb_ = 0.0;
};

}  // namespace lk::game
