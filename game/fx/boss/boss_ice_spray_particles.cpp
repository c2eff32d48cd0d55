/*
 * Texture and emission switch are kept in members as well as in the emitter, because _ready
 * rebuilds the parameters from those members. Either may therefore be set before or after the node
 * enters the tree.
 */
#include "game/fx/boss/boss_ice_spray_particles.h"

#include "game/fx/boss/particle_curve.h"

namespace lk::game {

void BossIceSprayParticles::_ready() {
    setup_ice_particles();
    ParticleEmitter2D::_ready();
}

void BossIceSprayParticles::set_ice_texture(std::string texture) {
    ice_texture = std::move(texture);
    Parameters p = parameters();
    // Swaps only the texture in a copy of the current parameters and leaves the rest of the jet's
    // settings as they are.
    p.texture = ice_texture;
    set_parameters(std::move(p));
}

void BossIceSprayParticles::set_is_emitting(bool on) {
    is_emitting_ = on;
    set_emitting(on);
}

void BossIceSprayParticles::setup_ice_particles() {
    Parameters p = parameters();
    p.amount = 100;
    p.lifetime = 0.5;
    p.explosiveness = 0.0;
    p.randomness = 0.5;
    p.emission_shape = EmissionShape::Box;
    p.emission_box_extents = {40.0, 25.0};
    // Slightly downwards as well as left; normalizing keeps the tilt from adding speed.
    p.direction = Vector2{-1.0, 0.1}.normalized();
    p.spread = 20.0;
    p.initial_velocity_min = 100.0;
    p.initial_velocity_max = 125.0;
    p.damping_min = 15.0;
    p.damping_max = 20.0;
    p.h_frames = 4;
    p.blend_mode = BlendMode::Normal;
    p.anim_offset_min = 0.0;
    p.anim_offset_max = 1.0;
    p.scale_min = 0.8;
    p.scale_max = 1.2;
    p.scale_curve = make_curve({{0.0, 0.1}, {0.5, 1.0}, {1.0, 1.0}});
    p.alpha_curve = make_curve({{0.0, 1.0}, {0.8, 1.0}, {1.0, 0.0}});
    p.visibility_rect = Rect2{-500.0, -500.0, 1000.0, 1000.0};
    p.texture = ice_texture;
    set_parameters(std::move(p));
    // Comes last so that a switch-off made before _ready still holds; the default is on.
    set_emitting(is_emitting_);
}

}  // namespace lk::game
