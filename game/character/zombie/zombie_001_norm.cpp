#include "game/character/zombie/zombie_001_norm.h"

#include "game/character/character_kind_classes.h"

namespace lk::game {

const ZombieKindClass<Zombie001Norm> kZombie001NormClass{ZombieType::Z001Norm};

}  // namespace lk::game
