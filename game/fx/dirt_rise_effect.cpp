/*
 * Plays one burst of clods and then removes itself. The constructor only prepares the emitter;
 * start_dirt, also callable by name, restarts it and runs a task that waits for the emitter's
 * finished signal before queue_free.
 */
#include "game/fx/dirt_rise_effect.h"

#include "game/core/scene_registry.h"
#include "game/fx/bomb_particles.h"

namespace lk::game {

DirtRiseEffect::DirtRiseEffect() : Node2D("DirtRiseEffect") {
    // The shared dirt burst supplies whatever is not overridden here, so changes to it also reach
    // this effect.
    ParticleEmitter2D::Parameters p = bomb_particles::dirt_burst();
    p.amount = 14;
    p.emission_sphere_radius = 20.0;
    p.initial_velocity_min = 60.0;
    p.initial_velocity_max = 140.0;
    p.scale_min = 0.4;
    p.scale_max = 0.9;
    p.visibility_rect = Rect2{-120.0, -200.0, 240.0, 240.0};
    clods_ = make_child<ParticleEmitter2D>("Clods");
    clods_->set_parameters(p);
    clods_->set_emitting(false);
    set_z_index(3);
    register_method("start_dirt", [this] { start_dirt(); });
}

void DirtRiseEffect::start_dirt() {
    clods_->restart();
    run(free_when_settled());
}

Task DirtRiseEffect::free_when_settled() {
    co_await clods_->finished;
    queue_free();
}

void DirtRiseEffect::register_scene(SceneLibrary& library) {
    const std::string path(SceneRegistry::DIRT_RISE_EFFECT.path());
    if (!library.has(path))
        library.register_scene(path, [] { return std::make_unique<DirtRiseEffect>(); });
}

}  // namespace lk::game
