/*
 * Takes iron from a zombie or a ladder in reach, shows a flying copy of it and then cools down.
 * Both an area entry and a sweep over existing overlaps lead to _on_area_entered, which checks the
 * state and the target before pull does the work. is_attack_cd_ links the two ends: pull sets it
 * and starts the one-shot timer, and the timeout clears it, frees the held copy and sweeps the
 * reach again. make_reach has to be called for there to be a reach at all; without it the sweeps
 * return at once.
 */
#include "game/character/components/magnet_component.h"

#include "engine/physics/collision_shape_2d.h"
#include "engine/tween/tween.h"
#include "game/battle_seams/collision_layers.h"
#include "game/battle_seams/lawn_ladder.h"
#include "game/character/components/iron_node.h"
#include "game/character/zombie/zombie_000_base.h"
#include "game/core/sound_manager.h"

namespace lk::game {

MagnetComponent::MagnetComponent(std::string name)
    : ComponentNormBase(std::move(name)), attack_cd_timer_(make_child<SpeedScaledTimer>("AttackCdTimer")) {
    attack_cd_timer_->set_one_shot(true);
    attack_cd_timer_->timeout.connect(this, [this] { _on_attack_cd_timer_timeout(); });
}

Area2D& MagnetComponent::make_reach(Vector2 at, Vector2 size) {
    auto area = std::make_unique<Area2D>("Area2DMagnet");
    area->set_position(at);
    // With no layer and monitorable off, the reach detects others but is not itself detected.
    area->set_collision_layer(0);
    area->set_collision_mask(collision_layers::kZombieHurt | collision_layers::kLadder);
    area->set_monitorable(false);
    area->add_child(std::make_unique<CollisionShape2D>(Shape2D::rectangle(size)));
    Area2D* added = add_child(std::move(area));
    added->area_entered.connect(this, [this](Area2D* other) { _on_area_entered(other); });
    reach_ = added;
    return *added;
}

void MagnetComponent::_ready() {
    ComponentNormBase::_ready();
    // attack_cd can be changed after construction, so the timer takes its base time here and not
    // in the constructor.
    attack_cd_timer_->set_base_time(attack_cd);
}

void MagnetComponent::enable_component(E_IsEnableFactor factor) {
    ComponentNormBase::enable_component(factor);
    if (is_enabling())
        look_at_overlaps();
}

void MagnetComponent::owner_update_speed(double speed_product) {
    attack_cd_timer_->owner_update_speed(speed_product);
}

bool MagnetComponent::has_iron(const Area2D& area) {
    if (const auto* zombie = area.owner_object_as<Zombie000Base>())
        return !zombie->is_death && zombie->iron_type != Zombie000Base::IronType::Null;
    return area.owner_object_as<LawnLadder>() != nullptr;
}

void MagnetComponent::_on_area_entered(Area2D* area) {
    if (!is_enabling() || is_attack_cd_ || !area || !has_iron(*area))
        return;
    if (auto* zombie = area->owner_object_as<Zombie000Base>()) {
        // The zombie loses its iron after a successful pull; a missing node or an iron already
        // taken leaves it unchanged and starts no cool-down.
        if (pull(zombie->get_node_as<IronNode>("IronNode")))
            zombie->be_magnet_iron();
    } else if (auto* ladder = area->owner_object_as<LawnLadder>()) {
        if (pull(&ladder->iron_node()))
            ladder->ladder_death();
    }
}

bool MagnetComponent::pull(IronNode* iron) {
    if (!iron || iron->is_be_magnet)
        return false;
    iron->is_be_magnet = true;
    if (SoundManager* sound = SoundManager::singleton())
        sound->play_character_SFX("magnetshroom");
    // Set before the signal, so a listener that causes another overlap check cannot start a second
    // pull.
    is_attack_cd_ = true;
    signal_attack_start.emit();
    // The copy is made before the iron is hidden and before the caller removes it from its owner,
    // so it shows the iron as it was.
    std::unique_ptr<Sprite2D> copy = iron->make_pulled_copy();
    iron->preprocessing_be_magnet();
    if (Node2D* container = curr_iron_container.get(); container && copy) {
        // While the copy has no parent, its position is the global place. Under the container the
        // same numbers would be relative, so they are saved and set again as global; the tween
        // then runs to local zero, the container's origin.
        const Vector2 from = copy->position();
        Sprite2D* held = container->add_child(std::move(copy));
        held->set_global_position(from);
        held->set_visible(true);
        curr_iron_ = held;
        if (Ref<Tween> fly = create_tween(held))
            fly->tween_property(held, &Node2D::position, &Node2D::set_position, Vector2{}, kFlySeconds)
                ->set_trans(TransitionType::Linear);
    }
    // The cool-down runs even when there was no container or no picture to fly.
    attack_cd_timer_->start_work(attack_cd);
    return true;
}

void MagnetComponent::look_at_overlaps() {
    const Area2D* reach = reach_.get();
    if (!reach)
        return;
    // A pull may free what the list names, so walk a copy kept alive by weak references.
    std::vector<WeakRef<Area2D>> in_reach;
    for (Area2D* area : reach->get_overlapping_areas())
        in_reach.emplace_back(area);
    for (const auto& ref : in_reach) {
        // A successful pull sets the cool-down, so one sweep takes at most one iron.
        if (is_attack_cd_ || !is_enabling())
            return;
        _on_area_entered(ref.get());
    }
}

void MagnetComponent::_on_attack_cd_timer_timeout() {
    signal_attack_cd_end.emit();
    // This has to precede the sweep below, which would otherwise return at its first area.
    // Listeners of the signal above still see the cool-down as active.
    is_attack_cd_ = false;
    if (Node2D* held = curr_iron_.get())
        held->queue_free();
    curr_iron_ = nullptr;
    look_at_overlaps();
}

}  // namespace lk::game
