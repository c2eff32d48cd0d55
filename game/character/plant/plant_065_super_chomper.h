#pragma once
// Plant065SuperChomper: the chomper's upgrade. One bite takes every zombie its detector can attack at
// that moment: the angry and army giants lose kStrongGiantBite, every other zombie (the plain giant
// too) eat_attack, and it chews after any of them.
#include "game/character/plant/plant_007_chomper.h"

namespace lk::game {

class Plant065SuperChomper : public Plant007Chomper {
  public:
    static constexpr int kStrongGiantBite = 80;

    Plant065SuperChomper() : Plant007Chomper("Plant065SuperChomper", PlantType::P065SuperChomper) {}

  protected:
    void eat_zombies(Zombie000Base& target) override;
};

}  // namespace lk::game
