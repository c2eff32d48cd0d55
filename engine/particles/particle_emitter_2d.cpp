/*
 * Simulates a fixed pool of particles in steps and draws the live ones. Each slot has a birth time
 * within a repeating cycle; a step first ages the living, then spawns the slots whose time has
 * come, and wraps or ends the cycle. alive_ has to match the alive flags, as it decides together
 * with emitting_ and finish_due_ whether stepping goes on and when the finished signal is sent.
 * Particles of another emitter can also request spawns here, outside the cycle.
 */
#include "engine/particles/particle_emitter_2d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/log.h"
#include "engine/render/canvas_painter.h"
#include "engine/render/texture_library.h"
#include "engine/time/scene_tree.h"

namespace lk {

namespace {

// simulate() wraps the cycle at most once per call, which is enough while a step is no longer than
// the lifetime.
constexpr double kMinLifetime = SceneTree::kPhysicsStep;
constexpr double kDegrees = std::numbers::pi / 180.0;
// A particle this close to its lifetime has lived it (sums of 1/60 s steps fall short by rounding).
constexpr double kEpsilon = 1e-9;

uint32_t next_default_seed() {
    static uint32_t seed = 0x5eed;
    return seed++;
}

double clamped(double v, double lo, double hi, const char* what) {
    // A NaN fails this test and ends up at the lower bound; std::clamp alone would hand it back.
    if (v >= lo && v <= hi)
        return v;
    print_error(std::string("particle ") + what + " " + std::to_string(v) + " is out of range; clamped");
    return std::clamp(std::isnan(v) ? lo : v, lo, hi);
}

}  // namespace

ParticleEmitter2D::ParticleEmitter2D() : ParticleEmitter2D("ParticleEmitter2D") {}

ParticleEmitter2D::ParticleEmitter2D(std::string name) : Node2D(std::move(name)), rng_(next_default_seed()) {
    particles_.assign(size_t(params_.amount), Particle{});
    plan_cycle();
    update_processing();
}

void ParticleEmitter2D::set_parameters(Parameters p) {
    if (p.amount < 1) {
        print_error("a particle emitter needs an amount of at least 1");
        p.amount = 1;
    }
    if (!(p.lifetime >= kMinLifetime)) {
        print_error("a particle lifetime below one step is raised to one step");
        p.lifetime = kMinLifetime;
    }
    p.explosiveness = clamped(p.explosiveness, 0.0, 1.0, "explosiveness");
    p.randomness = clamped(p.randomness, 0.0, 1.0, "randomness");
    p.spread = clamped(p.spread, 0.0, 180.0, "spread");
    p.preprocess = std::max(0.0, p.preprocess);
    p.h_frames = std::max(1, p.h_frames);
    p.v_frames = std::max(1, p.v_frames);
    p.sub_emitter_frequency = std::max(0.0, p.sub_emitter_frequency);
    // Compared before params_ is replaced. A new amount drops all live particles; otherwise they
    // live on under the new values.
    const bool new_amount = p.amount != params_.amount;
    if (p.texture != params_.texture) {
        texture_looked_up_ = false;
        texture_.reset();
    }
    params_ = std::move(p);
    if (new_amount) {
        particles_.assign(size_t(params_.amount), Particle{});
        alive_ = 0;
        cycle_time_ = 0.0;
    }
    if (cycle_time_ >= params_.lifetime)
        cycle_time_ = 0.0;
    plan_cycle();
    update_processing();
}

void ParticleEmitter2D::set_sub_emitter(ParticleEmitter2D* emitter) {
    LK_FAIL_COND(emitter == this, "a particle emitter cannot be its own sub-emitter");
    sub_emitter_ = emitter;
}

void ParticleEmitter2D::set_amount_ratio(double ratio) {
    amount_ratio_ = clamped(ratio, 0.0, 1.0, "amount ratio");
}

double ParticleEmitter2D::random() {
    return double(rng_()) / 4294967296.0;
}

void ParticleEmitter2D::plan_cycle() {
    const int n = params_.amount;
    emit_at_.resize(size_t(n));
    // With 4 particles, a lifetime of 2 and explosiveness 0.5, the births fall at 0, 0.25, 0.5 and
    // 0.75; explosiveness 1 puts them all at 0. Randomness delays each by less than lifetime /
    // amount.
    for (int i = 0; i < n; ++i) {
        double phase = double(i) / n * (1.0 - params_.explosiveness);
        if (params_.randomness > 0.0)
            phase += params_.randomness * random() / n;
        // The cap keeps each time below the lifetime, since emit_due() leaves out its upper bound.
        emit_at_[size_t(i)] = std::min(phase, 1.0 - kEpsilon) * params_.lifetime;
    }
}

void ParticleEmitter2D::set_emitting(bool on) {
    if (on == emitting_)
        return;
    emitting_ = on;
    // Switching off owes a finished signal, sent once the last particle has died; switching on
    // again cancels it.
    finish_due_ = !on;
    if (on && cycle_done_) {
        cycle_done_ = false;
        cycle_time_ = 0.0;
        plan_cycle();
        prerun();
    }
    update_processing();
}

void ParticleEmitter2D::restart() {
    for (Particle& p : particles_)
        p.alive = false;
    alive_ = 0;
    cycle_time_ = 0.0;
    cycle_done_ = false;
    finish_due_ = false;
    emitting_ = true;
    plan_cycle();
    prerun();
    update_processing();
}

void ParticleEmitter2D::prerun() {
    const int steps = int(params_.preprocess / SceneTree::kPhysicsStep + 0.5);
    for (int i = 0; i < steps; ++i)
        simulate(SceneTree::kPhysicsStep);
}

// Has to follow a change to any of these three, or an idle emitter would not start stepping again.
void ParticleEmitter2D::update_processing() {
    set_physics_process(emitting_ || alive_ > 0 || finish_due_);
}

void ParticleEmitter2D::_ready() {
    if (emitting_)
        prerun();
}

void ParticleEmitter2D::_physics_process(double delta) {
    simulate(delta);
}

void ParticleEmitter2D::simulate(double delta) {
    // The living go first: a slot dies before it is due again one lifetime later, and a newborn is
    // not aged by the step that spawned it.
    for (Particle& p : particles_) {
        if (p.alive)
            update(p, delta);
    }
    if (emitting_) {
        const double lifetime = params_.lifetime;
        const double to = cycle_time_ + delta;
        if (to < lifetime) {
            emit_due(cycle_time_, to);
            cycle_time_ = to;
        } else {
            // With a lifetime of 1, a cycle time of 0.99 and a step of 0.02, this covers 0.99 to
            // 1, and the call after plan_cycle() covers 0 to 0.01.
            emit_due(cycle_time_, lifetime);
            if (params_.one_shot) {
                emitting_ = false;
                cycle_done_ = true;
                finish_due_ = true;
                cycle_time_ = 0.0;
            } else {
                cycle_time_ = to - lifetime;
                plan_cycle();
                emit_due(0.0, cycle_time_);
            }
        }
    }
    if (finish_due_ && alive_ == 0) {
        // Settled before the signal, so a handler that restarts the emitter does not have its new
        // state overwritten.
        finish_due_ = false;
        update_processing();
        finished.emit();
        return;  // a handler may have freed the emitter
    }
    update_processing();
}

void ParticleEmitter2D::emit_due(double from, double to) {
    // A ratio of 0.5 lets slots 0 to 3 of 8 spawn, and slots 0 to 2 of 5; particles already alive
    // are not touched.
    const double active = params_.amount * amount_ratio_;
    for (size_t i = 0; i < emit_at_.size() && double(i) < active; ++i) {
        const double t = emit_at_[i];
        if (t >= from && t < to)
            spawn(particles_[i], {});
    }
}

// Takes the first free slot and drops the request when none is left. The emitter itself need not
// be emitting.
void ParticleEmitter2D::emit_particle(Vector2 global_position) {
    for (Particle& p : particles_) {
        if (!p.alive) {
            spawn(p, to_local(global_position));
            update_processing();
            return;
        }
    }
}

void ParticleEmitter2D::spawn(Particle& p, Vector2 origin) {
    const Parameters& k = params_;
    Vector2 pos = origin;
    switch (k.emission_shape) {
        case EmissionShape::Point:
            break;
        case EmissionShape::Box:
            pos += {between(-1.0, 1.0) * k.emission_box_extents.x,
                    between(-1.0, 1.0) * k.emission_box_extents.y};
            break;
        case EmissionShape::Sphere: {
            // Uniform over the disc: the square root spreads the radii evenly by area.
            const double a = between(0.0, 2.0 * std::numbers::pi);
            pos += Vector2{std::cos(a), std::sin(a)} * (k.emission_sphere_radius * std::sqrt(random()));
            break;
        }
    }
    const Vector2 base = k.direction == Vector2{} ? Vector2{1.0, 0.0} : k.direction.normalized();
    Vector2 velocity = base.rotated(between(-k.spread, k.spread) * kDegrees) *
                       between(k.initial_velocity_min, k.initial_velocity_max);
    // World-space particles take the node's place and rotation at birth, so later moves of the
    // node leave them alone; the velocity is turned but not scaled.
    if (!k.local_coords) {
        const Transform2D& g = get_global_transform();
        pos = g.xform(pos);
        velocity = velocity.rotated(g.rotation());
    }
    // The cycle may reuse a slot that is still alive, for instance one filled by emit_particle();
    // that one is counted already.
    if (!p.alive)
        ++alive_;
    p.position = pos;
    p.velocity = velocity;
    p.rotation = between(k.angle_min, k.angle_max) * kDegrees;
    p.angular_velocity = between(k.angular_velocity_min, k.angular_velocity_max) * kDegrees;
    p.damping = between(k.damping_min, k.damping_max);
    p.base_scale = between(k.scale_min, k.scale_max);
    p.anim_offset = between(k.anim_offset_min, k.anim_offset_max);
    p.anim_speed = between(k.anim_speed_min, k.anim_speed_max);
    p.age = 0.0;
    p.sub_emit_due = 0.0;
    p.alive = true;
    // Sets scale, colour and frame for the first drawing; a zero delta moves nothing and triggers
    // no sub-emitter.
    update(p, 0.0);
}

void ParticleEmitter2D::update(Particle& p, double delta) {
    const Parameters& k = params_;
    p.age += delta;
    if (p.age >= k.lifetime - kEpsilon) {
        p.alive = false;
        --alive_;
        return;
    }
    p.velocity += k.gravity * delta;
    if (p.damping > 0.0) {
        const double speed = p.velocity.length();
        // A speed of 10 with damping 30 over 0.1 s is scaled by 0.7; the floor at 0 stops the
        // particle instead of turning it back.
        if (speed > 0.0)
            p.velocity *= std::max(0.0, speed - p.damping * delta) / speed;
    }
    p.position += p.velocity * delta;
    p.rotation += p.angular_velocity * delta;

    const double life = p.age / k.lifetime;
    p.scale = p.base_scale * k.scale_curve.sample(life);
    p.color = k.color * k.color_ramp.sample(life);
    p.color.a *= float(k.alpha_curve.sample(life));
    const int frames = k.h_frames * k.v_frames;
    // With 8 frames, offset 0.25, speed 1 and half the life gone, 0.75 * 8 gives frame 6. Rounding
    // down and the double remainder carry a looping backward animation from -1 to 7.
    const int frame = int(std::floor((p.anim_offset + p.anim_speed * life) * frames));
    p.frame = k.anim_loop ? ((frame % frames) + frames) % frames : std::clamp(frame, 0, frames - 1);

    ParticleEmitter2D* sub = sub_emitter_.get();
    if (!sub || k.sub_emitter_frequency <= 0.0 || delta <= 0.0)
        return;
    // The fraction carries over: 90 per second at 1/60 s adds 1.5 a step, giving one spawn, then
    // two.
    p.sub_emit_due += k.sub_emitter_frequency * delta;
    for (; p.sub_emit_due >= 1.0; p.sub_emit_due -= 1.0)
        sub->emit_particle(k.local_coords ? to_global(p.position) : p.position);
}

bool ParticleEmitter2D::set_property(std::string_view name, const Variant& value) {
    if (name == "emitting" && value.get_bool()) {
        set_emitting(*value.get_bool());
    } else if (name == "amount_ratio" && value.is_number()) {
        set_amount_ratio(value.to_real());
    } else {
        return Node2D::set_property(name, value);
    }
    return true;
}

Variant ParticleEmitter2D::get_property(std::string_view name) const {
    if (name == "emitting")
        return emitting_;
    if (name == "amount_ratio")
        return amount_ratio_;
    return Node2D::get_property(name);
}

void ParticleEmitter2D::_draw(CanvasPainter& painter) const {
    if (alive_ == 0)
        return;
    if (!texture_looked_up_) {
        // Marked before loading, so a texture that fails is not tried again at each drawing;
        // set_parameters() clears the mark for a new name.
        texture_looked_up_ = true;
        if (!params_.texture.empty())
            texture_ = TextureLibrary::singleton().load(params_.texture);
    }
    // Particles in world space are stored globally; the painter draws in this node's coordinates.
    const Transform2D to_local =
        params_.local_coords ? Transform2D{} : get_global_transform().affine_inverse();
    const int frames = params_.h_frames * params_.v_frames;
    const Vector2 cell =
        texture_ ? Vector2{texture_->size().x / params_.h_frames, texture_->size().y / params_.v_frames}
                 : Vector2{2.0, 2.0};
    for (const Particle& p : particles_) {
        if (!p.alive)
            continue;
        const Transform2D place =
            Transform2D::from_parts(to_local.xform(p.position), p.rotation, {p.scale, p.scale}) *
            Transform2D{{1, 0}, {0, 1}, cell * -0.5};
        if (!texture_) {
            const Vector2 square[4] = {place.xform({0, 0}), place.xform({cell.x, 0}), place.xform(cell),
                                       place.xform({0, cell.y})};
            static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
            painter.draw_triangles(square, kQuad, p.color);
            continue;
        }
        // The frame stems from the particle's last update; set_parameters() may have reduced the
        // frame count since.
        const int frame = std::clamp(p.frame, 0, frames - 1);
        // Frames count row by row: frame 6 with 4 columns is column 2, row 1.
        const Rect2 src{{cell.x * (frame % params_.h_frames), cell.y * (frame / params_.h_frames)}, cell};
        painter.draw_texture_region(*texture_, place, src, p.color);
    }
}

}  // namespace lk
