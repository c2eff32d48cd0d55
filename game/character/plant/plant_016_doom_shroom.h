#pragma once
// Plant016DoomShroom: the doom-shroom, a mushroom that sleeps by day: once awake it blasts a wide area,
// shakes the camera by 6 px, flashes the screen and leaves a crater in its cell for 180 s, where nothing can
// be planted.
#include "game/character/plant/plant_bomb_base.h"

namespace lk::game {

class Plant016DoomShroom : public PlantBombBase {
  public:
    Plant016DoomShroom();

    void ready_norm_signal_connect() override;

  protected:
    std::unique_ptr<BombComponentBase> make_bomb_component() const override;
    std::unique_ptr<Node> make_bomb_effect() const override;
};

}  // namespace lk::game
