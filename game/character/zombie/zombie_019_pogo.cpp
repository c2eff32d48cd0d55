/*
 * Drives a bouncing zombie until it loses its stick. The clip calls pogo_start at each bounce,
 * which picks speed and height from what the detector sees and starts a fresh tween on the body;
 * between those calls the detector's signal can halt the advance through pogo_ray_enemy. Death, a
 * tall-nut stop and the zombie-mode limit all end in loss_iron_item, which works once, guarded by
 * is_pogo, and puts body, speed and bite back for walking.
 */
#include "game/character/zombie/zombie_019_pogo.h"

#include <memory>

#include "engine/physics/collision_shape_2d.h"
#include "game/character/body_character.h"
#include "game/character/character_kind_classes.h"
#include "game/character/character_scene_builder.h"
#include "game/character/components/attack_component_base.h"
#include "game/character/components/detect_component_zombie.h"
#include "game/character/components/hp_component_zombie.h"
#include "game/character/components/move_component.h"
#include "game/character/family_numbers.h"
#include "game/core/sound_manager.h"

namespace lk::game {

const ZombieKindClass<Zombie019Pogo> kZombie019PogoClass{ZombieType::Z019Pogo};

using Reason = ComponentNormBase::E_IsEnableFactor;

Zombie019Pogo::Zombie019Pogo() : Zombie001Norm(ZombieType::Z019Pogo) {
    set_name("Zombie019Pogo");
    register_method("pogo_start", [this](const VariantList&) {
        pogo_start();
        return Variant();
    });
}

DetectComponent* Zombie019Pogo::pogo_detector() const {
    return get_node_as<DetectComponent>(kDetectorName);
}

void Zombie019Pogo::add_kind_components(const CharacterKindEntry& entry) {
    Zombie001Norm::add_kind_components(entry);
    // Both pairs are read with a default and a range: with no "ray_size" in the entry the box is
    // 16 by 40, and its lower bound of 1 keeps it from being empty.
    FamilyNumbers numbers(entry, "pogo", name());
    const Vector2 at = numbers.pair("ray_position", {-12.0, -40.0}, -400.0, 400.0);
    const Vector2 size = numbers.pair("ray_size", {16.0, 40.0}, 1.0, 800.0);
    numbers.report_unknown();
    auto looking = std::make_unique<DetectComponentZombie>(std::string(kDetectorName));
    looking->can_attack_plant_status = entry.can_attack_plant_status;
    looking->can_attack_zombie_status = entry.can_attack_zombie_status;
    // add_owned takes over the unique_ptr, so from here on the returned raw pointer is the one to
    // use.
    DetectComponentZombie* detector = CharacterSceneBuilder::add_owned(*this, std::move(looking), *this);
    auto ray = std::make_unique<Area2D>("Ray");
    ray->set_position(at);
    // The box only looks: on no layer and not monitorable, it is not there for other areas to
    // detect.
    ray->set_collision_layer(0);
    ray->set_monitorable(false);
    ray->make_child<CollisionShape2D>(Shape2D::rectangle(size));
    Area2D* added = CharacterSceneBuilder::add_owned(*detector, std::move(ray), *this);
    // The shape was made through make_child rather than add_owned, so its owner is set by hand;
    // child 0 is that shape.
    added->child(0)->set_owner(this);
}

void Zombie019Pogo::ready_norm_signal_connect() {
    Zombie001Norm::ready_norm_signal_connect();
    if (HpComponentZombie* hp = zombie_hp())
        hp->signal_hp_component_death.connect(this, [this] { loss_iron_item(); });
    // The product is stored for bounces still to come and also applied to the running tween, so a
    // slow takes hold in mid-air instead of at the next hop.
    signal_update_speed.connect(this, [this](double product) {
        pogo_speed_scale = product;
        if (Tween* running = bounce_.get())
            running->set_speed_scale(product);
    });
    if (DetectComponent* detector = pogo_detector())
        detector->signal_can_attack.connect(this, [this] { pogo_ray_enemy(); });
}

void Zombie019Pogo::ready_norm() {
    Zombie001Norm::ready_norm();
    time_pogo_once = time_pogo_once_default;
    pogo_y = pogo_y_defalut;
    is_trigger_tall_nut_stop_jump = true;
    // loss_iron_item gives the bite back under this same reason.
    if (AttackComponentBase* bite = attack_component())
        bite->disable_component(Reason::Character);
    if (is_zombie_mode)
        set_physics_process(true);
}

void Zombie019Pogo::_physics_process(double delta) {
    Zombie001Norm::_physics_process(delta);
    if (is_zombie_mode && is_pogo && global_position().x < eat_brain_glo_pos_x_in_zombie_mode)
        loss_iron_item();
}

Character000Base* Zombie019Pogo::plant_ahead() const {
    const DetectComponent* detector = pogo_detector();
    Character000Base* target = detector ? detector->enemy_can_be_attacked() : nullptr;
    // Ahead means a smaller x: standing at 400, a target at 380 counts, while one at 400 or 410
    // gives null.
    return target && target->global_position().x < global_position().x ? target : nullptr;
}

void Zombie019Pogo::set_move_speed(double multiplier) {
    if (MoveComponent* move = move_component())
        move->update_only_move_speed(multiplier);
}

void Zombie019Pogo::pogo_ray_enemy() {
    // Stops the advance as soon as a plant comes into view, without waiting for the next bounce. A
    // big bounce is exempt, or it would halt over the plant it is crossing.
    if (is_pogo && !is_big_pogo && plant_ahead())
        set_move_speed(0.0);
}

void Zombie019Pogo::pogo_start() {
    if (!is_pogo || is_death)
        return;
    // Each bounce first undoes the last big one, so the double height and the extra speed last for
    // a single clip.
    is_big_pogo = false;
    pogo_y = pogo_y_defalut;
    if (plant_ahead()) {
        // Two bounces at a plant: the first raises the count to 1 and stays in place at speed 0;
        // the second reaches 2, resets the count and goes big, with speed 4 and a height of 30 * 2
        // = 60.
        if (++pogo_time_on_plant >= kBouncesOnPlant) {
            pogo_time_on_plant = 0;
            if (is_jump_stop) {
                loss_iron_item();
                return;
            }
            is_big_pogo = true;
            set_move_speed(kBigBounceSpeed);
            pogo_y = pogo_y_defalut * 2.0;
        } else {
            set_move_speed(0.0);
        }
    } else {
        set_move_speed(1.0);
    }
    // The old tween must go first, or two of them would set the same position.
    if (Tween* running = bounce_.get())
        running->kill();
    if (SoundManager* sound = SoundManager::singleton())
        sound->play_character_SFX("pogo_zombie");
    BodyCharacter* b = body();
    // Only this inner node hops. The zombie's own position, which the x checks read, and the
    // detector attached to it are not lifted.
    auto* correct = b ? b->get_node_as<Node2D>("BodyCorrect") : nullptr;
    if (!correct)
        return;
    bounce_ = create_tween(correct);
    if (Tween* hop = bounce_.get()) {
        // The rest height is 0, not the current y, so a bounce cut off in mid-air still lands on
        // the ground. By default 0.7 s splits into 0.28 s up and 0.42 s down.
        const Vector2 rest{correct->position().x, 0.0};
        hop->set_speed_scale(pogo_speed_scale);
        hop->tween_property(correct, &Node2D::position, &Node2D::set_position, rest - Vector2{0.0, pogo_y},
                            time_pogo_once * 0.4)
            ->set_trans(TransitionType::Quad)
            ->set_ease(EaseType::Out);
        hop->tween_property(correct, &Node2D::position, &Node2D::set_position, rest, time_pogo_once * 0.6)
            ->set_trans(TransitionType::Quad)
            ->set_ease(EaseType::In);
    }
}

void Zombie019Pogo::jump_be_stop(const Character000Base& /*plant*/) {
    is_jump_stop = true;
}

void Zombie019Pogo::loss_iron_item() {
    if (!is_pogo)
        return;
    Zombie001Norm::loss_iron_item();
    // Cleared before play_walk_or_eat, so that walk_clip() answers with the ordinary walk.
    is_pogo = false;
    is_big_pogo = false;
    is_trigger_tall_nut_stop_jump = false;
    if (Tween* running = bounce_.get())
        running->kill();
    // Killing the tween leaves the body at whatever height it had reached, so y is put back to 0
    // here.
    if (BodyCharacter* b = body()) {
        if (auto* correct = b->get_node_as<Node2D>("BodyCorrect"))
            correct->set_position({correct->position().x, 0.0});
    }
    // The last bounce may have left the multiplier at 0 or 4.
    set_move_speed(1.0);
    if (MoveComponent* move = move_component())
        move->update_move_mode(MoveComponent::E_MoveMode::Ground);
    if (AttackComponentBase* bite = attack_component())
        bite->enable_component(Reason::Character);
    play_walk_or_eat();
}

}  // namespace lk::game
