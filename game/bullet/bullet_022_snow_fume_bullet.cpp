/*
 * Runs the base strike first and then starts the slowing, so the damage lands before it.
 */
#include "game/bullet/bullet_022_snow_fume_bullet.h"

#include "game/character/character_000_base.h"

namespace lk::game {

void SnowFumeBullet::_attack_zombie(Character000Base* zombie) {
    BulletLinear000Base::_attack_zombie(zombie);
    zombie->be_ice_decelerate(kSlowSeconds);
}

}  // namespace lk::game
