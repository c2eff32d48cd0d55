#pragma once
// Plant1000Sprout: the sprout, the garden's seedling. On the lawn it only stands and can be bitten.
#include "game/character/plant/plant_000_base.h"

namespace lk::game {

class Plant1000Sprout : public Plant000Base {
  public:
    Plant1000Sprout() : Plant000Base("Plant1000Sprout", PlantType::P1000Sprout) {}
};

}  // namespace lk::game
