/*
 * Rolls the next shell into attack_bullet_type before the throw and keeps the butter in the cup in
 * step with it. The kind stays until the next roll, so a throw without one repeats the last shell.
 */
#include "game/character/components/attack_behavior_component/attack_component_bullet_corn.h"

#include <string>

#include "game/core/random_source.h"

namespace lk::game {

AttackComponentBulletCorn::AttackComponentBulletCorn() {
    register_method(std::string(kChoose), [this] { random_choose_butter_or_corn(); });
}

void AttackComponentBulletCorn::random_choose_butter_or_corn() {
    const bool butter = RandomSource::global().randf() < p_butter;
    attack_bullet_type = butter ? BulletType::Bullet011Butter : BulletType::Bullet010Corn;
    if (Node2D* sprite = sprite_2d_butter_in_body.get())
        sprite->set_visible(butter);
}

void AttackComponentBulletCorn::_shoot_bullet() {
    // Throw first, then empty the cup; hiding is harmless when the shell was a kernel.
    AttackComponentBulletPultBase::_shoot_bullet();
    if (Node2D* sprite = sprite_2d_butter_in_body.get())
        sprite->set_visible(false);
}

}  // namespace lk::game
