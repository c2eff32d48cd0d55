/*
 * Passes damage taken in another row on to the one real boss, so that hit points are kept in a
 * single place. The link is the weak master_boss, which has to be set from outside; while it is
 * null, hits are dropped without effect.
 */
#include "game/character/zombie/boss/boss_clone.h"

#include "game/character/components/component_norm_base.h"
#include "game/character/zombie/boss/zombie_026_boss.h"

namespace lk::game {

BossClone::BossClone() : Zombie000Base("BossClone", ZombieType::Z026Zombieboss) {}

// Does not call the base class's _ready, so what that would set up must not be relied on here.
void BossClone::_ready() {
    set_visible(false);
    set_process(false);
    set_physics_process(false);
    if (AnimComponentBase* anim = anim_component())
        anim->stop_anim();
    using Reason = ComponentNormBase::E_IsEnableFactor;
    // Disabled with the Death reason, as separate components would otherwise go on by themselves.
    // A missing component is skipped.
    for (const char* name : {"MoveComponent", "AttackComponent"}) {
        if (auto* component = get_node_as<ComponentNormBase>(name))
            component->disable_component(Reason::Death);
    }
}

void BossClone::be_attacked_bullet(int attack_value, AttackMode bullet_mode, bool is_drop,
                                   bool trigger_be_attack_SFX) {
    // The only forward that tests is_death here; the others leave a dying boss to deal with the
    // call itself.
    if (Zombie026Boss* boss = master_boss.get(); boss && !boss->is_death)
        boss->be_attacked_bullet(attack_value, bullet_mode, is_drop, trigger_be_attack_SFX);
}

bool BossClone::be_attacked_hammer(int attack_value) {
    Zombie026Boss* boss = master_boss.get();
    // False, meaning no hit, when the boss is gone.
    return boss ? boss->be_attacked_hammer(attack_value) : false;
}

void BossClone::be_zombie_eat(int attack_value, Character000Base* attack_zombie) {
    if (Zombie026Boss* boss = master_boss.get())
        boss->be_zombie_eat(attack_value, attack_zombie);
}

void BossClone::be_bomb(int attack_value, bool is_cherry_bomb) {
    if (Zombie026Boss* boss = master_boss.get())
        boss->be_bomb(attack_value, is_cherry_bomb);
}

void BossClone::be_chomper_eat(int attack_value) {
    if (Zombie026Boss* boss = master_boss.get())
        boss->be_chomper_eat(attack_value);
}

void BossClone::be_squash(int attack_value) {
    if (Zombie026Boss* boss = master_boss.get())
        boss->be_squash(attack_value);
}

void BossClone::be_flattened_from_enemy(Character000Base* character) {
    if (Zombie026Boss* boss = master_boss.get())
        boss->be_flattened_from_enemy(character);
}

void BossClone::be_flattened() {
    if (Zombie026Boss* boss = master_boss.get())
        boss->be_flattened();
}

}  // namespace lk::game
