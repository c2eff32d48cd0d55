/*
 * Lets the plant eat the tombstone in its cell. ready_norm starts the sound, the clip and a task
 * that, after a short delay, shows the dirt and tells the stone it is being eaten. _end_eat_grave
 * removes the stone and then the plant, while a death before that reports a failed meal to the
 * stone. is_end_eat_grave tells the two endings apart.
 */
#include "game/character/plant/plant_012_grave_buster.h"

#include <string>

#include "engine/anim/animation_player.h"
#include "engine/core/log.h"
#include "game/battle_seams/lawn_tombstone.h"
#include "game/character/character_kind_classes.h"
#include "game/character/character_scene_builder.h"
#include "game/core/sound_manager.h"
#include "game/fx/bomb_particles.h"

namespace lk::game {

const PlantKindClass<Plant012GraveBuster> kPlant012GraveBusterClass{PlantType::P012GraveBuster};

namespace {

// A steady spray of soil from the grave buster's mouth while it chews.
ParticleEmitter2D::Parameters chewed_dirt() {
    ParticleEmitter2D::Parameters p = bomb_particles::dirt_burst();
    p.amount = 8;
    // These two settings turn the one-off burst into a continuous flow, with the 8 particles
    // spread over the 0.7 s lifetime.
    p.one_shot = false;
    p.explosiveness = 0.0;
    p.lifetime = 0.7;
    p.emission_sphere_radius = 14.0;
    p.initial_velocity_min = 50.0;
    p.initial_velocity_max = 110.0;
    p.scale_min = 0.35;
    p.scale_max = 0.7;
    p.visibility_rect = Rect2{-100.0, -160.0, 200.0, 200.0};
    return p;
}

// The weak reference is taken by value, so the task holds its own copy across the wait and can
// tell afterwards whether the node still exists.
Task free_after(WeakRef<Node> node, double seconds) {
    co_await wait(seconds);
    if (Node* alive = node.get())
        alive->queue_free();
}

}  // namespace

Plant012GraveBuster::Plant012GraveBuster() : Plant000Base("Plant012GraveBuster", PlantType::P012GraveBuster) {
    auto* particles = make_child<ParticleEmitter2D>(std::string(kParticlesName));
    particles->set_parameters(chewed_dirt());
    particles->set_emitting(false);
    particles->set_visible(false);
    particles->set_position({0.0, -30.0});
    register_method("_end_eat_grave", [this](const VariantList&) {
        _end_eat_grave();
        return Variant();
    });
}

ParticleEmitter2D* Plant012GraveBuster::particles() const {
    return get_node_as<ParticleEmitter2D>(kParticlesName);
}

// Returns null both without a cell and without a stone, so callers must test the result; the log
// line shows (-1, -1) when there is no cell.
LawnTombstone* Plant012GraveBuster::cell_tombstone() const {
    const LawnCell* cell = plant_cell();
    LawnTombstone* stone = cell ? cell->lawn_tombstone() : nullptr;
    if (!stone) {
        const std::array<int, 2> at = cell ? cell->cell_row_col() : std::array<int, 2>{-1, -1};
        print_line("当前植物格子(" + std::to_string(at[0]) + ", " + std::to_string(at[1]) + ")没有墓碑");
    }
    return stone;
}

void Plant012GraveBuster::ready_norm() {
    Plant000Base::ready_norm();
    if (SoundManager* sound = SoundManager::singleton())
        sound->play_character_SFX("GraveBusterChomp");
    if (auto* player = get_node_as<AnimationPlayer>("AnimationPlayer"); player && player->has_animation(kEat))
        player->play(kEat, 0.0);
    // The delay runs as a task, so ready_norm returns before the stone hears anything.
    run(start_eating());
}

Task Plant012GraveBuster::start_eating() {
    co_await wait(kBiteDelay, Clock::Scaled);
    if (ParticleEmitter2D* dirt = particles()) {
        dirt->set_visible(true);
        dirt->set_emitting(true);
    }
    if (LawnTombstone* stone = cell_tombstone())
        stone->start_be_grave_buster_eat();
}

void Plant012GraveBuster::_end_eat_grave() {
    // A second call, or one that comes after the plant was killed, must not remove the stone.
    if (is_end_eat_grave || is_death)
        return;
    // Must be set before character_death below, which would otherwise report a failed meal.
    is_end_eat_grave = true;
    LawnCell* cell = plant_cell();
    if (ParticleEmitter2D* dirt = particles(); dirt && cell) {
        // Moved to the cell's node so that the soil already in the air outlives the plant;
        // emission stops, and free_after removes the emitter after kDirtSettleTime.
        dirt->reparent(&cell->cell_node());
        dirt->set_emitting(false);
        dirt->run(free_after(WeakRef<Node>(dirt), kDirtSettleTime));
    }
    if (LawnTombstone* stone = cell_tombstone())
        stone->tombstone_death();
    character_death();
}

void Plant012GraveBuster::character_death() {
    Plant000Base::character_death();
    if (is_end_eat_grave)
        return;
    if (LawnTombstone* stone = cell_tombstone())
        stone->failure_eat_tombstone();
}

}  // namespace lk::game
