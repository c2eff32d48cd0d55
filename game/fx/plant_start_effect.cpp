/*
 * Plays a short particle burst with a sound and removes itself. One class serves both the dirt and
 * the water scene: the flag given to the constructor fixes the node name and texture, and later
 * the sound. _ready starts the task, so the effect needs no call beyond being added to the tree.
 */
#include "game/fx/plant_start_effect.h"

#include <memory>

#include "game/core/scene_registry.h"
#include "game/core/sound_manager.h"

namespace lk::game {

PlantStartEffect::PlantStartEffect(bool pool)
    : Node2D(pool ? "PlantStartEffectWater" : "PlantStartEffect"), is_pool(pool) {
    auto emitter = std::make_unique<ParticleEmitter2D>("Particles");
    ParticleEmitter2D::Parameters p;
    p.amount = 10;
    p.lifetime = kLifetime;
    p.one_shot = true;
    p.explosiveness = 0.9;
    p.randomness = 0.5;
    p.emission_shape = ParticleEmitter2D::EmissionShape::Box;
    p.emission_box_extents = {22.0, 3.0};
    p.direction = {0.0, -1.0};
    p.spread = 60.0;
    p.initial_velocity_min = 60.0;
    p.initial_velocity_max = 130.0;
    p.gravity = {0.0, 420.0};
    p.angular_velocity_min = -180.0;
    p.angular_velocity_max = 180.0;
    p.scale_min = 0.6;
    p.scale_max = 1.1;
    p.alpha_curve = Curve{{0.0, 1.0}, {0.7, 1.0}, {1.0, 0.0}};
    p.texture = std::string(pool ? kWater : kDirt);
    emitter->set_parameters(std::move(p));
    // Keeps the burst back until _ready restarts it in the tree.
    emitter->set_emitting(false);
    particles_ = add_child(std::move(emitter));
}

void PlantStartEffect::_ready() {
    run(play_and_wait_particles());
}

Task PlantStartEffect::play_and_wait_particles() {
    particles_->restart();
    // Without a sound manager the burst still plays, silently.
    if (SoundManager* sound = SoundManager::singleton())
        sound->play_other_SFX(is_pool ? "plant_water" : "plant1");
    // The wait is a fixed 0.5 + 0.1 = 0.6 s and does not depend on the emitter's finished signal.
    co_await wait(kLifetime + kAfter, Clock::Scaled);
    queue_free();
}

void PlantStartEffect::register_scenes(SceneLibrary& library) {
    for (bool pool : {false, true}) {
        const PackedScene& scene =
            pool ? SceneRegistry::PLANT_START_EFFECT_WATER : SceneRegistry::PLANT_START_EFFECT;
        // The factory captures pool by value, so each path keeps its own kind after the loop ends.
        if (!library.has(scene.path()))
            library.register_scene(std::string(scene.path()),
                                   [pool] { return std::make_unique<PlantStartEffect>(pool); });
    }
}

}  // namespace lk::game
