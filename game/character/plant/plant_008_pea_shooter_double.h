#pragma once
// Plant008PeaShooterDouble: the repeater: its shot clip releases two peas a volley. Its numbers are its entry
// in res/data/characters/plants.json; it is the shooter family with the common wiring.
#include "game/character/plant/plant_000_shooter_base.h"

namespace lk::game {

class Plant008PeaShooterDouble : public Plant000ShooterBase {
  public:
    Plant008PeaShooterDouble()
        : Plant000ShooterBase("Plant008PeaShooterDouble", PlantType::P008PeaShooterDouble) {}
};

}  // namespace lk::game
