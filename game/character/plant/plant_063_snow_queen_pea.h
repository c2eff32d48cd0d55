#pragma once
// Plant063SnowQueenPea: the snow-queen pea, an upgrade of the snow pea: its shots freeze a zombie without a
// shield for a moment and slow it after. Its numbers are its entry in res/data/characters/plants.json; it is
// the shooter family with the common wiring.
#include "game/character/plant/plant_000_shooter_base.h"

namespace lk::game {

class Plant063SnowQueenPea : public Plant000ShooterBase {
  public:
    Plant063SnowQueenPea() : Plant000ShooterBase("Plant063SnowQueenPea", PlantType::P063SnowQueenPea) {}
};

}  // namespace lk::game
