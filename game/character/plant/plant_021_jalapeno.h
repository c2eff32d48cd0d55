#pragma once
// Plant021Jalapeno: the jalapeno: when its fuse has burnt it shakes the camera by 4 px and burns its
// whole lane: flames on every cell, every zombie of the row bombed, the row's ladders and ice roads gone.
#include "game/character/plant/plant_bomb_base.h"

namespace lk::game {

class Plant021Jalapeno : public PlantBombBase {
  public:
    Plant021Jalapeno();

  protected:
    std::unique_ptr<BombComponentBase> make_bomb_component() const override;
};

}  // namespace lk::game
