/*
 * Carries a mower from rest to its one run. Hurt boxes entering the area pass the lane and hit
 * point checks, and then either set off an idle mower through start_trigger_filter or are run over
 * by a moving one. is_moving_ is the switch between the two, and set_off turns it on. From then on
 * _physics_process drives the node, along a slope if one has been handed over, until it leaves the
 * grown screen and frees itself.
 */
#include "game/main_game_item/lawn_mover/lawn_mover.h"

#include <algorithm>
#include <vector>

#include "engine/physics/collision_shape_2d.h"
#include "engine/render/letterbox.h"
#include "game/battle_seams/collision_layers.h"
#include "game/character/components/hp_component.h"
#include "game/character/zombie/zombie_000_base.h"
#include "game/core/sound_manager.h"

namespace lk::game {

namespace {

constexpr double kRattleHeight = 1.5;
constexpr double kRattleSeconds = 0.05;

}  // namespace

LawnMover::LawnMover(std::string name, std::string_view picture) : Node2D(std::move(name)) {
    body_ = make_child<Sprite2D>("Body");
    body_->set_texture(std::string(kPictureFolder) + std::string(picture));
    // Its wheels stand on the lane's ground line, the node's origin.
    body_->set_offset({0.0, -kBodyHeight / 2.0});
    area_ = make_child<Area2D>("Area2D");
    // On the mowers' layer, where the roof's slopes find it.
    area_->set_collision_layer(collision_layers::kLawnMover);
    area_->set_collision_mask(collision_layers::kZombieHurt);
    area_->set_owner_object(this);
    area_->set_position({0.0, -kAreaSize.y / 2.0});
    area_->make_child<CollisionShape2D>(Shape2D::rectangle(kAreaSize));
    area_->area_entered.connect(this, [this](Area2D* entered) { _on_area_entered(entered); });
}

void LawnMover::_ready() {
    Node2D::_ready();
    const Vector2 margin{kScreenMargin, kScreenMargin};
    // The margin is added on both sides: a canvas of 800 by 600 would give a rectangle from (-500,
    // -500) to (1300, 1100).
    screen_rect_ = Rect2{-margin, Vector2{double(kCanvasWidth), double(kCanvasHeight)} + margin * 2.0};
}

bool LawnMover::is_lane_zombie(const Zombie000Base& zombie) const {
    return zombie.lane == lane && zombie.get_zombie_type() != ZombieType::Z026Zombieboss;
}

void LawnMover::_on_area_entered(Area2D* area) {
    auto* zombie = area->owner_object_as<Zombie000Base>();
    if (!zombie || !is_lane_zombie(*zombie))
        return;
    const HpComponent* hp = zombie->hp_component();
    // A zombie without hit points neither starts the mower nor is run over on entering; the sweep
    // at the start does not ask for hit points.
    if (!hp || hp->curr_hp() <= 0)
        return;
    _on_lane_zombie_enter(*zombie);
}

void LawnMover::_on_lane_zombie_enter(Zombie000Base& zombie) {
    if (is_moving_)
        _mower_run_one_zombie(zombie);
    else
        start_trigger_filter(zombie);
}

// A zombie that may not trigger yet is remembered and its signal connected once, however often it
// enters the area. Several such zombies may signal, so the handler checks that the mower is still
// idle.
void LawnMover::start_trigger_filter(Zombie000Base& zombie) {
    if (!zombie.can_trigger_mower()) {
        if (std::ranges::none_of(waiting_for_, [&zombie](const auto& w) { return w.get() == &zombie; })) {
            waiting_for_.emplace_back(&zombie);
            zombie.signal_can_trigger_mower.connect(this, [this] {
                if (!is_moving_)
                    _start_mower();
            });
        }
        return;
    }
    if (!zombie.is_death)
        _start_mower();
}

void LawnMover::_start_mower() {
    // Has to come before the sweep: with is_moving_ already true, a zombie that enters meanwhile
    // is run over and does not start the mower a second time.
    set_off("LawnMower_normal", "lawnmower");
    _mower_run_all_zombie_on_start();
}

void LawnMover::set_off(std::string_view animation, std::string_view sound) {
    is_moving_ = true;
    set_physics_process(true);
    animation_ = std::string(animation);
    if (SoundManager* sounds = SoundManager::singleton())
        sounds->play_other_SFX(sound);
    rattle_ = create_tween(body_);
    // Without a tween only the rattle is missing; the mower is already moving.
    if (!rattle_)
        return;
    rattle_->set_loops(0);
    // Up 1.5 and back in 0.05 s each, so one rattle takes 0.1 s. Only the body's picture moves, so
    // the area stays level.
    rattle_->tween_property(body_, &Node2D::position, &Node2D::set_position, Vector2{0.0, -kRattleHeight},
                            kRattleSeconds);
    rattle_->tween_property(body_, &Node2D::position, &Node2D::set_position, Vector2{}, kRattleSeconds);
}

void LawnMover::_mower_run_all_zombie_on_start() {
    std::vector<Area2D*> overlapping;
    area_->intersect_areas(overlapping);
    // Gathered in full before the first is run over, and held weakly, because a zombie in the list
    // may be gone by its turn.
    std::vector<WeakRef<Zombie000Base>> zombies;
    for (Area2D* other : overlapping) {
        auto* zombie = other->owner_object_as<Zombie000Base>();
        if (zombie && is_lane_zombie(*zombie))
            zombies.emplace_back(zombie);
    }
    // Running one over may free others' boxes; each is looked up again.
    for (const WeakRef<Zombie000Base>& zombie : zombies) {
        if (Zombie000Base* live = zombie.get(); live && !live->is_queued_for_deletion())
            _mower_run_one_zombie(*live);
    }
}

void LawnMover::_mower_run_one_zombie(Zombie000Base& zombie) {
    // Asked again here, since a variant's is_lane_zombie may let the boss through.
    if (zombie.get_zombie_type() != ZombieType::Z026Zombieboss)
        zombie.be_mowered_run(*this);
}

void LawnMover::update_move_dir_y_correct(Vector2 direction) {
    if (follows_slope)
        move_dir_y_correct_slope_ = direction;
}

void LawnMover::_physics_process(double delta) {
    if (!is_moving_)
        return;
    const double step = move_speed * delta;
    const Vector2 d = move_dir_y_correct_slope_;
    // The speed along x stays the same on a slope and y follows from the direction. At speed 300
    // and a step of 1/60 s, x grows by 5; with direction (0.8, -0.6), y changes by 5 / 0.8 * -0.6
    // = -3.75, which is upwards. A zero direction means level ground and must not reach the
    // division.
    const double climb = d.x != 0.0 ? step / d.x * d.y : 0.0;
    set_position({position().x + step, position().y + climb});
    if (!screen_rect_.has_point(global_position()))
        queue_free();
}

}  // namespace lk::game
