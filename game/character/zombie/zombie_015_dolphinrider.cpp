/*
 * Carries the dolphin rider through walk, dive, ride, jump and swim. Three flags decide the clip:
 * is_swimming (in the water), is_diving_ (the dive clip is still running) and is_ride (the jump
 * has not started). Each change of state sets its flags first and then calls play_walk_or_eat,
 * which asks walk_clip or eat_clip for the matching clip. The jump component stays disabled until
 * the dive has ended, so the jump cannot come before the ride.
 */
#include "game/character/zombie/zombie_015_dolphinrider.h"

#include "game/character/body_character.h"
#include "game/character/character_kind_classes.h"
#include "game/character/components/jump_component.h"
#include "game/character/components/move_component.h"
#include "game/core/sound_manager.h"

namespace lk::game {

const ZombieKindClass<Zombie015Dolphinrider> kZombie015DolphinriderClass{ZombieType::Z015Dolphinrider};

namespace {
using Factor = ComponentNormBase::E_IsEnableFactor;
using MoveMode = MoveComponent::E_MoveMode;
}  // namespace

Zombie015Dolphinrider::Zombie015Dolphinrider()
    : ZombieJumper(ZombieType::Z015Dolphinrider, "dolphin_before_jumping") {
    set_name("Zombie015Dolphinrider");
    // Registered under its name so that the key at the end of the dive clip can call it.
    register_method("zombie_jump_in_pool_end", [this](const VariantList&) {
        zombie_jump_in_pool_end();
        return Variant();
    });
}

void Zombie015Dolphinrider::add_kind_components(const CharacterKindEntry& entry) {
    ZombieJumper::add_kind_components(entry);
    // Disabled for the reason Default, the same reason zombie_jump_in_pool_end lifts when the ride
    // begins.
    if (JumpComponent* jump = jump_component())
        jump->is_enable_default = false;
}

void Zombie015Dolphinrider::change_is_swimming(bool value) {
    if (is_death)
        return;
    is_swimming = value;
    BodyCharacter* swimmer = body();
    if (value) {
        set_curr_be_attack_status(kIsJumpInPool);
        // Must be set before play_walk_or_eat below, or walk_clip would choose "ride" and the
        // dive's end key would not come.
        is_diving_ = true;
        if (swimmer)
            swimmer->body_mask_start();
        // The dive carries it; the walk's ground marker must not.
        if (MoveComponent* move = move_component())
            move->update_move_factor(true, MoveComponent::E_MoveFactor::IsAnimGap);
        if (auto* sound = SoundManager::singleton())
            sound->play_character_SFX("dolphin_appears");
        play_walk_or_eat();
        return;
    }
    // Cleared here too, in case the water ends during the dive; a late end-of-dive call then
    // returns at once instead of switching to the swimming state on land.
    is_diving_ = false;
    if (MoveComponent* move = move_component()) {
        move->update_move_mode(MoveMode::Ground);
        move->update_move_factor(false, MoveComponent::E_MoveFactor::IsAnimGap);
    }
    if (swimmer)
        swimmer->body_mask_end();
    if (Node2D* ground_shadow = shadow())
        ground_shadow->set_visible(true);
    // Tested after the walk has been restored: only a rider that never jumped needs the extra step
    // ahead.
    if (is_ride)
        run(step_ahead_out_of_pool());
    play_walk_or_eat();
}

Task Zombie015Dolphinrider::step_ahead_out_of_pool() {
    co_await physics_frames(1);
    // Read after the physics step, so movement made during that step is kept. Ahead means smaller
    // x: 300 becomes 238. The walk is started anew only once the zombie stands there.
    const Vector2 at = global_position();
    set_global_position({at.x - kLeavePoolRidingStepX, at.y});
    if (MoveComponent* move = move_component())
        move->_walking_start();
}

void Zombie015Dolphinrider::zombie_jump_in_pool_end() {
    if (!is_diving_)
        return;
    is_diving_ = false;
    set_curr_be_attack_status(kIsNorm);
    if (MoveComponent* move = move_component()) {
        // Speed mode is chosen before the hold is lifted, so the zombie does not move by the
        // walk's ground marker in the water.
        move->update_move_mode(MoveMode::Speed);
        move->update_move_factor(false, MoveComponent::E_MoveFactor::IsAnimGap);
    }
    if (Node2D* ground_shadow = shadow())
        ground_shadow->set_visible(false);
    if (JumpComponent* jump = jump_component())
        jump->enable_component(Factor::Default);
}

void Zombie015Dolphinrider::jump_start() {
    // Cleared as the jump starts, not when it lands: from here on the zombie counts as having left
    // its dolphin, for its clips, for leaving the pool and for its death.
    is_ride = false;
    ZombieJumper::jump_start();
    if (AnimationPlayer* clips = player(); clips && !is_death && clips->current_animation() != kJump)
        clips->play(std::string(kJump));
}

void Zombie015Dolphinrider::jump_end_end() {
    ZombieJumper::jump_end_end();
    if (MoveComponent* move = move_component())
        move->update_move_mode(MoveMode::Ground);
    // With is_ride now false this gives "swim" in the water and "walk_free" on land when it walks.
    play_walk_or_eat();
}

std::string Zombie015Dolphinrider::walk_clip() const {
    // Tested first, because is_swimming is already true during the dive.
    if (is_diving_)
        return std::string(kDive);
    if (is_swimming)
        return std::string(is_ride ? kRide : kSwim);
    return is_ride ? Zombie001Norm::walk_clip() : std::string(kWalkFree);
}

std::string Zombie015Dolphinrider::eat_clip() const {
    // A bite that begins during the dive keeps the dive clip, so its end callback is not cut off.
    return is_diving_ ? std::string(kDive) : Zombie001Norm::eat_clip();
}

void Zombie015Dolphinrider::on_clip_finished(std::string_view name) {
    // The jump's last pose holds until the landing has moved the zombie.
    if (name != kJump)
        Zombie001Norm::on_clip_finished(name);
}

void Zombie015Dolphinrider::character_death() {
    ZombieJumper::character_death();
    // One that has already jumped is not freed from here.
    if (is_ride)
        run(free_after_death());
}

Task Zombie015Dolphinrider::free_after_death() {
    co_await wait(kGoneAfterDeathSeconds);
    queue_free();
}

}  // namespace lk::game
