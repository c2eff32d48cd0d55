/*
 * Splits a back-up dancer's start on is_call. A summoned dancer takes its troupe's pace, rises and
 * then joins in, while one made alone forms a troupe and starts in the dancing state.
 * init_dancer_be_call has to come first, because both _init_dance and init_random_speed branch on
 * the flag it sets.
 */
#include "game/character/zombie/zombie_010_dancer.h"

#include "engine/anim/animation_player.h"
#include "game/character/character_kind_classes.h"
#include "game/character/components/anim_component_base.h"
#include "game/character/components/tivvet/tivvet_manager.h"
#include "game/character/components/tivvet/tivvet_state_machine.h"

namespace lk::game {

const ZombieKindClass<Zombie010Dancer> kZombie010DancerClass{ZombieType::Z010Dancer};

using Status = TivvetStateMachine::E_TivvetStatus;

void Zombie010Dancer::init_dancer_be_call(int slot, TivvetManager& manager) {
    is_call = true;
    // Copied at the moment of the summons, so a later change in the troupe does not alter how this
    // dancer finishes its rise.
    is_call_be_hypno = manager.is_hypnotized;
    manager.put_member(slot, *this);
}

void Zombie010Dancer::init_anim_speed_dance() {
    const TivvetManager* manager = tivvet_manager.get();
    if (!manager)
        return;
    animation_origin_speed = manager->animation_origin_speed;
    if (AnimComponentBase* anim = anim_component())
        anim->set_animation_origin_speed(animation_origin_speed);
    // Adopts the troupe's random factor in place of a draw of its own, which init_random_speed
    // skips for a summoned dancer.
    update_speed_factor(manager->init_random_speed, E_Influence_Speed_Factor::InitRandomSpeed);
}

void Zombie010Dancer::init_random_speed() {
    if (!is_call)
        Zombie009Tivvet::init_random_speed();
}

void Zombie010Dancer::zombie_appear_from_ground() {
    zombie_up_from_ground(kRiseSeconds);
}

void Zombie010Dancer::_init_dance() {
    if (!is_call) {
        if (form_troupe(0))
            state_machine().init_state(Status::Norm);
        return;
    }
    init_anim_speed_dance();
    state_machine().init_state(Status::Enter);
    run(rise_and_join());
}

Task Zombie010Dancer::rise_and_join() {
    zombie_appear_from_ground();
    co_await wait(kRiseSeconds);
    // The zombie can be killed during the wait, and must not be put back into a dance state.
    if (is_death)
        co_return;
    // The state is asked for after the rise, since the troupe may have moved on during that
    // second.
    state_machine().change_to(state_machine().judge_curr_status());
    if (is_call_be_hypno)
        be_hypno();
}

void Zombie010Dancer::_init_show_tivvet() {
    AnimationPlayer* clips = player();
    if (!clips || !clips->has_animation(TivvetManager::kArmraise))
        return;
    clips->animation_finished.connect(this, [this, clips](const std::string&) {
        update_direction_x_body(-direction_x_body());
        clips->play(TivvetManager::kArmraise, 0.0);
    });
    clips->play(TivvetManager::kArmraise, 0.0);
}

void Zombie010Dancer::tivvet_be_hypno() {
    // A dancer summoned by a hypnotised troupe already belongs to the right side's troupe. It
    // keeps its slot, and be_hypno goes on to the base's part alone.
    if (is_call_be_hypno)
        return;
    const int slot = dancer_id;
    dancer_manager_change();
    // The slot number was saved before leaving, so a dancer from slot 3 takes slot 3 again; one
    // that never had a slot, at -1, takes 0.
    if (TivvetManager* manager = form_troupe(slot < 0 ? 0 : slot)) {
        manager->is_hypnotized = true;
        manager->start_anim();
    }
}

}  // namespace lk::game
