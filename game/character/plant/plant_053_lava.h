#pragma once
// Plant053Lava: the lava plant: a wall that explodes around itself when it dies, whatever its component's
// death setting says, with a hit stop and a 4 px shake.
#include "game/character/plant/plant_bomb_base.h"

namespace lk::game {

class Plant053Lava : public PlantBombBase {
  public:
    Plant053Lava();

    // Explodes whatever the component's death setting says (still once, and only while enabled).
    void death_language() override;

  protected:
    std::unique_ptr<BombComponentBase> make_bomb_component() const override;
    std::unique_ptr<Node> make_bomb_effect() const override;
};

}  // namespace lk::game
