/*
 * Makes a switched-off emitter whose speed and bounds are worked out from the requested reach; the
 * caller owns it and decides when it emits.
 */
#include "game/fx/fume_particles.h"

namespace lk::game {

std::unique_ptr<ParticleEmitter2D> FumeParticles::make(std::string name, Vector2 direction, double reach,
                                                       bool one_shot, std::string_view puff) {
    auto emitter = std::make_unique<ParticleEmitter2D>(std::move(name));
    ParticleEmitter2D::Parameters p;
    p.amount = 14;
    p.lifetime = kLifetime;
    p.one_shot = one_shot;
    // A one-shot pulse releases most puffs near the start, while a continuous stream spreads them
    // over the cycle.
    p.explosiveness = one_shot ? 0.8 : 0.0;
    p.randomness = 0.4;
    p.emission_shape = ParticleEmitter2D::EmissionShape::Sphere;
    p.emission_sphere_radius = 6.0;
    p.direction = direction;
    p.spread = 12.0;
    // Speed is distance over lifetime: a reach of 120 gives 160 to 200 pixels per second over 0.6
    // s.
    p.initial_velocity_min = reach / kLifetime * 0.8;
    p.initial_velocity_max = reach / kLifetime;
    p.gravity = {0.0, -20.0};
    p.angular_velocity_min = -90.0;
    p.angular_velocity_max = 90.0;
    p.scale_min = 0.8;
    p.scale_max = 1.3;
    p.scale_curve = Curve{{0.0, 0.6}, {1.0, 1.6}};
    p.alpha_curve = Curve{{0.0, 1.0}, {0.7, 0.8}, {1.0, 0.0}};
    p.texture = std::string(puff);
    // A square around the origin that covers the reach in whichever direction, plus 40 pixels for
    // puff size and drift.
    p.visibility_rect = Rect2{-reach - 40.0, -reach - 40.0, 2.0 * reach + 80.0, 2.0 * reach + 80.0};
    emitter->set_parameters(std::move(p));
    emitter->set_emitting(false);
    return emitter;
}

}  // namespace lk::game
