/*
 * Turns overlap signals and one timer into the cleaner's speed and water state. The probe's
 * signals pass through _on_area_entered, where a zombie goes on to the inherited lane handling and
 * the pool leads to start_swim, and through _on_area_exited, which leads to end_swim. A swallow
 * lowers move_speed and starts suck_timer_, whose timeout calls suck_end to bring back the speed
 * saved in _ready.
 */
#include "game/main_game_item/lawn_mover/pool_cleaner.h"

#include "engine/core/log.h"
#include "engine/physics/collision_shape_2d.h"
#include "game/battle_seams/collision_layers.h"
#include "game/character/zombie/zombie_000_base.h"
#include "game/core/scene_registry.h"

namespace lk::game {

PoolCleaner::PoolCleaner() : LawnMover("PoolCleaner", "pool_cleaner.svg") {
    water_probe_ = make_child<Area2D>("WaterProbe");
    water_probe_->set_collision_layer(0);
    water_probe_->set_collision_mask(collision_layers::kPoolArea);
    water_probe_->set_monitorable(false);
    water_probe_->make_child<CollisionShape2D>(Shape2D::rectangle({4.0, 4.0}))->set_position({0.0, -4.0});
    water_probe_->area_entered.connect(this, [this](Area2D* entered) { _on_area_entered(entered); });
    water_probe_->area_exited.connect(this, [this](Area2D* left) { _on_area_exited(left); });
    suck_timer_ = make_child<Timer>("SuckTimer");
    suck_timer_->set_one_shot(true);
    suck_timer_->set_wait_time(kSuckSeconds);
    suck_timer_->timeout.connect(this, [this] { suck_end(); });
}

void PoolCleaner::_ready() {
    LawnMover::_ready();
    // Every slowdown is reckoned from this saved speed, not from the current one: 100 becomes 25,
    // and a second swallow during the first gives 25 again, not 6.25.
    ori_move_speed_ = move_speed;
}

bool PoolCleaner::is_lane_zombie(const Zombie000Base& zombie) const {
    return zombie.lane == lane;
}

bool PoolCleaner::is_pool_area(const Area2D& area) {
    const Object* owner = area.owner_object();
    const auto* node = dynamic_cast<const Node*>(owner);
    return node && node->name() == "Pool";
}

void PoolCleaner::_on_area_entered(Area2D* area) {
    if (auto* zombie = area->owner_object_as<Zombie000Base>()) {
        if (is_lane_zombie(*zombie))
            _on_lane_zombie_enter(*zombie);
        return;
    }
    if (is_pool_area(*area)) {
        print_line("小推车碰撞到泳池");
        start_swim();
    }
}

void PoolCleaner::_on_area_exited(Area2D* area) {
    if (!area || !area->owner_object())
        return;
    if (is_pool_area(*area)) {
        print_line("小推车碰离开泳池");
        end_swim();
    }
}

void PoolCleaner::_start_mower() {
    set_off("PoolCleaner_land", "pool_cleaner");
    _mower_run_all_zombie_on_start();
}

void PoolCleaner::_mower_run_one_zombie(Zombie000Base& zombie) {
    zombie.character_death_disappear();
    move_speed = ori_move_speed_ * kSuckSpeedFactor;
    is_zombie_ = true;
    suck_timer_->start();
}

void PoolCleaner::suck_end() {
    move_speed = ori_move_speed_;
    is_zombie_ = false;
}

void PoolCleaner::splash_here() {
    Node* parent = this->parent();
    std::unique_ptr<Node> node = SceneRegistry::SPLASH.instantiate();
    auto* splash = dynamic_cast<Node2D*>(node.get());
    // Both are tested before the node is handed over; on this return the unique_ptr still owns the
    // splash and frees it.
    if (!parent || !splash)
        return;
    const Vector2 at = global_position();
    parent->add_child(std::move(node));
    splash->set_global_position(at);
}

void PoolCleaner::start_swim() {
    splash_here();
    is_water_ = true;
}

void PoolCleaner::end_swim() {
    // The splash is added after the exit notice has been dealt with, while is_water_ changes at
    // once.
    call_deferred([this] { splash_here(); });
    is_water_ = false;
}

}  // namespace lk::game
