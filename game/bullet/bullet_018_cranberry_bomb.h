#pragma once
// Bullet018CranberryBomb: the cranberry pult's poison bomb, a lobbed shell that splashes like the melon,
// poisoning every character its splash damages (SpatterComponentCranberryBomb), and poisons the zombie it
// strikes for time_be_decelerated seconds.
#include "game/bullet/bullet_012_melon.h"

namespace lk::game {

class Bullet018CranberryBomb : public Bullet012Melon {
  public:
    Bullet018CranberryBomb() : Bullet012Melon("Bullet018CranberryBomb") {}

    double time_be_decelerated = 3.0;

    void _ready() override;

  protected:
    void after_hit(Character000Base* enemy) override;
};

}  // namespace lk::game
