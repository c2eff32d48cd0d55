#pragma once
// BrainSunManager: the falling brains of the two-player battle (node "BrainSunManager"), the zombie
// side's income. It is the falling-sun schedule of DaySunsManagner with BrainSun pickups, dropped over
// the zombies' end of the lawn and worth their 25 brains in every scene; curr_brain_sum_value counts
// what it has dropped. The battle starts it with the main game of a MultiPlayer level.
#include "game/manager/day_suns_managner.h"

namespace lk::game {

class BrainSunManager : public DaySunsManagner {
  public:
    explicit BrainSunManager(RandomSource& random = RandomSource::global())
        : DaySunsManagner("BrainSunManager", random) {}

    int curr_brain_sum_value() const { return curr_sun_sum_value; }
    void start_brain_sun() { start_day_sun(); }
    void pause_brain_sun() { pause_day_sun(); }
    // Drops one brain; null when none could be made or the battle has no sun container.
    Sun* spawn_brain_sun() { return spawn_sun(); }

  protected:
    std::unique_ptr<Sun> make_pickup() const override;
    int dropped_value(int made_with) const override { return made_with; }
};

}  // namespace lk::game
