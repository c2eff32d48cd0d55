#pragma once
// Plant045WinterMelon: the winter melon, an upgrade of the melon pult: its frozen melon splashes and slows
// the zombies around the one it strikes, and slows that one too. Its numbers are its entry in
// res/data/characters/plants.json; it is the pult family with the common wiring.
#include "game/character/plant/plant_000_pult_base.h"

namespace lk::game {

class Plant045WinterMelon : public Plant000PultBase {
  public:
    Plant045WinterMelon() : Plant000PultBase("Plant045WinterMelon", PlantType::P045WinterMelon) {}
};

}  // namespace lk::game
