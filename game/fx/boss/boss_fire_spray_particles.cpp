/*
 * Entering the tree writes the jet's settings over the current parameters before the base _ready
 * runs; fields not named here keep their values.
 */
#include "game/fx/boss/boss_fire_spray_particles.h"

#include "game/fx/boss/particle_curve.h"

namespace lk::game {

void BossFireSprayParticles::_ready() {
    setup_krall_fire();
    ParticleEmitter2D::_ready();
}

void BossFireSprayParticles::setup_krall_fire() {
    Parameters p = parameters();
    p.amount = 40;
    p.lifetime = 0.5;
    // Zero spreads the births evenly: 40 particles over 0.5 s make a steady stream of about 80 a
    // second.
    p.explosiveness = 0.0;
    p.emission_shape = EmissionShape::Box;
    p.emission_box_extents = {40.0, 25.0};
    p.direction = {-1.0, 0.0};
    p.spread = 15.0;
    p.initial_velocity_min = 250.0;
    p.initial_velocity_max = 400.0;
    p.damping_min = 350.0;
    p.damping_max = 500.0;
    p.gravity = {0.0, 0.0};
    p.h_frames = 4;
    p.anim_loop = false;
    p.anim_offset_min = 0.0;
    p.anim_offset_max = 1.0;
    p.scale_curve = make_curve({{0.0, 0.1}, {0.5, 1.0}, {1.0, 1.0}});
    // Full alpha for 0.4 s, then a fade over the last 0.1 s.
    p.alpha_curve = make_curve({{0.0, 1.0}, {0.8, 1.0}, {1.0, 0.0}});
    p.texture = std::string(kTexture);
    set_parameters(std::move(p));
}

}  // namespace lk::game
