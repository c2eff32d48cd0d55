#pragma once
// Plant040MelonPult: the melon pult: its heavy melon splashes the zombies around the one it strikes. Its
// numbers are its entry in res/data/characters/plants.json; it is the pult family with the common wiring.
#include "game/character/plant/plant_000_pult_base.h"

namespace lk::game {

class Plant040MelonPult : public Plant000PultBase {
  public:
    Plant040MelonPult() : Plant000PultBase("Plant040MelonPult", PlantType::P040MelonPult) {}
};

}  // namespace lk::game
