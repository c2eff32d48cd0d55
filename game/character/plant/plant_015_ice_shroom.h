#pragma once
// Plant015IceShroom: the ice-shroom, a mushroom that sleeps by day: once awake its fuse burns and it freezes
// every zombie on the lawn (3 s frozen, then 5 s slowed), flashing the screen ice blue.
#include "game/character/plant/plant_bomb_base.h"

namespace lk::game {

class Plant015IceShroom : public PlantBombBase {
  public:
    Plant015IceShroom();

  protected:
    std::unique_ptr<BombComponentBase> make_bomb_component() const override;
    std::unique_ptr<Node> make_bomb_effect() const override;
};

}  // namespace lk::game
