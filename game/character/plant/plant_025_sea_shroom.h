#pragma once
// Plant025SeaShroom: the sea-shroom: the puff-shroom of the pool, sleeping by day like it. Its numbers are
// its entry in res/data/characters/plants.json; it is the shooter family with the common wiring.
#include "game/character/plant/plant_000_shooter_base.h"

namespace lk::game {

class Plant025SeaShroom : public Plant000ShooterBase {
  public:
    Plant025SeaShroom() : Plant000ShooterBase("Plant025SeaShroom", PlantType::P025SeaShroom) {
        is_sleep_in_day_ = true;
    }
};

}  // namespace lk::game
