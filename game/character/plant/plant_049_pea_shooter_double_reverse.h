#pragma once
// Plant049PeaShooterDoubleReverse: the reverse repeater: it faces the house and fires two peas a volley at
// the zombies behind it (its ray points back, so its peas strike past shields as every left-flying shot
// does). Its numbers are its entry in res/data/characters/plants.json; it is the shooter family with the
// common wiring.
#include "game/character/plant/plant_000_shooter_base.h"

namespace lk::game {

class Plant049PeaShooterDoubleReverse : public Plant000ShooterBase {
  public:
    Plant049PeaShooterDoubleReverse()
        : Plant000ShooterBase("Plant049PeaShooterDoubleReverse", PlantType::P049PeaShooterDoubleReverse) {}
};

}  // namespace lk::game
