#pragma once
// Zombie020Yeti: the yeti, which may turn back. At each check (judge_is_run, which its walk clips call
// at mid-stride) it turns
// to walk off to the right with chance probability_run (the battle's p_yeti_run when that is set);
// once running it is removed at the first check right of x 900, or killed by its movement past 920.
#include "game/character/zombie/zombie_001_norm.h"

namespace lk::game {

class Zombie020Yeti : public Zombie001Norm {
  public:
    static constexpr double kRemoveX = 900.0;

    Zombie020Yeti();

    double probability_run = 0.2;  // 0 to 1

    void ready_norm() override;
    void judge_is_run();
};

}  // namespace lk::game
