/*
 * Carries a flying zombie from the air to the ground, with is_pop marking which side of that
 * change it is on. Losing armour 1 raises the signal that runs balloon_pop, which holds the
 * movement and plays the pop clip; that clip calls balloon_pop_end, which releases the hold and
 * the bite blocked since ready_norm. Being blown away is a separate exit, open only while the
 * balloon is whole.
 */
#include "game/character/zombie/zombie_017_balloon.h"

#include "engine/tween/tween.h"
#include "game/character/character_kind_classes.h"
#include "game/character/components/attack_component_base.h"
#include "game/character/components/hp_component_zombie.h"
#include "game/character/components/hurt_box_component_zombie.h"
#include "game/character/components/move_component.h"
#include "game/core/sound_manager.h"

namespace lk::game {

const ZombieKindClass<Zombie017Balloon> kZombie017BalloonClass{ZombieType::Z017Balloon};

using Reason = ComponentNormBase::E_IsEnableFactor;
using MoveFactor = MoveComponent::E_MoveFactor;

Zombie017Balloon::Zombie017Balloon() : Zombie001Norm(ZombieType::Z017Balloon) {
    set_name("Zombie017Balloon");
    register_method("balloon_pop_end", [this](const VariantList&) {
        balloon_pop_end();
        return Variant();
    });
}

void Zombie017Balloon::ready_norm_signal_connect() {
    Zombie001Norm::ready_norm_signal_connect();
    // The armour's death is what leads to balloon_pop, so ordinary damage and the forced loss in
    // _physics_process take the same path.
    if (HpComponentZombie* hp = zombie_hp())
        hp->signal_armor1_death.connect(this, [this] { balloon_pop(); });
}

void Zombie017Balloon::ready_norm() {
    Zombie001Norm::ready_norm();
    // The raise is relative to the current position, so this must run once: a second pass would
    // lift the box by 40 instead of 20.
    if (HurtBoxComponentZombie* boxes = zombie_hurt_box())
        boxes->set_position(boxes->position() - Vector2{0.0, kRaise});
    // balloon_pop_end enables the bite under this same reason, so the two calls must stay a pair.
    if (AttackComponentBase* bite = attack_component())
        bite->disable_component(Reason::Balloon);
    if (is_zombie_mode)
        set_physics_process(true);
}

void Zombie017Balloon::_physics_process(double delta) {
    Zombie001Norm::_physics_process(delta);
    HpComponentZombie* hp = zombie_hp();
    // The loss is exactly the armour left: with 20 remaining it deals 20. The is_pop and armour
    // tests end the check once the balloon has burst.
    if (is_zombie_mode && !is_pop && hp && hp->curr_hp_armor1() > 0 &&
        global_position().x < balloon_pop_glo_pos_x_in_zombie_mode)
        hp->Hp_loss(hp->curr_hp_armor1(), AttackMode::Norm);
}

void Zombie017Balloon::balloon_pop() {
    if (is_death || is_pop)
        return;
    // Set before the rest, so a repeated call returns early and walk_clip() already gives the
    // ordinary walk instead of "fly".
    is_pop = true;
    if (MoveComponent* move = move_component()) {
        move->update_move_factor(true, MoveFactor::IsAnimGap);
        move->update_move_mode(MoveComponent::E_MoveMode::Ground);
    }
    set_curr_be_attack_status(kIsNorm);
    if (SoundManager* sound = SoundManager::singleton())
        sound->play_character_SFX("balloon_pop");
    // Returning here skips the clip, so balloon_pop_end does not run and the bite stays off while
    // the zombie disappears.
    if (curr_zombie_row_type == ZombieRowType::Pool) {
        character_death_disappear();
        return;
    }
    // Without a "pop" clip nothing would call balloon_pop_end, and the movement hold would remain;
    // hence the direct call.
    if (AnimationPlayer* clips = player(); clips && clips->has_animation(std::string(kPop)))
        clips->play(std::string(kPop));
    else
        balloon_pop_end();
}

void Zombie017Balloon::balloon_pop_end() {
    if (MoveComponent* move = move_component())
        move->update_move_factor(false, MoveFactor::IsAnimGap);
    if (AttackComponentBase* bite = attack_component())
        bite->enable_component(Reason::Balloon);
}

void Zombie017Balloon::be_blow_away() {
    // blown_away_ is not reset, so a second gust cannot start another tween or a second removal.
    if (blown_away_ || is_pop || is_death)
        return;
    blown_away_ = true;
    if (MoveComponent* move = move_component())
        move->update_move_factor(true, MoveFactor::IsBlover);
    Ref<Tween> away = create_tween(this);
    // Removal normally waits for the tween's callback; with no tween it has to happen at once.
    if (!away) {
        character_death_disappear();
        return;
    }
    // The end point is fixed now, in local coordinates: from x 300 it slides to 1300 in one
    // second, then the callback removes it.
    away->tween_property(this, &Node2D::position, &Node2D::set_position,
                         position() + Vector2{kBlowAwayX, 0.0}, kBlowAwaySeconds);
    away->tween_callback([this] { character_death_disappear(); }, this);
}

void Zombie017Balloon::be_ice_freeze(double time, double new_time_ice_end_decelerate) {
    if (is_pop) {
        Zombie001Norm::be_ice_freeze(time, new_time_ice_end_decelerate);
        return;
    }
    // A freeze of 4 with a slow of 10 after it becomes one slow of 14.
    be_ice_decelerate(time + new_time_ice_end_decelerate);
}

}  // namespace lk::game
