/*
 * Entering the tree sets up a slow, even trail of motionless flakes; ice_texture is read at that
 * moment, so it must be set earlier.
 */
#include "game/fx/boss/boss_ice_trace_particles.h"

#include "game/fx/boss/particle_curve.h"

namespace lk::game {

void BossIceTraceParticles::_ready() {
    setup_ice_trace_system();
    ParticleEmitter2D::_ready();
}

void BossIceTraceParticles::setup_ice_trace_system() {
    Parameters p = parameters();
    // 120 flakes living 9 s each give about 13 new ones a second.
    p.amount = 120;
    p.lifetime = 9.0;
    p.explosiveness = 0.0;
    p.local_coords = false;
    p.emission_shape = EmissionShape::Box;
    p.emission_box_extents = {10.0, 15.0};
    p.direction = {0.0, 0.0};
    p.spread = 0.0;
    p.gravity = {0.0, 0.0};
    p.h_frames = 4;
    p.anim_offset_min = 0.0;
    p.anim_offset_max = 1.0;
    p.scale_min = 0.5;
    p.scale_max = 1.5;
    p.scale_curve = make_curve({{0.0, 0.1}, {0.2, 1.0}, {1.0, 1.0}});
    // Flakes fade in and out over 5 % of their life, 0.45 s at each end.
    p.alpha_curve = make_curve({{0.0, 0.0}, {0.05, 1.0}, {0.95, 1.0}, {1.0, 0.0}});
    p.texture = ice_texture;
    set_parameters(std::move(p));
}

}  // namespace lk::game
