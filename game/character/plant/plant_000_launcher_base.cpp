/*
 * Runs a cycle of aiming, firing and reloading on three shared flags and one repeating timer. A
 * click on a loaded plant activates the target mark, whose signal brings the point to
 * attack_start, and shoot_bullet later sends the shell to that stored point. The timer then plays
 * the charge clip, and charge_end sets is_bullet, which lets the next click through. Between clips
 * play_held_clip picks the pose from is_bullet alone.
 */
#include "game/character/plant/plant_000_launcher_base.h"

#include "engine/anim/animation_player.h"
#include "game/battle_seams/battle_context.h"
#include "game/bullet/bullet_016_cob_cannon.h"
#include "game/character/body_character.h"
#include "game/character/character_scene_builder.h"
#include "game/character/family_numbers.h"
#include "game/core/sound_manager.h"

namespace lk::game {

Plant000LauncherBase::Plant000LauncherBase(std::string name, PlantType plant_type, BulletType shell)
    : Plant000Base(std::move(name), plant_type), shell_(shell) {
    // Clips reach these methods by name, so the strings must stay equal to the method keys in the
    // animation data.
    register_method("shoot_bullet", [this] { shoot_bullet(); });
    register_method("charge_end", [this] { charge_end(); });
}

CobCannonTarget* Plant000LauncherBase::cob_cannon_target() const {
    return get_node_as<CobCannonTarget>("CobCannonTarget");
}

BaseButton* Plant000LauncherBase::click_area() const {
    return get_node_as<BaseButton>("Body/Area2DMouse");
}

void Plant000LauncherBase::add_kind_components(const CharacterKindEntry& entry) {
    Plant000Base::add_kind_components(entry);
    FamilyNumbers numbers(entry, "launcher", name());
    charge_cd = numbers.real("charge_cd", charge_cd, 0.1, 1000.0);
    const Vector2 at = numbers.pair("click_position", {-40.0, -90.0}, -1000.0, 1000.0);
    const Vector2 size = numbers.pair("click_size", {80.0, 90.0}, 1.0, 1000.0);
    numbers.report_unknown();
    CharacterSceneBuilder::add_owned(*this, std::make_unique<CobCannonTarget>(), *this);
    if (BodyCharacter* b = body()) {
        auto button = std::make_unique<BaseButton>("Area2DMouse");
        button->set_position(at);
        button->set_size(size);
        // Hidden until ready_norm shows it, so a plant that is not started for battle offers no
        // click area.
        button->set_visible(false);
        // Above the lawn's cell buttons, which it covers.
        button->set_z_index(1);
        CharacterSceneBuilder::add_owned(*b, std::move(button), *this);
    }
}

void Plant000LauncherBase::ready_norm_signal_connect() {
    Plant000Base::ready_norm_signal_connect();
    if (CobCannonTarget* target = cob_cannon_target())
        target->signal_cannon_fire.connect(this, [this](Vector2 at) { attack_start(at); });
}

void Plant000LauncherBase::ready_norm() {
    Plant000Base::ready_norm();
    // The plant starts loaded, so the countdown is first started by attack_start and not here.
    auto* timer = make_child<Timer>("ChargeTimer");
    timer->set_one_shot(false);
    timer->timeout.connect(this, [this] {
        is_charge = true;
        play_clip(kCharge);
    });
    charge_timer_ = WeakRef<Timer>(timer);
    if (BaseButton* button = click_area()) {
        button->set_visible(true);
        button->button_down.connect(this, [this] { _on_click_area_pressed(); });
    }
    if (auto* player = get_node_as<AnimationPlayer>("AnimationPlayer")) {
        player->animation_finished.connect(this, [this](const std::string&) {
            if (!is_death)
                play_held_clip();
        });
    }
}

void Plant000LauncherBase::_on_click_area_pressed() {
    CobCannonTarget* target = cob_cannon_target();
    // is_bullet is false from the shot until charge_end, and is_attack is true until the shell
    // leaves. The last test keeps a second click from activating a mark that already follows the
    // pointer.
    if (is_bullet && !is_attack && target && !target->is_active())
        target->activate_it();
}

void Plant000LauncherBase::attack_start(Vector2 target_global_pos) {
    attack_target_global_pos = target_global_pos;
    // The flags are set before play_clip, because without a "shoot" clip it calls shoot_bullet at
    // once, which clears is_attack. Set afterwards, is_attack would stay true and block later
    // clicks.
    is_bullet = false;
    is_attack = true;
    is_charge = false;
    if (Timer* timer = charge_timer_.get())
        timer->start(charge_period());
    play_clip(kShoot);
}

void Plant000LauncherBase::shoot_bullet() {
    // Cleared before the early returns, so a launch that finds no battle or no fitting shell does
    // not leave the plant stuck in its attack.
    is_attack = false;
    const BattleContext* battle = BattleContext::running();
    Node* container = battle ? static_cast<Node*>(battle->bullets) : nullptr;
    if (!container)
        return;
    std::unique_ptr<Node> made = BulletRegistry().get_bullet_scenes(shell_).instantiate();
    auto* shell = dynamic_cast<Bullet016CobCannon*>(made.get());
    if (!shell)
        return;
    // The target is given before the shell enters the tree. The global position is set after
    // add_child, when the parent's transform counts. The raw pointer outlives the move because the
    // container now owns the node.
    shell->init_cannon(attack_target_global_pos);
    container->add_child(std::move(made));
    const auto* marker = dynamic_cast<const Node2D*>(find_child("Marker2DBullet"));
    shell->set_global_position(marker ? marker->global_position() : global_position());
    if (SoundManager* sound = SoundManager::singleton())
        sound->play_character_SFX("coblaunch");
}

void Plant000LauncherBase::charge_end() {
    is_bullet = true;
}

void Plant000LauncherBase::play_clip(std::string_view clip) {
    auto* player = get_node_as<AnimationPlayer>("AnimationPlayer");
    if (player && player->has_animation(clip)) {
        player->play(clip, 0.0);
        return;
    }
    // A missing clip has no key to fire, so its step runs here; a missing clip of another name
    // does nothing.
    if (clip == kShoot)
        shoot_bullet();
    else if (clip == kCharge)
        charge_end();
}

void Plant000LauncherBase::play_held_clip() {
    auto* player = get_node_as<AnimationPlayer>("AnimationPlayer");
    // After "shoot" the plant is unloaded and gets "idle_empty"; after a "charge" clip whose key
    // has fired it gets "idle".
    const std::string_view held = is_bullet ? kIdle : kIdleEmpty;
    if (player && player->has_animation(held) && player->current_animation() != held)
        player->play(held);
}

}  // namespace lk::game
