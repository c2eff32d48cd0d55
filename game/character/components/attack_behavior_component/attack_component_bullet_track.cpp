/*
 * Lets a battle-wide detector decide when to attack, while the component's own detector only gets
 * first say on the target. Outside a battle the own detector does both jobs through the base
 * wiring.
 */
#include "game/character/components/attack_behavior_component/attack_component_bullet_track.h"

#include "game/battle_seams/battle_context.h"
#include "game/character/character_000_base.h"
#include "game/character/components/detect_component.h"

namespace lk::game {

using Attr = Bullet000NormBase::E_InitParasAttr;

void AttackComponentBulletTrack::detect_component_init() {
    const BattleContext* battle = BattleContext::running();
    auto* global = battle ? dynamic_cast<DetectComponent*>(battle->detect_component_global) : nullptr;
    if (!global) {
        // Reached without a running battle, or when its detector is not a DetectComponent; the
        // global reference then stays empty.
        AttackComponentBulletBase::detect_component_init();
        return;
    }
    detect_component_global_ = WeakRef<DetectComponent>(global);
    // Both signals are connected before the detector is enabled, so a report made while enabling
    // is not missed. The own detector's signals are left unconnected here.
    global->signal_can_attack.connect(
        this, [this] { update_is_attack_factors(true, E_IsAttackFactors::RayEnemy); });
    global->signal_not_can_attack.connect(
        this, [this] { update_is_attack_factors(false, E_IsAttackFactors::RayEnemy); });
    global->enable_component(E_IsEnableFactor::Global);
}

Bullet000NormBase::BulletParas AttackComponentBulletTrack::get_bullet_paras(Vector2 marker_2d_bullet_glo_pos,
                                                                            Vector2 direction) const {
    Bullet000NormBase::BulletParas paras =
        AttackComponentBulletBase::get_bullet_paras(marker_2d_bullet_glo_pos, direction);
    // Asked for each projectile as it is made, not at the cool-down, so the target is current at
    // release. If neither detector has one, the Enemy key is left out.
    DetectComponent* own = detect_component();
    Character000Base* target = own ? own->update_first_enemy() : nullptr;
    if (!target) {
        if (DetectComponent* global = detect_component_global_.get())
            target = global->update_enemy_track_bullet();
    }
    if (target)
        paras[Attr::Enemy] = Variant(static_cast<const Object*>(target));
    return paras;
}

}  // namespace lk::game
