/*
 * Rolls the next shell's kind into attack_bullet_type, which the inherited throw reads later, and
 * makes the cup's two sprites match the roll.
 */
#include "game/character/components/attack_behavior_component/attack_component_bullet_canberry.h"

#include <string>

#include "game/core/random_source.h"

namespace lk::game {

AttackComponentBulletCanberry::AttackComponentBulletCanberry() {
    register_method(std::string(kChoose), [this] { random_choose_bomb_or_bullet(); });
}

void AttackComponentBulletCanberry::random_choose_bomb_or_bullet() {
    // The comparison is strict: at p_bomb 0.25 a roll of 0.2 gives the bomb, 0.25 the berry.
    const bool bomb = RandomSource::global().randf() < p_bomb;
    attack_bullet_type = bomb ? BulletType::Bullet018Cranberry_Bomb : BulletType::Bullet017Cranberry_bullet;
    if (Node2D* sprite = preview_bomb.get())
        sprite->set_visible(bomb);
    if (Node2D* sprite = preview_berry.get())
        sprite->set_visible(!bomb);
}

}  // namespace lk::game
