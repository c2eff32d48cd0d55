#pragma once
// SpatterComponentPassionFruit: the passion fruit shot's splash. Every character it reaches is poisoned
// for kTouchPoisonSeconds; those within its lane limit also take their share and a poisoning of
// kHitPoisonSeconds, which never shortens a longer one already running.
#include "game/bullet/component/spatter_component.h"

namespace lk::game {

class SpatterComponentPassionFruit : public SpatterComponent {
  public:
    static constexpr double kTouchPoisonSeconds = 2.5;
    static constexpr double kHitPoisonSeconds = 2.0;

    SpatterComponentPassionFruit() { set_name("SpatterComponentPassionFruit"); }

    void touch_enemy(Character000Base* enemy) override;
    void attack_enemy(Character000Base* enemy, int damage_per_enemy) override;
};

}  // namespace lk::game
