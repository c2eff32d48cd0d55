/*
 * Moves one troupe member between entering, pointing, dancing, attacking and dying, and plays the
 * clip that belongs to each state. init_state sets the first state; after that change_to leads
 * through change_tivvet_anim_status into enter_status, which starts a clip, joins the troupe clock
 * or runs a coroutine. The coroutines wait for a clip to end and then look at curr_tivvet_status
 * again, because the state may have changed meanwhile. The manager's steps arrive through
 * anim_play, which drops them outside Norm, so a member that comes back to Norm catches up through
 * allow_dance.
 */
#include "game/character/components/tivvet/tivvet_state_machine.h"

#include "engine/anim/animation_player.h"
#include "game/character/components/attack_component_zombie_norm.h"
#include "game/character/components/move_component.h"
#include "game/character/components/tivvet/tivvet_manager.h"
#include "game/character/zombie/zombie_009_tivvet.h"

namespace lk::game {

using Status = TivvetStateMachine::E_TivvetStatus;

namespace {

// Waits until the player finishes the clip (or is freed).
Task clip_end(AnimationPlayer& clips, std::string_view clip) {
    for (;;) {
        // Ends of other clips are skipped, so a clip that was cut short keeps its waiter until a
        // clip of that name does end. Callers must therefore check the status after the wait.
        auto ended = co_await clips.animation_finished;
        if (!ended || ended.get<0>() == clip)
            co_return;
    }
}

}  // namespace

Zombie009Tivvet* TivvetStateMachine::member() const {
    return dynamic_cast<Zombie009Tivvet*>(parent());
}

AnimationPlayer* TivvetStateMachine::player() const {
    const Zombie009Tivvet* zombie = member();
    return zombie ? zombie->get_node_as<AnimationPlayer>("AnimationPlayer") : nullptr;
}

// Writes only the TivvetEnter factor of the bite, and does nothing when the attack component is of
// another type.
void TivvetStateMachine::set_bite(double value) const {
    const Zombie009Tivvet* zombie = member();
    if (auto* bite = zombie ? dynamic_cast<AttackComponentZombieNorm*>(zombie->attack_component()) : nullptr)
        bite->update_attack_value(value, AttackComponentZombieNorm::E_AttackValueFactor::TivvetEnter);
}

void TivvetStateMachine::init_state(E_TivvetStatus first) {
    Zombie009Tivvet* zombie = member();
    if (!zombie)
        return;
    curr_tivvet_status = first;
    if (first == Status::Enter) {
        set_bite(0.0);
        zombie->update_direction_x_body(-1);
    } else {
        // The clock has to be started first, since allow_dance copies the step and position it
        // finds there.
        if (TivvetManager* manager = zombie->tivvet_manager.get())
            manager->start_anim();
        allow_dance();
    }
    // The early return keeps the leader facing -1 for the moonwalk; a summoned dancer goes on to
    // the end and is turned to 1.
    if (zombie->dancer_id == TivvetManager::kLeaderSlot && first == Status::Enter) {
        run(moonwalk_then_point());
        return;
    }
    if (first == Status::Enter) {
        if (AnimationPlayer* clips = player(); clips && clips->has_animation(Zombie009Tivvet::kPoseBeCall))
            clips->play(Zombie009Tivvet::kPoseBeCall, 0.0);
    }
    zombie->update_direction_x_body(1);
}

Task TivvetStateMachine::moonwalk_then_point() {
    Zombie009Tivvet* zombie = member();
    AnimationPlayer* clips = player();
    // The status is tested before each round, so a leader that has left Enter starts no further
    // moonwalk. With num_moon_walk at 0 it goes straight on to Point.
    for (int i = 0; zombie && clips && i < zombie->num_moon_walk && curr_tivvet_status == Status::Enter;
         ++i) {
        clips->play(Zombie009Tivvet::kMoonwalk, 0.0);
        co_await clip_end(*clips, Zombie009Tivvet::kMoonwalk);
    }
    if (!zombie || curr_tivvet_status != Status::Enter)
        co_return;
    change_to(Status::Point);
    // The leader is in Point by now, so anim_play ignores clock steps until point_then_judge
    // brings it back to Norm.
    if (TivvetManager* manager = zombie->tivvet_manager.get())
        manager->start_anim();
}

void TivvetStateMachine::change_tivvet_anim_status(E_TivvetStatus old_status, E_TivvetStatus new_status) {
    Zombie009Tivvet* zombie = member();
    if (zombie) {
        if (MoveComponent* move = zombie->move_component())
            move->_walking_end();
    }
    // The new status must be stored before enter_status runs: for Norm that call ends in
    // anim_play, which refuses to play under any other status.
    curr_tivvet_status = new_status;
    // Clearing comes before entering, so a change from Attack to Attack goes to 0.0 and then back
    // to 1.0.
    if (old_status == Status::Attack)
        set_bite(0.0);
    if (old_status != Status::Death)
        enter_status(new_status);
}

void TivvetStateMachine::enter_status(E_TivvetStatus new_status) {
    Zombie009Tivvet* zombie = member();
    AnimationPlayer* clips = player();
    if (!zombie || !clips)
        return;
    switch (new_status) {
        case Status::Point:
            run(point_then_judge());
            return;
        case Status::Norm:
            allow_dance();
            return;
        case Status::Attack:
            set_bite(1.0);
            clips->play(Zombie009Tivvet::kEat, 0.0);
            zombie->update_direction_x_body(1);
            return;
        case Status::Death:
            clips->play(Zombie009Tivvet::kDeath, 0.0);
            return;
        case Status::Enter:
            return;
    }
}

Task TivvetStateMachine::point_then_judge() {
    Zombie009Tivvet* zombie = member();
    AnimationPlayer* clips = player();
    if (!zombie || !clips)
        co_return;
    clips->play(TivvetManager::kPoint, 0.0);
    zombie->update_direction_x_body(1);
    co_await clip_end(*clips, TivvetManager::kPoint);
    // If an attack or death took over during the clip, the status is no longer Point and that
    // newer state is left alone.
    if (curr_tivvet_status == Status::Point)
        change_to(judge_curr_status());
}

Status TivvetStateMachine::judge_curr_status() const {
    const Zombie009Tivvet* zombie = member();
    // Death is tested before the attack flag, so a member that died while biting is not sent back
    // to Attack.
    if (!zombie || zombie->is_death)
        return Status::Death;
    return zombie->is_attack ? Status::Attack : Status::Norm;
}

void TivvetStateMachine::allow_dance() {
    const Zombie009Tivvet* zombie = member();
    const TivvetManager* manager = zombie ? zombie->tivvet_manager.get() : nullptr;
    if (!manager)
        return;
    const TivvetManager::AnimationInfo info = manager->get_current_animation_info();
    // With the clock 0.4 s into a walk, the member's walk clip also starts at 0.4 s, which keeps
    // it in step with the others.
    anim_play(info.name, info.curr_scale, info.current_time, true);
}

void TivvetStateMachine::anim_play(std::string_view name, double facing, double start_time, bool is_follow) {
    Zombie009Tivvet* zombie = member();
    AnimationPlayer* clips = player();
    if (!zombie || !clips || curr_tivvet_status != Status::Norm)
        return;
    if (MoveComponent* move = zombie->move_component())
        move->_walking_end();
    // Pointing is a state of its own with a wait for its end, so the step changes the status
    // instead of playing a clip here; start_time is not used for it.
    if (name == TivvetManager::kPoint) {
        change_to(Status::Point);
        return;
    }
    // Both arm-raise steps of the clock share the one clip "armraise". Without this mapping the
    // member would look for a clip named "armraise_end".
    const std::string_view step = name == TivvetManager::kArmraiseEnd ? TivvetManager::kArmraise : name;
    if (clips->has_animation(step))
        clips->play(step, is_follow ? start_time : 0.0);
    zombie->update_direction_x_body(facing < 0.0 ? -1 : 1);
}

}  // namespace lk::game
