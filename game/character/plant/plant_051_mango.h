#pragma once
// Plant051Mango: the mango, a wall in stages that bites back on a sunny day cell (the base's bite-back).
#include "game/character/plant/plant_wall_base.h"

namespace lk::game {

class Plant051Mango : public PlantWallBase {
  public:
    Plant051Mango() : PlantWallBase("Plant051Mango", PlantType::P051Mango) {}
};

}  // namespace lk::game
