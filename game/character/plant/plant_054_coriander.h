#pragma once
// Plant054Coriander: the coriander, a wall in stages that answers each bite itself instead of the base:
// a biting zombie that likes coriander is hypnotised; any other turns round, runs off the lawn
// (is_run_end) and stops its bite. Either way the coriander loses kBiteLoss hit points per tick of the
// bite. Zombies running off take no coriander as a target.
#include "game/character/plant/plant_wall_base.h"

namespace lk::game {

class Plant054Coriander : public PlantWallBase {
  public:
    static constexpr int kBiteLoss = 60;

    Plant054Coriander() : PlantWallBase("Plant054Coriander", PlantType::P054Coriander) {}

    void be_zombie_eat(int attack_value, Character000Base* attack_zombie) override;
};

}  // namespace lk::game
