/*
 * Entering the tree loads the burst's settings, including snowflake_texture as it stands then, and
 * afterwards runs the base _ready.
 */
#include "game/fx/boss/boss_snowflake_particles.h"

#include "game/fx/boss/particle_curve.h"

namespace lk::game {

void BossSnowflakeParticles::_ready() {
    setup_snowflake_system();
    ParticleEmitter2D::_ready();
}

void BossSnowflakeParticles::setup_snowflake_system() {
    Parameters p = parameters();
    p.amount = 80;
    p.lifetime = 0.67;
    p.explosiveness = 1.0;
    p.emission_shape = EmissionShape::Sphere;
    p.emission_sphere_radius = 100.0;
    p.spread = 180.0;
    p.initial_velocity_min = 200.0;
    // Equal limits give every flake the same speed, about 134 px of flight in 0.67 s, while
    // gravity adds some 67 px of fall.
    p.initial_velocity_max = 200.0;
    p.gravity = {0.0, 300.0};
    p.h_frames = 3;
    p.anim_loop = false;
    p.anim_offset_min = 0.0;
    p.anim_offset_max = 1.0;
    p.scale_min = 0.4;
    p.scale_max = 1.5;
    // Shrinking starts at 70 % of the life, about 0.47 s.
    p.scale_curve = make_curve({{0.0, 0.2}, {0.25, 1.0}, {0.7, 1.0}, {1.0, 0.0}});
    p.alpha_curve = make_curve({{0.0, 1.0}, {0.8, 1.0}, {1.0, 0.0}});
    p.angle_min = 0.0;
    p.angle_max = 360.0;
    p.angular_velocity_min = -600.0;
    p.angular_velocity_max = 600.0;
    p.texture = snowflake_texture;
    set_parameters(std::move(p));
}

}  // namespace lk::game
