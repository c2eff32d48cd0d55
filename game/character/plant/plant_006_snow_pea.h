#pragma once
// Plant006SnowPea: the snow pea: its peas slow the zombies they hit. Its numbers are its entry in
// res/data/characters/plants.json; it is the shooter family with the common wiring.
#include "game/character/plant/plant_000_shooter_base.h"

namespace lk::game {

class Plant006SnowPea : public Plant000ShooterBase {
  public:
    Plant006SnowPea() : Plant000ShooterBase("Plant006SnowPea", PlantType::P006SnowPea) {}
};

}  // namespace lk::game
