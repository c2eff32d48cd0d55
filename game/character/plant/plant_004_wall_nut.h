#pragma once
// Plant004WallNut: the wall-nut, a wall of many hit points that cracks at two thirds and one third of them.
// A ladder zombie may lean its ladder on it.
#include "game/character/plant/plant_wall_base.h"

namespace lk::game {

class Plant004WallNut : public PlantWallBase {
  public:
    Plant004WallNut() : PlantWallBase("Plant004WallNut", PlantType::P004WallNut) { is_can_ladder_ = true; }
};

}  // namespace lk::game
