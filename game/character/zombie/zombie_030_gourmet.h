#pragma once
// Zombie030Gourmet: the gourmet, the ordinary zombie's scene with the gourmet's swallow for its bite
// (AttackComponentZombieGourmet) and a liking for coriander it always has. Each eat cycle is one
// swallow: the target is taken at the cycle's start and struck at its end.
#include "game/character/zombie/zombie_001_norm.h"

namespace lk::game {

class Zombie030Gourmet : public Zombie001Norm {
  public:
    Zombie030Gourmet() : Zombie001Norm(ZombieType::Z030Gourmet) { set_name("Zombie030Gourmet"); }

    void ready_norm() override;

  private:
    Task swallow_while_eating();
    bool swallowing_ = false;
};

}  // namespace lk::game
