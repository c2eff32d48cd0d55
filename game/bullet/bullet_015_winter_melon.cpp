/*
 * Slows the struck character directly, after the melon's splash has run with its own slowing time.
 */
#include "game/bullet/bullet_015_winter_melon.h"

#include "game/bullet/component/spatter_component_winter_melon.h"
#include "game/character/character_000_base.h"

namespace lk::game {

void Bullet015WinterMelon::_ready() {
    Bullet012Melon::_ready();
    // The time is copied once, so a later change reaches the direct slowing but not the splash.
    if (auto* spatter = dynamic_cast<SpatterComponentWinterMelon*>(spatter_component()))
        spatter->time_be_decelerated = time_be_decelerated;
}

void Bullet015WinterMelon::after_hit(Character000Base* enemy) {
    Bullet012Melon::after_hit(enemy);
    if (enemy && enemy->get_zombie_type() != ZombieType::Z013Glissor)
        enemy->be_ice_decelerate(time_be_decelerated);
}

}  // namespace lk::game
