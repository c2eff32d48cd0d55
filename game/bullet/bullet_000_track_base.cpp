/*
 * Steers a homing shot by choosing a target, feeding its position to the movement component each
 * physics step and striking that character alone. The target comes from the creator if it is
 * alive, otherwise from the global detector that init_bullet stored. _physics_process replaces a
 * lost target before it moves the shot. Strikes start either from the area signal or, right after
 * a change of target, from a direct look at the current overlaps.
 */
#include "game/bullet/bullet_000_track_base.h"

#include "game/battle_seams/battle_context.h"
#include "game/bullet/component/bullet_movement_track.h"
#include "game/character/character_000_base.h"
#include "game/character/components/detect_component.h"
#include "game/character/components/hp_component.h"
#include "game/character/components/hurt_box_component.h"

namespace lk::game {

namespace {

// Falls back to the character's own position, so a target without a hurt box can still be steered
// at.
Vector2 hurt_box_position(const Character000Base& character) {
    const HurtBoxComponent* hurt_box = character.hurt_box_component();
    return hurt_box ? hurt_box->global_position() : character.global_position();
}

}  // namespace

Bullet000TrackBase::Bullet000TrackBase(std::string name) : Bullet000NormBase(std::move(name)) {}

BulletMovementTrack* Bullet000TrackBase::track_movement() const {
    return dynamic_cast<BulletMovementTrack*>(movement_component());
}

// Null and characters queued for deletion count as dead. A character without an hp component
// counts as alive, since there is no value to judge by.
bool Bullet000TrackBase::is_alive(const Character000Base* character) {
    return character && !character->is_queued_for_deletion() &&
           !(character->hp_component() && character->hp_component()->curr_hp() <= 0);
}

void Bullet000TrackBase::init_bullet(const BulletParas& bullet_paras) {
    Bullet000NormBase::init_bullet(bullet_paras);
    set_z_index(kDepth);
    const BattleContext* battle = BattleContext::running();
    detect_component_global_ = WeakRef<DetectComponent>(
        battle ? dynamic_cast<DetectComponent*>(battle->detect_component_global) : nullptr);
    if (auto it = bullet_paras.find(E_InitParasAttr::Enemy); it != bullet_paras.end())
        target_enemy_ = WeakRef<Character000Base>(dynamic_cast<Character000Base*>(it->second.to_object()));
}

void Bullet000TrackBase::_ready() {
    Bullet000NormBase::_ready();
    // A live target from the creator is kept; the detector is asked only when there is none.
    if (DetectComponent* global = detect_component_global_.get(); global && !is_alive(target_enemy_.get()))
        target_enemy_ = WeakRef<Character000Base>(global->update_enemy_track_bullet());
}

void Bullet000TrackBase::_physics_process(double delta) {
    BulletMovementTrack* movement = track_movement();
    Character000Base* target = target_enemy_.get();
    if (movement && is_alive(target)) {
        movement->reset_track_movement(true, false, hurt_box_position(*target));
    } else if (movement) {
        DetectComponent* global = detect_component_global_.get();
        Character000Base* next = global ? global->enemy_can_be_attacked() : nullptr;
        // The detector's current enemy may itself be dead, so it is tested before the fresh search
        // is tried.
        if (!is_alive(next))
            next = global ? global->update_enemy_track_bullet() : nullptr;
        // If the search also fails, the reference is emptied and the next step searches again.
        target_enemy_ = WeakRef<Character000Base>(is_alive(next) ? next : nullptr);
        if (Character000Base* fresh = target_enemy_.get()) {
            movement->reset_track_movement(true, true, hurt_box_position(*fresh));
            // The area signal reports only an entry, so a new target that the shot already touches
            // would otherwise go unnoticed until it left and came back.
            _try_attack_target_if_already_overlapping();
        } else {
            movement->reset_track_movement(false);
        }
    }
    // The strike just above may have used up the shot, and a shot queued for deletion is not moved
    // further.
    if (movement && !is_queued_for_deletion())
        movement->physics_process_bullet_move(delta);
    if ((global_position() - start_pos()).length_squared() > max_distance * max_distance)
        queue_free();
}

void Bullet000TrackBase::_try_attack_target_if_already_overlapping() {
    Character000Base* target = target_enemy_.get();
    const Area2D* area = area_2d_attack();
    if (!is_alive(target) || !area || max_attack_num == -1 || is_attack_num_full())
        return;
    // Leaving at the first match gives one strike, even if several overlapping areas belong to the
    // target.
    for (const Area2D* other : area->get_overlapping_areas()) {
        if (other->owner_object() == target) {
            attack_once(target);
            return;
        }
    }
}

void Bullet000TrackBase::_on_area_2d_attack_area_entered(Area2D* area) {
    // A limit of -1 means no limit here, so the count is checked only for other values.
    if (!area || is_queued_for_deletion() || (max_attack_num != -1 && is_attack_num_full()))
        return;
    Character000Base* target = target_enemy_.get();
    if (target && area->owner_object() == target)
        attack_once(target);
}

}  // namespace lk::game
