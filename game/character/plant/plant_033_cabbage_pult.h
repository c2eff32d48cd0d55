#pragma once
// Plant033CabbagePult: the cabbage pult: it lobs a cabbage onto the front zombie of its lane. Its numbers are
// its entry in res/data/characters/plants.json; it is the pult family with the common wiring.
#include "game/character/plant/plant_000_pult_base.h"

namespace lk::game {

class Plant033CabbagePult : public Plant000PultBase {
  public:
    Plant033CabbagePult() : Plant000PultBase("Plant033CabbagePult", PlantType::P033CabbagePult) {}
};

}  // namespace lk::game
