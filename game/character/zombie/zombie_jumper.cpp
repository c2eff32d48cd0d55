/*
 * Gives a zombie its jump by tying a JumpComponent to the walk and the bite of its base. The
 * component and its areas are built from the kind's numbers; at ready time its signals are
 * connected and the bite's detector is held off. The component then drives the zombie through
 * jump_start, jump_end and jump_end_end. Holds are set by factor, so each release has to name the
 * factor that was used to hold.
 */
#include "game/character/zombie/zombie_jumper.h"

#include <memory>

#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "game/battle_seams/collision_layers.h"
#include "game/character/character_scene_builder.h"
#include "game/character/components/attack_component_base.h"
#include "game/character/components/detect_component.h"
#include "game/character/components/jump_component.h"
#include "game/character/components/move_component.h"
#include "game/character/family_numbers.h"

namespace lk::game {

namespace {

using Factor = ComponentNormBase::E_IsEnableFactor;

// An area of the jump component that only watches: it is never seen itself.
void add_area(JumpComponent& jump, Node& root, const char* name, Vector2 at, Vector2 size, uint32_t mask) {
    // With no layer and monitorable off, other areas don't find this one; the mask alone decides
    // what it notices.
    auto area = std::make_unique<Area2D>(name);
    area->set_collision_layer(0);
    area->set_collision_mask(mask);
    area->set_monitorable(false);
    area->set_position(at);
    area->add_child(std::make_unique<CollisionShape2D>(Shape2D::rectangle(size)));
    Area2D* added = CharacterSceneBuilder::add_owned(jump, std::move(area), root);
    // The shape went in before the area had a place under root, so its owner is set separately,
    // once root is its ancestor.
    added->child(0)->set_owner(&root);
}

}  // namespace

// The sound is kept as a view until add_kind_components reads it, so the text passed in has to
// live at least that long. Both flags stay true until jump_end_end clears them.
ZombieJumper::ZombieJumper(ZombieType kind, std::string_view default_jump_sfx)
    : Zombie001Norm(kind), default_jump_sfx_(default_jump_sfx) {
    is_trigger_squash_pos_judge = true;
    is_trigger_tall_nut_stop_jump = true;
}

JumpComponent* ZombieJumper::jump_component() const {
    // Looked up by name on first use and again if the weak reference has gone null. A failed
    // lookup isn't remembered, so a call made before the component exists does no harm to later
    // ones.
    if (!jump_component_.get())
        jump_component_ = get_node_as<JumpComponent>("JumpComponent");
    return jump_component_.get();
}

void ZombieJumper::add_kind_components(const CharacterKindEntry& entry) {
    Zombie001Norm::add_kind_components(entry);
    FamilyNumbers numbers(entry, "jump", name());
    auto jump = std::make_unique<JumpComponent>();
    jump->jump_x = numbers.real("jump_x", jump->jump_x, 0.0, 400.0);
    jump->jump_compensate_distance =
        numbers.real("jump_compensate_distance", jump->jump_compensate_distance, 0.0, 200.0);
    jump->jump_sfx = numbers.text("jump_sfx", std::string(default_jump_sfx_));
    const Vector2 area_at = numbers.pair("jump_area_position", {-30.0, -40.0}, -400.0, 400.0);
    const Vector2 area_size = numbers.pair("jump_area_size", {20.0, 60.0}, 1.0, 400.0);
    const Vector2 brain_at = numbers.pair("brain_area_position", {-30.0, -40.0}, -400.0, 400.0);
    const Vector2 brain_size = numbers.pair("brain_area_size", {20.0, 60.0}, 1.0, 400.0);
    // Stands after the last number is read; a new key should be read above this line.
    numbers.report_unknown();
    // The component joins the zombie first because the areas go under it. The move leaves jump
    // empty, so the code goes on with added.
    JumpComponent* added = CharacterSceneBuilder::add_owned(*this, std::move(jump), *this);
    add_area(*added, *this, JumpComponent::kJumpAreaName, area_at, area_size,
             collision_layers::kPlantDetection);
    add_area(*added, *this, JumpComponent::kBrainAreaName, brain_at, brain_size,
             collision_layers::kItemDetection);
}

void ZombieJumper::ready_norm_signal_connect() {
    Zombie001Norm::ready_norm_signal_connect();
    JumpComponent* jump = jump_component();
    if (!jump)
        return;
    // The lambdas call virtual methods, so a kind's override runs without connecting again.
    jump->signal_jump_start.connect(this, [this] { jump_start(); });
    jump->signal_jump_end.connect(this, [this] { jump_end(); });
    jump->signal_jump_end_end.connect(this, [this] { jump_end_end(); });
}

void ZombieJumper::ready_norm() {
    Zombie001Norm::ready_norm();
    set_detector_jump_hold(true);
}

void ZombieJumper::set_detector_jump_hold(bool hold) {
    AttackComponentBase* bite = attack_component();
    // The detector is reached through the bite; a zombie without either has nothing to hold.
    DetectComponent* detector = bite ? bite->detect_component() : nullptr;
    if (!detector)
        return;
    if (hold)
        detector->disable_component(Factor::Jump);
    else
        detector->enable_component(Factor::Jump);
}

void ZombieJumper::jump_be_stop(const Character000Base& plant) {
    if (JumpComponent* jump = jump_component())
        jump->jump_be_stop(plant);
}

void ZombieJumper::jump_start() {
    is_jumping = true;
    set_curr_be_attack_status(kIsJump);
    if (MoveComponent* move = move_component())
        move->update_move_factor(true, MoveComponent::E_MoveFactor::IsJump);
}

void ZombieJumper::jump_end() {
    // Only the animation flag and the component change here. The IsJump status and the hold on the
    // walk last until jump_end_end.
    is_jumping = false;
    if (JumpComponent* jump = jump_component())
        jump->disable_component(Factor::Jump);
}

void ZombieJumper::jump_end_end() {
    set_curr_be_attack_status(kIsNorm);
    is_trigger_squash_pos_judge = false;
    is_trigger_tall_nut_stop_jump = false;
    set_detector_jump_hold(false);
    if (MoveComponent* move = move_component())
        move->update_move_factor(false, MoveComponent::E_MoveFactor::IsJump);
}

}  // namespace lk::game
