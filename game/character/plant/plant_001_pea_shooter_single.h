#pragma once
// Plant001PeaShooterSingle: the peashooter, built from its kind's entry in res/data/characters/plants.json.
#include "game/character/plant/plant_000_shooter_base.h"

namespace lk::game {

class Plant001PeaShooterSingle : public Plant000ShooterBase {
  public:
    Plant001PeaShooterSingle()
        : Plant000ShooterBase("Plant001PeaShooterSingle", PlantType::P001PeaShooterSingle) {}
};

}  // namespace lk::game
