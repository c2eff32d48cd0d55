/*
 * Plays the body animation on entry and adds two effects to a counted hit: a thaw for the struck
 * character, then a splash around certain zombies.
 */
#include "game/bullet/bullet_006_pea_fire.h"

#include "engine/anim/animation_player.h"
#include "game/bullet/component/spatter_component.h"
#include "game/character/character_000_base.h"

namespace lk::game {

AnimationPlayer* Bullet006PeaFire::body_animation() const {
    return get_node_as<AnimationPlayer>("BodyAnimation");
}

SpatterComponent* Bullet006PeaFire::spatter_component() const {
    return get_node_as<SpatterComponent>("SpatterComponent");
}

void Bullet006PeaFire::_ready() {
    BulletLinear000Base::_ready();
    if (AnimationPlayer* player = body_animation(); player && player->has_animation(kBodyAnimation))
        player->play(kBodyAnimation);
}

void Bullet006PeaFire::attack_once(Character000Base* enemy) {
    BulletLinear000Base::attack_once(enemy);
    // Without a struck character there is nobody to thaw and no centre for the splash.
    if (!hit_counted() || !enemy)
        return;
    enemy->cancel_ice();
    if (enemy->character_type() != CharacterType::Zombie)
        return;
    const ZombieType kind = enemy->get_zombie_type();
    if (kind == ZombieType::Z013Glissor || kind == ZombieType::Z023Catapult)
        return;
    // The base hit has already run, so the shield is judged as that hit left it; the paper kind
    // skips this condition.
    if (is_zombie_without_shield(enemy) || kind == ZombieType::Z006Paper) {
        if (SpatterComponent* spatter = spatter_component())
            spatter->spatter_all_area_zombie(enemy);
    }
}

}  // namespace lk::game
