#pragma once
// Plant037Garlic: the garlic, a wall in stages whose every bite sends the biter, after a short stop, to a
// neighbouring lane of its row type (the zombie's own lane change decides where, or that it stays).
#include "game/character/plant/plant_wall_base.h"

namespace lk::game {

class Plant037Garlic : public PlantWallBase {
  public:
    Plant037Garlic() : PlantWallBase("Plant037Garlic", PlantType::P037Garlic) {}

    void _be_zombie_eat_once_special(Character000Base* attack_zombie) override;
};

}  // namespace lk::game
