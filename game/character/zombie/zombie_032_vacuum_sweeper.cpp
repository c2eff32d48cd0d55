/*
 * Drives the sweeper's cycle of waiting, looking and sweeping. add_kind_components() reads the
 * numbers and builds the detector and the sweep area; ready_norm() then starts the one-shot timer,
 * whose timeout runs sweep(). That coroutine waits for a target, turns sweeping on through
 * set_sweeping(), turns it off after a random time and starts the timer again. Death at either
 * check ends the cycle, as the timer is not restarted.
 */
#include "game/character/zombie/zombie_032_vacuum_sweeper.h"

#include "engine/physics/collision_shape_2d.h"
#include "game/character/character_kind_classes.h"
#include "game/character/character_kind_data.h"
#include "game/character/character_scene_builder.h"
#include "game/character/components/attack_component_base.h"
#include "game/character/components/detect_component_zombie.h"
#include "game/character/components/sweep_area.h"
#include "game/character/family_numbers.h"
#include "game/core/random_source.h"
#include "game/core/sound_manager.h"

namespace lk::game {

const ZombieKindClass<Zombie032VacuumSweeper> kZombie032VacuumSweeperClass{ZombieType::Z032VacuumSweeper};

namespace {

// Reads the vector as a range, x the lower end and y the upper, so {6, 8} gives a time between 6
// and 8 seconds. It draws from the global random source.
double draw(Vector2 range) {
    return RandomSource::global().randf_range(range.x, range.y);
}

// The offset goes on the area and not on the shape, which stays at the area's own origin.
Area2D* add_box(Area2D& area, Vector2 position, Vector2 size, Node& root) {
    area.set_position(position);
    CharacterSceneBuilder::add_owned(area, std::make_unique<CollisionShape2D>(Shape2D::rectangle(size)),
                                     root);
    return &area;
}

}  // namespace

Zombie032VacuumSweeper::Zombie032VacuumSweeper() : Zombie001Norm(ZombieType::Z032VacuumSweeper) {
    set_name("Zombie032VacuumSweeper");
    sweep_timer_ = make_child<Timer>("SweepTimer");
    // One-shot, because sweep() starts it again only when it is done: the next wait counts from
    // the end of a sweep, and sweeps do not overlap.
    sweep_timer_->set_one_shot(true);
}

// Looked up by name, so a renamed node gives null. sweep() then skips the wait for a target and
// sweeps as soon as the timer runs out.
DetectComponent* Zombie032VacuumSweeper::sweep_detector() const {
    return get_node_as<DetectComponent>("DetectComponent");
}

SweepArea* Zombie032VacuumSweeper::sweep_area() const {
    return get_node_as<SweepArea>("Area2DSweep");
}

void Zombie032VacuumSweeper::add_kind_components(const CharacterKindEntry& entry) {
    FamilyNumbers numbers(entry, "sweeper", "zombie kind 32");
    first_wait = numbers.range("first_wait", first_wait, 0.1, 1000.0);
    sweep_time = numbers.range("sweep_time", sweep_time, 0.1, 1000.0);
    next_wait = numbers.range("next_wait", next_wait, 0.1, 1000.0);
    const Vector2 detect_at = numbers.pair("detect_position", {-120.0, -50.0}, -2000.0, 2000.0);
    const Vector2 detect_size = numbers.pair("detect_size", {200.0, 40.0}, 1.0, 4000.0);
    const Vector2 sweep_at = numbers.pair("sweep_position", {-50.0, -40.0}, -2000.0, 2000.0);
    const Vector2 sweep_size = numbers.pair("sweep_size", {40.0, 60.0}, 1.0, 4000.0);
    numbers.report_unknown();

    auto looking = std::make_unique<DetectComponentZombie>();
    looking->can_attack_plant_status = entry.can_attack_plant_status;
    looking->can_attack_zombie_status = entry.can_attack_zombie_status;
    DetectComponentZombie* detector = CharacterSceneBuilder::add_owned(*this, std::move(looking), *this);
    auto ray = std::make_unique<Area2D>("Ray");
    // The box only looks for others: it sits on no collision layer and is not monitorable, so
    // other areas do not detect it.
    ray->set_collision_layer(0);
    ray->set_monitorable(false);
    add_box(*CharacterSceneBuilder::add_owned(*detector, std::move(ray), *this), detect_at, detect_size,
            *this);

    auto swallowing = std::make_unique<SweepArea>();
    // Starts switched off to match is_sweeping, which starts false. set_sweeping() changes both
    // together from then on.
    swallowing->set_monitoring(false);
    add_box(*CharacterSceneBuilder::add_owned(*this, std::move(swallowing), *this), sweep_at, sweep_size,
            *this);
}

void Zombie032VacuumSweeper::ready_norm() {
    Zombie001Norm::ready_norm();
    sweep_timer_->timeout.connect(this, [this] { run(sweep()); });
    sweep_timer_->start(draw(first_wait));
}

Task Zombie032VacuumSweeper::sweep() {
    DetectComponent* detector = sweep_detector();
    // Waits only when no target is in reach yet. Awaiting the signal with a target already there
    // could hold the sweep back until another one came.
    if (detector && !detector->enemy_can_be_attacked())
        co_await detector->signal_can_attack;
    // The wait for a target has no time limit, so the zombie may have died in the meantime.
    if (is_death)
        co_return;
    set_sweeping(true);
    if (SoundManager* sound = SoundManager::singleton())
        sound->play_other_SFX("machine");
    co_await wait(draw(sweep_time));
    if (is_death)
        co_return;
    set_sweeping(false);
    sweep_timer_->start(draw(next_wait));
}

// Keeps the flag, the eating, the sweep area and the clip in step. The flag changes first because
// walk_clip() reads it, and the clip is chosen last, when the attack factor is already up to date.
void Zombie032VacuumSweeper::set_sweeping(bool value) {
    is_sweeping = value;
    if (AttackComponentBase* attack = attack_component())
        attack->update_is_attack_factors(!value, AttackComponentBase::E_IsAttackFactors::Anim);
    if (SweepArea* area = sweep_area())
        area->set_monitoring(value);
    play_walk_or_eat();
}

}  // namespace lk::game
