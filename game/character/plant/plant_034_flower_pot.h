#pragma once
// Plant034FlowerPot: the flower pot, the ground plants stand on where there is no soil (the roof). It
// carries the cell's Norm and Shell plants kPotTop.y above the ground.
#include "game/character/plant/plant_000_down_base.h"

namespace lk::game {

class Plant034FlowerPot : public Plant000DownBase {
  public:
    static constexpr Vector2 kPotTop{0.0, 22.0};  // upwards

    Plant034FlowerPot() : Plant000DownBase("Plant034FlowerPot", PlantType::P034FlowerPot) {
        plant_up_position_ = kPotTop;
    }
};

}  // namespace lk::game
