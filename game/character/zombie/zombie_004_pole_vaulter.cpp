#include "game/character/zombie/zombie_004_pole_vaulter.h"

#include <memory>

#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "game/character/character_kind_classes.h"
#include "game/character/character_scene_builder.h"
#include "game/character/collision_layers.h"
#include "game/character/components/attack_component_base.h"
#include "game/character/components/detect_component.h"
#include "game/character/components/jump_component.h"
#include "game/character/components/move_component.h"
#include "game/character/family_numbers.h"

namespace lk::game {

const ZombieKindClass<Zombie004PoleVaulter> kZombie004PoleVaulterClass{ZombieType::Z004PoleVaulter};

namespace {

using Factor = ComponentNormBase::E_IsEnableFactor;

// An area of the jump component that only watches: it is never seen itself.
void add_area(JumpComponent& jump, Node& root, const char* name, Vector2 at, Vector2 size, uint32_t mask) {
    auto area = std::make_unique<Area2D>(name);
    area->set_collision_layer(0);
    area->set_collision_mask(mask);
    area->set_monitorable(false);
    area->set_position(at);
    area->add_child(std::make_unique<CollisionShape2D>(Shape2D::rectangle(size)));
    Area2D* added = CharacterSceneBuilder::add_owned(jump, std::move(area), root);
    added->child(0)->set_owner(&root);
}

}  // namespace

Zombie004PoleVaulter::Zombie004PoleVaulter() : Zombie001Norm(ZombieType::Z004PoleVaulter) {
    set_name("Zombie004PoleVaulter");
    is_trigger_squash_pos_judge = true;
    is_trigger_tall_nut_stop_jump = true;
}

JumpComponent* Zombie004PoleVaulter::jump_component() const {
    if (!jump_component_.get())
        jump_component_ = get_node_as<JumpComponent>("JumpComponent");
    return jump_component_.get();
}

void Zombie004PoleVaulter::add_kind_components(const CharacterKindEntry& entry) {
    Zombie001Norm::add_kind_components(entry);
    FamilyNumbers numbers(entry, "jump", name());
    auto jump = std::make_unique<JumpComponent>();
    jump->jump_x = numbers.real("jump_x", jump->jump_x, 0.0, 400.0);
    jump->jump_compensate_distance =
        numbers.real("jump_compensate_distance", jump->jump_compensate_distance, 0.0, 200.0);
    jump->jump_sfx = numbers.text("jump_sfx", "Polevault");
    const Vector2 area_at = numbers.pair("jump_area_position", {-30.0, -40.0}, -400.0, 400.0);
    const Vector2 area_size = numbers.pair("jump_area_size", {20.0, 60.0}, 1.0, 400.0);
    const Vector2 brain_at = numbers.pair("brain_area_position", {-30.0, -40.0}, -400.0, 400.0);
    const Vector2 brain_size = numbers.pair("brain_area_size", {20.0, 60.0}, 1.0, 400.0);
    numbers.report_unknown();
    JumpComponent* added = CharacterSceneBuilder::add_owned(*this, std::move(jump), *this);
    add_area(*added, *this, JumpComponent::kJumpAreaName, area_at, area_size,
             collision_layers::kPlantDetection);
    add_area(*added, *this, JumpComponent::kBrainAreaName, brain_at, brain_size,
             collision_layers::kItemDetection);
}

void Zombie004PoleVaulter::ready_norm_signal_connect() {
    Zombie001Norm::ready_norm_signal_connect();
    JumpComponent* jump = jump_component();
    if (!jump)
        return;
    jump->signal_jump_start.connect(this, [this] { jump_start(); });
    jump->signal_jump_end.connect(this, [this] { jump_end(); });
    jump->signal_jump_end_end.connect(this, [this] { jump_end_end(); });
    jump->signal_detect_brain.connect(this, [this] { _on_jump_detect_brain(); });
}

void Zombie004PoleVaulter::ready_norm() {
    Zombie001Norm::ready_norm();
    set_detector_jump_hold(true);
}

void Zombie004PoleVaulter::set_detector_jump_hold(bool hold) {
    AttackComponentBase* bite = attack_component();
    DetectComponent* detector = bite ? bite->detect_component() : nullptr;
    if (!detector)
        return;
    if (hold)
        detector->disable_component(Factor::Jump);
    else
        detector->enable_component(Factor::Jump);
}

void Zombie004PoleVaulter::jump_be_stop(const Character000Base& plant) {
    if (JumpComponent* jump = jump_component())
        jump->jump_be_stop(plant);
}

void Zombie004PoleVaulter::jump_start() {
    is_jumping = true;
    set_curr_be_attack_status(kIsJump);
    if (MoveComponent* move = move_component())
        move->update_move_factor(true, MoveComponent::E_MoveFactor::IsJump);
    if (AnimationPlayer* clips = player(); clips && !is_death && clips->current_animation() != kVault)
        clips->play(std::string(kVault));
}

void Zombie004PoleVaulter::jump_end() {
    is_jumping = false;
    if (JumpComponent* jump = jump_component())
        jump->disable_component(Factor::Jump);
}

void Zombie004PoleVaulter::jump_end_end() {
    has_vaulted_ = true;
    set_curr_be_attack_status(kIsNorm);
    is_trigger_squash_pos_judge = false;
    is_trigger_tall_nut_stop_jump = false;
    set_detector_jump_hold(false);
    if (MoveComponent* move = move_component())
        move->update_move_factor(false, MoveComponent::E_MoveFactor::IsJump);
    play_walk_or_eat();
}

void Zombie004PoleVaulter::_on_jump_detect_brain() {
    is_detect_brain = true;
    set_detector_jump_hold(false);
}

std::string Zombie004PoleVaulter::walk_clip() const {
    return has_vaulted_ ? Zombie001Norm::walk_clip() : std::string(kRun);
}

void Zombie004PoleVaulter::on_clip_finished(std::string_view name) {
    // The vault's last pose holds until the landing has moved the zombie.
    if (name != kVault)
        Zombie001Norm::on_clip_finished(name);
}

}  // namespace lk::game
