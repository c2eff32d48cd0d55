#pragma once
// Bullet011Butter: the corn pult's butter, a lobbed shell that stops the zombie it strikes for
// butter_time seconds, wearing the butter splat (the boss shrugs it off; some kinds ignore it).
#include "game/bullet/bullet_000_parabola_base.h"

namespace lk::game {

class Bullet011Butter : public Bullet000ParabolaBase {
  public:
    Bullet011Butter() : Bullet000ParabolaBase("Bullet011Butter") {}

    double butter_time = 4.0;

    void _attack_zombie(Character000Base* zombie) override;
};

}  // namespace lk::game
