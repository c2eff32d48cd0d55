#pragma once
// Plant051Mango: the mango, a wall in stages that bites back: standing by day on a cell that makes sun, each
// bite costs the biter kMangoBiteBack hit points and slows it for kMangoSlowSeconds.
#include "game/character/plant/plant_wall_base.h"

namespace lk::game {

class Plant051Mango : public PlantWallBase {
  public:
    static constexpr int kMangoBiteBack = 35;
    static constexpr double kMangoSlowSeconds = 2.0;

    Plant051Mango() : PlantWallBase("Plant051Mango", PlantType::P051Mango) {}

    void _be_zombie_eat_once_special(Character000Base* attack_zombie) override;

  private:
    bool bites_back() const;
};

}  // namespace lk::game
