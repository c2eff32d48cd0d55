#pragma once
// Zombie035ArmyGargantuar: the army gargantuar, whose smash (AttackComponentZombieArmy) also craters the
// struck cell and flattens its neighbours. It throws nothing. Cold, butter and poison do not reach it:
// slowing does nothing, a freeze only takes 20 hit points (Real, no sound) without slowing it.
#include <string>
#include <string_view>

#include "game/character/zombie/zombie_001_norm.h"

namespace lk::game {

class Zombie035ArmyGargantuar : public Zombie001Norm {
  public:
    static constexpr std::string_view kSmash = "smash";

    Zombie035ArmyGargantuar();

    bool is_throw = false;  // animation state, never set
    bool is_throw_once = false;

    void play_gargantuar_death_sfx();
    void be_caltrop() override {}
    void be_ice_decelerate(double /*time*/) override {}
    void be_ice_freeze(double time, double new_time_ice_end_decelerate) override;
    void be_butter(double /*butter_time*/, std::string_view /*texrure*/) override {}
    void be_poisoned(double /*time*/) override {}

  protected:
    std::string eat_clip() const override { return std::string(kSmash); }
};

}  // namespace lk::game
