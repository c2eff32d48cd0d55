#pragma once
// Bullet015WinterMelon: the winter melon's shell: it splashes like the melon, its splash slowing every
// character it damages (SpatterComponentWinterMelon), and slows the character it strikes for
// time_be_decelerated seconds (not the ice machine, which makes the ice).
#include "game/bullet/bullet_012_melon.h"

namespace lk::game {

class Bullet015WinterMelon : public Bullet012Melon {
  public:
    Bullet015WinterMelon() : Bullet012Melon("Bullet015WinterMelon") {}

    double time_be_decelerated = 3.0;

    void _ready() override;

  protected:
    void after_hit(Character000Base* enemy) override;
};

}  // namespace lk::game
