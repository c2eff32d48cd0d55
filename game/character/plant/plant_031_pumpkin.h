#pragma once
// Plant031Pumpkin: the pumpkin shell, planted around another plant in its cell's Shell slot. It takes
// the bites first and shows its damage in stages; its back half ("Body/BodyCorrect/Pumpkin_back") is
// drawn one level lower in battle, behind the plant that stands inside it.
#include "game/character/plant/plant_wall_base.h"

namespace lk::game {

class Plant031Pumpkin : public PlantWallBase {
  public:
    Plant031Pumpkin() : PlantWallBase("Plant031Pumpkin", PlantType::P031Pumpkin) {}

    void ready_norm() override;
};

}  // namespace lk::game
