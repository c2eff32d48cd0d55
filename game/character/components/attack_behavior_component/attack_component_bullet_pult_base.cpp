/*
 * Locks a target when the cool-down ends and hands it to the shells made later in the clip. The
 * lock lives in two members, a weak reference and a position, because the enemy may be gone by the
 * release.
 */
#include "game/character/components/attack_behavior_component/attack_component_bullet_pult_base.h"

#include "game/character/character_000_base.h"
#include "game/character/components/detect_component.h"

namespace lk::game {

using Attr = Bullet000NormBase::E_InitParasAttr;

void AttackComponentBulletPultBase::_on_bullet_attack_cd_timer_timeout() {
    DetectComponent* detector = detect_component();
    Character000Base* target = detector ? detector->update_first_enemy() : nullptr;
    // Stored before the null test, so a cool-down without a target also clears the previous lock.
    last_target_enemy_ = WeakRef<Character000Base>(target);
    if (!target)
        return;
    last_target_enemy_global_pos_ = target->global_position();
    AttackComponentBulletBase::_on_bullet_attack_cd_timer_timeout();
}

Bullet000NormBase::BulletParas AttackComponentBulletPultBase::get_bullet_paras(
    Vector2 marker_2d_bullet_glo_pos, Vector2 direction) const {
    Bullet000NormBase::BulletParas paras =
        AttackComponentBulletBase::get_bullet_paras(marker_2d_bullet_glo_pos, direction);
    // A target freed since the lock leaves Enemy out, while the saved position still gives the
    // shell somewhere to land.
    if (Character000Base* target = last_target_enemy_.get())
        paras[Attr::Enemy] = Variant(static_cast<const Object*>(target));
    paras[Attr::EnemyGloPos] = last_target_enemy_global_pos_;
    return paras;
}

}  // namespace lk::game
