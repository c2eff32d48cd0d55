/*
 * Two emitters work together: this node lays the ground marks, and its child spawns sparks only
 * where marks are alive. _ready configures both, links them and then runs the base _ready. The
 * textures are read during that setup, so they must be chosen before the node enters the tree.
 * Fading out undoes the link, thins the marks and frees the node at the end.
 */
#include "game/fx/boss/boss_fire_trace_particles.h"

#include <memory>

#include "engine/tween/tween.h"
#include "game/fx/boss/particle_curve.h"

namespace lk::game {

void BossFireTraceParticles::_ready() {
    setup_ground_emitter();
    ParticleEmitter2D* ember_system = embers();
    // An "Embers" child that is already there is reused, so there are never two spark emitters
    // from here.
    if (!ember_system)
        ember_system = add_child(std::make_unique<ParticleEmitter2D>("Embers"));
    setup_ember_emitter(*ember_system);
    Parameters p = parameters();
    p.sub_emitter_frequency = kEmbersPerSecond;
    set_parameters(std::move(p));
    set_sub_emitter(ember_system);
    ParticleEmitter2D::_ready();
}

ParticleEmitter2D* BossFireTraceParticles::embers() const {
    return get_node_as<ParticleEmitter2D>("Embers");
}

void BossFireTraceParticles::set_is_firing(bool on) {
    set_emitting(on);
}

void BossFireTraceParticles::setup_ground_emitter() {
    Parameters p = parameters();
    // 46 marks living 5.5 s each come to about 8 new marks a second.
    p.amount = 46;
    p.lifetime = 5.5;
    p.local_coords = false;
    p.emission_shape = EmissionShape::Box;
    p.emission_box_extents = {0.0, 15.0};
    p.gravity = {0.0, 0.0};
    p.h_frames = 4;
    p.anim_offset_min = 0.0;
    p.anim_offset_max = 1.0;
    p.scale_min = 0.5;
    p.scale_max = 1.1;
    p.scale_curve = make_curve({{0.0, 0.1}, {0.15, 1.0}, {1.0, 1.0}});
    p.alpha_curve = make_curve({{0.0, 0.0}, {0.05, 1.0}, {0.8, 1.0}, {1.0, 0.0}});
    p.texture = ground_texture;
    set_parameters(std::move(p));
}

void BossFireTraceParticles::setup_ember_emitter(ParticleEmitter2D& embers) const {
    Parameters p = embers.parameters();
    // A ceiling, well above the need: 46 marks at 5 sparks a second, each living 1.5 s, keep about
    // 345 alive.
    p.amount = 2000;
    p.lifetime = 1.5;
    p.local_coords = false;
    p.direction = {0.0, -1.0};
    p.spread = 5.0;
    p.initial_velocity_min = 0.9;
    p.initial_velocity_max = 5.0;
    p.gravity = {0.0, -10.0};
    p.scale_min = 0.15;
    p.scale_max = 0.35;
    Gradient ramp;
    // Sparks begin and end at zero alpha, so they neither pop in nor cut off.
    ramp.add_stop(0.0, {1.0f, 0.8f, 0.3f, 0.0f});
    ramp.add_stop(0.3, {1.0f, 0.9f, 0.5f, 1.0f});
    ramp.add_stop(0.6, {1.0f, 0.9f, 0.5f, 1.0f});
    ramp.add_stop(1.0, {1.0f, 0.5f, 0.2f, 0.0f});
    p.color_ramp = std::move(ramp);
    p.blend_mode = BlendMode::Additive;
    p.texture = ember_texture;
    embers.set_parameters(std::move(p));
    embers.set_emitting(false);  // fed by the marks only
}

void BossFireTraceParticles::fade_out_and_free(double duration) {
    // Later calls are ignored, even with another duration; a second fade would emit stopped and
    // free the node again.
    if (fading_)
        return;
    fading_ = true;
    run(fade(duration));
}

Task BossFireTraceParticles::fade(double duration) {
    set_emitting(false);
    if (ParticleEmitter2D* ember_system = embers()) {
        ember_system->set_emitting(false);
        // Marks still on the ground would otherwise go on feeding sparks during the fade.
        set_sub_emitter(nullptr);
    }
    Ref<Tween> tween = create_tween(this);
    // Starting from the current ratio avoids a jump if the amount was already lowered.
    tween->tween_method<double>(
        this, [this](const double& ratio) { set_amount_ratio(ratio); }, amount_ratio(), 0.0, duration);
    co_await tween->finished;
    // Emitted before the node is queued for freeing, so listeners can still use it.
    stopped.emit();
    queue_free();
}

}  // namespace lk::game
