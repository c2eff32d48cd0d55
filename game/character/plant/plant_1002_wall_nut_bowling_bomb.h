#pragma once
// Plant1002WallNutBowlingBomb: the explosive bowling nut: it rolls away as an explosive nut that bursts on
// its first zombie.
#include "game/character/plant/plant_1001_wall_nut_bowling.h"

namespace lk::game {

class Plant1002WallNutBowlingBomb : public Plant1001WallNutBowling {
  public:
    Plant1002WallNutBowlingBomb()
        : Plant1001WallNutBowling("Plant1002WallNutBowlingBomb", PlantType::P1002WallNutBowlingBomb,
                                  BulletKindData::kBowlingBombScene) {}
};

}  // namespace lk::game
