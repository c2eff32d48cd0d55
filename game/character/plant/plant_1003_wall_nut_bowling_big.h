#pragma once
// Plant1003WallNutBowlingBig: the big bowling nut: it rolls away as a big nut that crushes every zombie of
// its lane.
#include "game/character/plant/plant_1001_wall_nut_bowling.h"

namespace lk::game {

class Plant1003WallNutBowlingBig : public Plant1001WallNutBowling {
  public:
    Plant1003WallNutBowlingBig()
        : Plant1001WallNutBowling("Plant1003WallNutBowlingBig", PlantType::P1003WallNutBowlingBig,
                                  BulletKindData::kBowlingBigScene) {}
};

}  // namespace lk::game
