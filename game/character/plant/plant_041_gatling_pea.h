#pragma once
// Plant041GatlingPea: the gatling pea, the repeater's upgrade: its shot clip releases four peas a volley. Its
// numbers are its entry in res/data/characters/plants.json; it is the shooter family with the common wiring.
#include "game/character/plant/plant_000_shooter_base.h"

namespace lk::game {

class Plant041GatlingPea : public Plant000ShooterBase {
  public:
    Plant041GatlingPea() : Plant000ShooterBase("Plant041GatlingPea", PlantType::P041GatlingPea) {}
};

}  // namespace lk::game
