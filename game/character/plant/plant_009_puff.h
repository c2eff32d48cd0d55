#pragma once
// Plant009Puff: the puff-shroom: a mushroom that sleeps by day and puffs at zombies a short way ahead. Its
// numbers are its entry in res/data/characters/plants.json; it is the shooter family with the common wiring.
#include "game/character/plant/plant_000_shooter_base.h"

namespace lk::game {

class Plant009Puff : public Plant000ShooterBase {
  public:
    Plant009Puff() : Plant000ShooterBase("Plant009Puff", PlantType::P009PuffShroom) {
        is_sleep_in_day_ = true;
    }
};

}  // namespace lk::game
