/*
 * Takes a zombie through three stages kept in two flags: tunnelling (is_dig), rising (neither
 * flag) and surfaced (is_up_end). dig_end is the way out of the tunnel, reached from the position
 * check, from death and from the wait after the iron item is lost; dig_up_end closes the rise. The
 * clip getters read the same flags, so a flag has to change before play_walk_or_eat is called.
 */
#include "game/character/zombie/zombie_018_digger.h"

#include "game/camera/main_game_camera.h"
#include "game/character/body_character.h"
#include "game/character/character_kind_classes.h"
#include "game/character/components/attack_component_base.h"
#include "game/character/components/charred_component.h"
#include "game/character/components/hp_component_zombie.h"
#include "game/character/components/move_component.h"

namespace lk::game {

const ZombieKindClass<Zombie018Digger> kZombie018DiggerClass{ZombieType::Z018Digger};

using Reason = ComponentNormBase::E_IsEnableFactor;

// The target is a screen x turned global by adding the view's left edge: with an edge at 200 it
// would be 288.
Zombie018Digger::Zombie018Digger()
    : Zombie001Norm(ZombieType::Z018Digger),
      digger_target_pos_x(kTargetScreenX + MainGameCamera::kLawnView.x) {
    set_name("Zombie018Digger");
    register_method("dig_up_end", [this](const VariantList&) {
        dig_up_end();
        return Variant();
    });
}

void Zombie018Digger::ready_norm_signal_connect() {
    Zombie001Norm::ready_norm_signal_connect();
    // Once it has surfaced, the is_dig guard in dig_end makes this connection do nothing.
    if (HpComponentZombie* hp = zombie_hp())
        hp->signal_hp_component_death.connect(this, [this] { dig_end(); });
}

void Zombie018Digger::ready_norm() {
    Zombie001Norm::ready_norm();
    if (AttackComponentBase* bite = attack_component())
        bite->disable_component(Reason::DownGround);
    show_underground(true);
    set_physics_process(true);
}

void Zombie018Digger::show_underground(bool underground) {
    for (CanvasItem* above : {static_cast<CanvasItem*>(body()), static_cast<CanvasItem*>(shadow())}) {
        if (above)
            above->set_visible(!underground);
    }
    if (auto* dirt = get_node_as<CanvasItem>(kDirt))
        dirt->set_visible(underground);
}

void Zombie018Digger::_physics_process(double delta) {
    Zombie001Norm::_physics_process(delta);
    // The test is strict: exactly at the target it still digs. is_norm_end is false while it is
    // puzzled, which keeps this branch from surfacing it early.
    if (!is_dig || !is_norm_end || global_position().x >= digger_target_pos_x)
        return;
    // Only this path turns it round; the other callers of dig_end leave its facing alone.
    update_direction_x_root(-1);
    dig_end();
}

void Zombie018Digger::dig_end() {
    if (!is_dig)
        return;
    // With is_dig false and is_up_end still false, walk_clip() returns "rise", which is what
    // play_walk_or_eat below relies on. It also makes later calls return at once.
    is_dig = false;
    set_curr_be_attack_status(kIsNorm);
    if (MoveComponent* move = move_component())
        move->update_move_mode(MoveComponent::E_MoveMode::Ground);
    zombie_up_from_ground(kRiseSeconds);
    play_walk_or_eat();
    show_underground(false);
}

void Zombie018Digger::dig_up_end() {
    if (is_up_end)
        return;
    // Set before play_walk_or_eat, or the clip getters would still answer "rise".
    is_up_end = true;
    if (AttackComponentBase* bite = attack_component())
        bite->enable_component(Reason::DownGround);
    play_walk_or_eat();
}

void Zombie018Digger::loss_iron_item() {
    Zombie001Norm::loss_iron_item();
    // Burnt, it no longer holds the pickaxe.
    if (auto* charred = get_node_as<CharredComponentZombieNorm>("%CharredComponent"))
        charred->anim_lib_name = std::string(kCharredWithoutPickaxe);
    if (!is_dig)
        return;
    // Raised before the signal, so a listener that asks can_trigger_mower() during the emit gets
    // true.
    is_can_trigger_mower = true;
    signal_can_trigger_mower.emit();
    if (MoveComponent* move = move_component())
        move->update_move_mode(MoveComponent::E_MoveMode::Ground);
    is_norm_end = false;
    run(puzzled_then_surface());
}

Task Zombie018Digger::puzzled_then_surface() {
    if (auto* mark = get_node_as<CanvasItem>(kQuestionMark))
        mark->set_visible(true);
    co_await wait(kPuzzledSeconds);
    if (auto* mark = get_node_as<CanvasItem>(kQuestionMark))
        mark->set_visible(false);
    // If it died during the wait, dig_end has already run through the death signal and this call
    // returns at its guard.
    dig_end();
}

}  // namespace lk::game
