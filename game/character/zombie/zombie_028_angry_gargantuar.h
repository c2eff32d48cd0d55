#pragma once
// Zombie028AngryGargantuar: the angry gargantuar, the gargantuar's build with its own smash and weapon;
// it throws a giga imp once it is down to 3000 body hit points or less.
#include "game/character/zombie/zombie_024_gargantuar.h"

namespace lk::game {

class Zombie028AngryGargantuar : public Zombie024Gargantuar {
  public:
    static constexpr int kThrowHp = 3000;

    Zombie028AngryGargantuar()
        : Zombie024Gargantuar(ZombieType::Z028AngryGargantuar, kThrowHp, ZombieType::Z040GigaImp) {
        set_name("Zombie028AngryGargantuar");
    }

  protected:
    bool draws_weapon() const override { return false; }
};

}  // namespace lk::game
