#pragma once
// Zombie001Norm: the ordinary zombie, built from its kind's entry in res/data/characters/zombies.json.
// It walks, bites and drops loot as the zombie base does.
#include "game/character/zombie/zombie_000_base.h"

namespace lk::game {

class Zombie001Norm : public Zombie000Base {
  public:
    Zombie001Norm() : Zombie000Base("Zombie001Norm", ZombieType::Z001Norm) {}
};

}  // namespace lk::game
