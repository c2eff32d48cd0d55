/*
 * Slows the zombie after the base hit, so the shield is judged in the state that hit left.
 */
#include "game/bullet/bullet_002_pea_snow.h"

#include "game/character/character_000_base.h"

namespace lk::game {

void Bullet002PeaSnow::attack_once(Character000Base* enemy) {
    BulletLinear000Base::attack_once(enemy);
    if (hit_counted() && is_zombie_without_shield(enemy) &&
        enemy->get_zombie_type() != ZombieType::Z013Glissor)
        enemy->be_ice_decelerate(time_be_decelerated);
}

}  // namespace lk::game
