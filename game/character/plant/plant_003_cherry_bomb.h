#pragma once
// Plant003CherryBomb: the cherry bomb: when its fuse has burnt it blasts every zombie in the three by three
// cells around it (1800 each, a burnt death) with fire and a starburst, and dies.
#include "game/character/plant/plant_bomb_base.h"

namespace lk::game {

class Plant003CherryBomb : public PlantBombBase {
  public:
    Plant003CherryBomb();

  protected:
    std::unique_ptr<BombComponentBase> make_bomb_component() const override;
    std::unique_ptr<Node> make_bomb_effect() const override;
};

}  // namespace lk::game
