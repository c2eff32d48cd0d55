#pragma once
// SpatterComponentCranberryBomb: the cranberry bomb's splash: each character it damages is poisoned for
// time_be_decelerated seconds as well (the shell hands it its own time).
#include "game/bullet/component/spatter_component.h"

namespace lk::game {

class SpatterComponentCranberryBomb : public SpatterComponent {
  public:
    double time_be_decelerated = 3.0;

    void attack_enemy(Character000Base* enemy, int damage_per_enemy) override;
};

}  // namespace lk::game
