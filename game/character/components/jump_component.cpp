/*
 * Turns overlaps seen by the child areas into jump and brain signals, and moves the zombie when a
 * jump lands. A candidate goes from the area handlers through status checks to jump_start, which
 * records the jump and emits; the limit on the shadow then runs in each physics step until
 * jump_end clears is_jumping_. Zombies in the area are also kept in watched_, so a later status
 * change can start a jump without a new overlap. The landing is a coroutine that waits before it
 * moves the zombie, and a stopped vault awaits that same coroutine before placing the zombie
 * itself.
 */
#include "game/character/components/jump_component.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/area_2d.h"
#include "game/battle_seams/battle_context.h"
#include "game/battle_seams/lawn_cell.h"
#include "game/battle_seams/lawn_plant.h"
#include "game/battle_seams/main_game_item_base.h"
#include "game/character/character_000_base.h"
#include "game/character/components/move_component.h"
#include "game/character/zombie/zombie_000_base.h"
#include "game/core/sound_manager.h"

namespace lk::game {

JumpComponent::JumpComponent() : ComponentNormBase("JumpComponent") {
    register_method("jump_end", [this](const VariantList&) {
        jump_end();
        return Variant();
    });
    register_method("judge_jump_be_stop", [this](const VariantList&) {
        judge_jump_be_stop();
        return Variant();
    });
    register_method("_play_jump_SFX", [this](const VariantList&) {
        _play_jump_SFX();
        return Variant();
    });
}

void JumpComponent::_ready() {
    zombie_ = dynamic_cast<Zombie000Base*>(owner());
    if (!zombie_.get())
        print_error(get_path() + ": a jump component belongs to a zombie's scene; it never moves anything");
    if (auto* area = get_node_as<Area2D>(kJumpAreaName)) {
        jump_area_ = area;
        area->area_entered.connect(this, [this](Area2D* other) { _on_jump_area_entered(other); });
        area->area_exited.connect(this, [this](Area2D* other) { _on_jump_area_exited(other); });
    } else {
        print_error(get_path() + ": no child " + kJumpAreaName + "; nothing starts a jump");
    }
    if (auto* area = get_node_as<Area2D>(kBrainAreaName)) {
        brain_area_ = area;
        area->area_entered.connect(this, [this](Area2D* other) { _on_brain_area_entered(other); });
    }
    // The area handlers are connected before the base's start-up rule runs, so they are already in
    // place for whatever that rule switches on.
    ComponentNormBase::_ready();
    set_physics_process(true);
}

void JumpComponent::enable_component(E_IsEnableFactor factor) {
    ComponentNormBase::enable_component(factor);
    // Clearing one reason while another still holds leaves the component off: no monitoring and no
    // jump for what already stands in the area.
    if (!is_enabling())
        return;
    set_areas_monitoring(true);
    for (int i = 0; i < child_count(); ++i) {
        auto* area = dynamic_cast<Area2D*>(child(i));
        if (!area)
            continue;
        // A copy: a jump's signals may change what overlaps.
        const std::vector<Area2D*> overlapping = area->get_overlapping_areas();
        for (Area2D* other : overlapping)
            _on_jump_area_entered(other);
    }
}

void JumpComponent::disable_component(E_IsEnableFactor factor) {
    ComponentNormBase::disable_component(factor);
    set_areas_monitoring(false);
}

void JumpComponent::set_areas_monitoring(bool on) {
    for (int i = 0; i < child_count(); ++i) {
        if (auto* area = dynamic_cast<Area2D*>(child(i)))
            area->set_monitoring(on);
    }
}

void JumpComponent::_on_jump_area_entered(Area2D* area) {
    // Monitoring switches off only at the end of the frame; nothing may start a jump meanwhile.
    Object* candidate = area ? area->owner_object() : nullptr;
    // The zombie's own boxes may lie inside its jump area, so it is excluded as a candidate; an
    // area without an owner object is ignored too.
    if (!is_enabling() || !candidate || candidate == zombie_.get())
        return;
    if (auto* zombie = dynamic_cast<Zombie000Base*>(candidate)) {
        // Watching comes before judging: a zombie whose status does not fit now may still trigger
        // the jump through its status signal while it stays in the area.
        watch_status(*zombie);
        judge_zombie_status(*zombie);
        return;
    }
    auto* character = dynamic_cast<Character000Base*>(candidate);
    if (character && character->character_type() == CharacterType::Plant) {
        const auto* lawn_plant = dynamic_cast<const LawnPlant*>(character);
        const LawnCell* cell = lawn_plant ? lawn_plant->plant_cell() : nullptr;
        if (cell && cell->laddering())
            return;
        // The statuses are bit flags. With the default mask 1 | 8 = 9, a plant with status 8 gives
        // 8 & 9 = 8 and is jumped, while status 2 gives 0 and is left alone. The plant's x is
        // handed on as the reference for the shadow limit.
        if ((character->curr_be_attack_status() & can_attack_plant_status) != 0)
            jump_start(is_jump_compensate_plant, character->global_position().x);
        return;
    }
    // Characters of other kinds stop here, so the container test applies just to objects that are
    // no character. Such a jump has no plant to measure from and runs without the limit.
    if (!character && is_projectile(*candidate))
        jump_start(false);
}

void JumpComponent::_on_jump_area_exited(Area2D* area) {
    const Object* candidate = area ? area->owner_object() : nullptr;
    auto found =
        std::ranges::find_if(watched_, [&](const Watched& w) { return w.zombie.get() == candidate; });
    // A watched zombie that has been freed reads as null and would match a null candidate, so the
    // candidate is tested before found is used.
    if (!candidate || found == watched_.end())
        return;
    // The entry holds the connection id, so the disconnect has to come before the erase.
    found->zombie->signal_status_update.disconnect(found->connection);
    watched_.erase(found);
}

void JumpComponent::watch_status(Zombie000Base& zombie) {
    // Dead entries are dropped here because a freed zombie may leave no exit notice that could be
    // matched to it. The duplicate check below matters since enable_component replays overlaps as
    // entries: without it a zombie would be connected twice.
    std::erase_if(watched_, [](const Watched& w) { return !w.zombie.is_alive(); });
    if (std::ranges::any_of(watched_, [&](const Watched& w) { return w.zombie.get() == &zombie; }))
        return;
    WeakRef<Zombie000Base> ref(&zombie);
    const ConnectionId connection = zombie.signal_status_update.connect(this, [this, ref] {
        if (const Zombie000Base* watched = ref.get())
            judge_zombie_status(*watched);
    });
    watched_.push_back({ref, connection});
}

void JumpComponent::judge_zombie_status(const Zombie000Base& zombie) {
    if (is_enabling() && (zombie.curr_be_attack_status() & can_attack_zombie_status) != 0)
        jump_start(false);
}

bool JumpComponent::is_projectile(const Object& candidate) {
    const BattleContext* battle = BattleContext::running();
    const auto* node = dynamic_cast<const Node*>(&candidate);
    // Direct children of the container count, deeper descendants do not. Without a running battle
    // nothing is a projectile.
    return node && battle && battle->bullets && node->parent() == battle->bullets;
}

void JumpComponent::_on_brain_area_entered(Area2D* area) {
    const auto* item = area ? area->owner_object_as<MainGameItemBase>() : nullptr;
    if (is_enabling() && item && item->item_type() == MainGameItemBase::E_ItemType::Brain)
        signal_detect_brain.emit();
}

// The state is written before the signal goes out, so listeners already see is_jumping() as true.
// Without the limit the previous plant x stays stored, but _physics_process does not use it then.
void JumpComponent::jump_start(bool is_jump_compensate, double global_x) {
    is_jump_compensate_ = is_jump_compensate;
    is_jumping_ = true;
    if (is_jump_compensate)
        jump_plant_position_x_ = global_x;
    signal_jump_start.emit();
}

void JumpComponent::_physics_process(double /*delta*/) {
    if (!is_jumping_ || !is_jump_compensate_)
        return;
    if (Zombie000Base* zombie = zombie_.get())
        keep_shadow_within_limit(*zombie);
}

void JumpComponent::keep_shadow_within_limit(Zombie000Base& zombie) {
    const Node2D* shadow = zombie.shadow();
    if (!shadow)
        return;
    // With a plant at x = 400 and the default 40, the limit is 360. A shadow at 350 is 10 short,
    // so the whole zombie is shifted 10 to the right; a shadow at 360 or more changes nothing.
    const double limit = jump_plant_position_x_ - jump_compensate_distance;
    const double shadow_x = shadow->global_position().x;
    if (shadow_x < limit) {
        const Vector2 at = zombie.global_position();
        zombie.set_global_position({at.x + (limit - shadow_x), at.y});
    }
}

void JumpComponent::jump_end() {
    run(jump_end_task());
}

Task JumpComponent::jump_end_task() {
    // Cleared at once, not after the wait: a limit still running would push the zombie back to the
    // right after the landing move has carried it past the plant.
    is_jumping_ = false;
    signal_jump_end.emit();
    co_await frames(kJumpEndFrames);
    // Fetched after the wait, because the zombie may have been freed in the meantime.
    Zombie000Base* zombie = zombie_.get();
    if (!zombie)
        co_return;
    // Towards the house whichever way the zombie faces.
    const double distance = zombie->is_mini_zombie ? jump_x / 2.0 : jump_x;
    // From x = 500 with the default jump_x, a normal zombie lands at 350 and a mini zombie at 425.
    const Vector2 at = zombie->global_position();
    zombie->set_global_position({at.x - distance, at.y});
    signal_jump_end_end.emit();
    // The move bypassed the walking code, so its distance is passed on here for the slope and
    // ladder corrections. A positive value means a step to the left, as in walking.
    if (MoveComponent* move = zombie->move_component())
        move->move_y_correct(distance);
}

void JumpComponent::jump_be_stop(const Character000Base& plant) {
    is_jump_stop_ = true;
    // The position is copied, so the landing does not depend on the plant still being there.
    jump_stop_postion_ = plant.global_position();
}

void JumpComponent::judge_jump_be_stop() {
    if (is_jump_stop_)
        run(judge_jump_be_stop_task());
}

Task JumpComponent::judge_jump_be_stop_task() {
    // The whole landing is awaited first; otherwise its later move to the left would be added to
    // the position set below. For a plant at x = 400 the zombie ends at 420, with its y kept.
    co_await jump_end_task();
    if (Zombie000Base* zombie = zombie_.get())
        zombie->set_global_position({jump_stop_postion_.x + kJumpStopOffsetX, zombie->global_position().y});
}

void JumpComponent::_play_jump_SFX() {
    if (jump_sfx.empty())
        return;
    if (auto* sound = SoundManager::singleton())
        sound->play_character_SFX(jump_sfx);
}

}  // namespace lk::game
