/*
 * Brings an imp into play, on foot or by a throw. For a throw the creator must set is_thrown and
 * the head's start offset before ready_norm runs. The imp itself stands at its landing point from
 * the start; only its body-correction node is moved back to the giant and then slid to rest by
 * fly. Attack, movement and shadow stay off for that time.
 */
#include "game/character/zombie/zombie_025_imp.h"

#include "engine/tween/tween.h"
#include "game/battle_seams/battle_context.h"
#include "game/battle_seams/lawn_slope.h"
#include "game/character/character_kind_classes.h"
#include "game/character/components/attack_component_base.h"
#include "game/character/components/hp_component_zombie.h"
#include "game/character/components/hp_stage_change_component.h"
#include "game/character/components/move_component.h"
#include "game/core/sound_manager.h"

namespace lk::game {

const ZombieKindClass<Zombie025Imp> kZombie025ImpClass{ZombieType::Z025Imp};
// Both kinds share this class and its flight.
const ZombieKindClass<Zombie025Imp> kZombie040GigaImpClass{ZombieType::Z040GigaImp};

Zombie025Imp::Zombie025Imp(ZombieType kind) : Zombie001Norm(kind) {
    set_name("Zombie025Imp");
}

void Zombie025Imp::ready_norm() {
    Zombie001Norm::ready_norm();
    if (is_thrown) {
        update_body_correct_pos_throw();
        if (SoundManager* sound = SoundManager::singleton())
            sound->play_character_SFX("imp");
    }
    if (is_pot_zombie) {
        if (HpComponentZombie* hp = zombie_hp())
            hp->update_mini_zombie_hp();
        if (HpStageChangeComponent* stages = hp_stage_change_component())
            stages->update_mini_zombie_hp_stage_change();
    }
}

void Zombie025Imp::update_body_correct_pos_throw() {
    auto* correct = get_node_as<Node2D>("Body/BodyCorrect");
    const auto* head = get_node_as<Node2D>(kHead);
    // Leaves before anything is switched off, since only fly switches it on again.
    if (!correct || !head)
        return;
    if (AttackComponentBase* attack = attack_component())
        attack->update_is_attack_factors(false, AttackComponentBase::E_IsAttackFactors::Character);
    if (MoveComponent* move = move_component())
        move->update_move_factor(true, MoveComponent::E_MoveFactor::IsCharacter);
    if (Node2D* ground_shadow = shadow())
        ground_shadow->set_visible(false);
    const Vector2 rest = correct->position();
    // The head's offset from the imp's origin in its normal pose.
    const Vector2 head_offset = head->global_position() - global_position();
    double slope_y = 0.0;
    const BattleContext* battle = BattleContext::running();
    if (const LawnSlope* slope = battle ? battle->slope : nullptr)
        slope_y = slope->get_all_slope_y(global_position().x);
    // Puts the head at the wanted offset. With rest (0, 0), target (340, -100), head offset (5,
    // -40) and no slope the node goes to (335, -60), which brings the head to (340, -100). The
    // slope height at the landing x is subtracted as well.
    correct->set_position(rest + target_pos_anim_head_to_body - head_offset - Vector2{0.0, slope_y});
    run(fly(rest));
}

// The rest position is handed in because the node has already been moved away from it. If the node
// is missing there is no wait and the imp is released at once.
Task Zombie025Imp::fly(Vector2 rest) {
    auto* correct = get_node_as<Node2D>("Body/BodyCorrect");
    if (Ref<Tween> flight = correct ? create_tween(correct) : Ref<Tween>()) {
        flight->tween_property(correct, &Node2D::position, &Node2D::set_position, rest, kFlightSeconds);
        co_await flight->finished;
    }
    // Cleared before play_walk_or_eat, since walk_clip would otherwise still choose the thrown
    // clip.
    is_thrown = false;
    if (AttackComponentBase* attack = attack_component())
        attack->update_is_attack_factors(true, AttackComponentBase::E_IsAttackFactors::Character);
    if (MoveComponent* move = move_component())
        move->update_move_factor(false, MoveComponent::E_MoveFactor::IsCharacter);
    if (Node2D* ground_shadow = shadow())
        ground_shadow->set_visible(true);
    play_walk_or_eat();
}

}  // namespace lk::game
