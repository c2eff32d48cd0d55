/*
 * Runs the base zombie hit first, then stops the zombie; the cast leaves out anything that is not
 * a Zombie000Base.
 */
#include "game/bullet/bullet_011_butter.h"

#include "game/character/zombie/zombie_000_base.h"
#include "game/fx/butter_splat.h"

namespace lk::game {

void Bullet011Butter::_attack_zombie(Character000Base* zombie) {
    Bullet000ParabolaBase::_attack_zombie(zombie);
    auto* struck = dynamic_cast<Zombie000Base*>(zombie);
    if (struck && struck->get_zombie_type() != ZombieType::Z026Zombieboss)
        struck->be_butter(butter_time, ButterSplat::kTexture);
}

}  // namespace lk::game
