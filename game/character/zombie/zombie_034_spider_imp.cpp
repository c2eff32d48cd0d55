/*
 * Hangs the two particle emitters on the imp's body and starts them at battle set-up.
 * add_kind_components() builds them switched off, and ready_norm() finds them again by the names
 * in kParticles and turns them on. An imp that never reaches ready_norm() therefore carries the
 * emitters without emitting.
 */
#include "game/character/zombie/zombie_034_spider_imp.h"

#include <memory>
#include <tuple>

#include "engine/particles/particle_emitter_2d.h"
#include "game/character/character_kind_classes.h"
#include "game/character/character_scene_builder.h"

namespace lk::game {

const ZombieKindClass<Zombie034SpiderImp> kZombie034SpiderImpClass{ZombieType::Z1002SpiderImp};

namespace {

// Thin threads of silk drifting up and back from its back.
ParticleEmitter2D::Parameters silk() {
    ParticleEmitter2D::Parameters p;
    p.amount = 6;
    p.lifetime = 1.2;
    // Threads stay where they were let go while the imp walks on, which is what makes a trail;
    // with local coordinates they would move along with it.
    p.local_coords = false;
    p.direction = {1.0, -0.6};
    p.spread = 25.0;
    p.initial_velocity_min = 10.0;
    p.initial_velocity_max = 25.0;
    // Negative y is up, so the threads keep gaining height: over 1.2 s this adds about 4 px to the
    // rise from their starting speed.
    p.gravity = {0.0, -6.0};
    p.angle_min = -30.0;
    p.angle_max = 30.0;
    p.scale_min = 0.6;
    p.scale_max = 1.0;
    // Ends at zero so that a thread has faded out by the time it is removed.
    p.alpha_curve = Curve({{0.0, 0.9}, {1.0, 0.0}});
    p.texture = std::string(Zombie034SpiderImp::kSilkTexture);
    p.visibility_rect = Rect2{-60.0, -80.0, 120.0, 120.0};
    return p;
}

// Puffs of dust behind its feet.
ParticleEmitter2D::Parameters dust() {
    ParticleEmitter2D::Parameters p;
    p.amount = 5;
    p.lifetime = 0.6;
    p.local_coords = false;
    p.emission_shape = ParticleEmitter2D::EmissionShape::Box;
    p.emission_box_extents = {10.0, 2.0};
    p.direction = {1.0, -0.4};
    p.spread = 30.0;
    p.initial_velocity_min = 8.0;
    p.initial_velocity_max = 18.0;
    // Pulls down, unlike the silk's: a puff starts slightly upwards and gains 6 px/s downwards
    // over its 0.6 s.
    p.gravity = {0.0, 10.0};
    p.scale_min = 0.5;
    p.scale_max = 0.9;
    p.alpha_curve = Curve({{0.0, 0.7}, {1.0, 0.0}});
    p.texture = std::string(Zombie034SpiderImp::kDustTexture);
    p.visibility_rect = Rect2{-60.0, -40.0, 120.0, 60.0};
    return p;
}

}  // namespace

void Zombie034SpiderImp::add_kind_components(const CharacterKindEntry& entry) {
    Zombie001Norm::add_kind_components(entry);
    // The emitters' positions are relative to this node. Without it none are made, and
    // ready_norm() passes over the missing names.
    auto* correct = get_node_as<Node2D>("Body/BodyCorrect");
    if (!correct)
        return;
    // Each tuple is taken by value: the elements of a braced list are const, so the parameters can
    // be moved on only from a copy.
    for (auto [name, params, at] : {std::tuple{kParticles[0], silk(), Vector2{8.0, -50.0}},
                                    std::tuple{kParticles[1], dust(), Vector2{6.0, -2.0}}}) {
        auto emitter = std::make_unique<ParticleEmitter2D>(std::string(name));
        emitter->set_parameters(std::move(params));
        emitter->set_emitting(false);
        emitter->set_position(at);
        CharacterSceneBuilder::add_owned(*correct, std::move(emitter), *this);
    }
}

void Zombie034SpiderImp::ready_norm() {
    Zombie001Norm::ready_norm();
    for (std::string_view name : kParticles) {
        if (auto* emitter =
                get_node_as<ParticleEmitter2D>(std::string("Body/BodyCorrect/") + std::string(name)))
            emitter->set_emitting(true);
    }
}

}  // namespace lk::game
