#pragma once
// ParticleEmitter2D: a particle system simulated on the CPU, one update per physics step (so it runs
// at 60 updates a second of game time, follows its process mode and stops with the tree's pause).
// It keeps the particles' state for the renderer to draw; it draws nothing itself.
//
// Emission: `amount` particle slots share one emission cycle of `lifetime` seconds. Slot i is emitted
// at i / amount of the cycle, squeezed towards the start by explosiveness (1: all at once) and
// jittered by randomness; only the first amount × amount_ratio slots emit. A slot emits again in the
// next cycle, so a particle lives exactly `lifetime`. A one-shot emitter runs one cycle and then
// stops emitting. When emission has stopped (one-shot cycle over, or emitting switched off) and the
// last particle has died, `finished` is emitted, once per stop. preprocess simulates that many seconds
// at once whenever emission (re)starts.
//
// Each particle starts at a point of the emission shape (point, box of half extents, or disc of the
// sphere's radius), moving along direction turned by up to ±spread degrees at a speed between the
// initial velocity bounds; gravity accelerates it and damping slows it (px/s²). Angle, spin, scale,
// sprite-sheet offset and speed are drawn between their bounds. Over its life (0 to 1) its scale is
// multiplied by scale_curve, its colour is `color` × color_ramp with alpha × alpha_curve, and its
// sheet frame is (offset + speed × life) × frames. With local_coords particles move with the emitter
// (positions are local); otherwise they stay where they were emitted (positions are global).
//
// A sub-emitter receives sub_emitter_frequency particles a second from every live particle, emitted
// at the particle's position (only the constant-rate kind exists). Random draws come from the
// emitter's own generator: set_seed makes a run repeatable; emitters made in the same order get the
// same default seeds.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/rect2.h"
#include "engine/core/signal.h"
#include "engine/particles/curve.h"
#include "engine/particles/gradient.h"
#include "engine/render/node_2d.h"
#include "engine/render/texture_2d.h"

namespace lk {

class ParticleEmitter2D : public Node2D {
  public:
    enum class EmissionShape { Point, Box, Sphere };
    enum class BlendMode { Normal, Additive };

    struct Parameters {
        int amount = 8;
        double lifetime = 1.0;
        bool one_shot = false;
        double explosiveness = 0.0;
        double randomness = 0.0;
        double preprocess = 0.0;
        bool local_coords = true;

        EmissionShape emission_shape = EmissionShape::Point;
        Vector2 emission_box_extents{1.0, 1.0};  // half extents
        double emission_sphere_radius = 1.0;

        Vector2 direction{1.0, 0.0};
        double spread = 45.0;  // degrees either side
        double initial_velocity_min = 0.0, initial_velocity_max = 0.0;
        double damping_min = 0.0, damping_max = 0.0;
        Vector2 gravity{0.0, 98.0};
        double angle_min = 0.0, angle_max = 0.0;                        // degrees
        double angular_velocity_min = 0.0, angular_velocity_max = 0.0;  // degrees a second

        double scale_min = 1.0, scale_max = 1.0;
        Curve scale_curve;
        Color color{};
        Gradient color_ramp;
        Curve alpha_curve;

        // The texture as a sheet of h_frames × v_frames pictures.
        std::string texture;
        int h_frames = 1, v_frames = 1;
        bool anim_loop = false;
        double anim_speed_min = 0.0, anim_speed_max = 0.0;    // whole sheets over a life
        double anim_offset_min = 0.0, anim_offset_max = 0.0;  // 0 to 1 of the sheet
        BlendMode blend_mode = BlendMode::Normal;
        // Where the particles may be, around the emitter, for culling.
        Rect2 visibility_rect{-100.0, -100.0, 200.0, 200.0};

        double sub_emitter_frequency = 0.0;  // particles a second from each particle
    };

    struct Particle {
        Vector2 position;  // local with local_coords, else global
        Vector2 velocity;
        double rotation;          // radians
        double angular_velocity;  // radians a second
        double damping;
        double base_scale;
        double scale;
        Color color;
        int frame;
        double age;
        double anim_offset;
        double anim_speed;
        double sub_emit_due;
        bool alive;
    };

    ParticleEmitter2D();
    explicit ParticleEmitter2D(std::string name);

    const Parameters& parameters() const { return params_; }
    // Out-of-range values are reported and clamped. A new amount clears the particles and restarts.
    void set_parameters(Parameters params);

    bool emitting() const { return emitting_; }
    // Switching on an emitter whose one-shot cycle is over starts a new cycle.
    void set_emitting(bool on);
    // Clears every particle and starts emitting from the beginning of a cycle.
    void restart();
    double amount_ratio() const { return amount_ratio_; }
    void set_amount_ratio(double ratio);

    ParticleEmitter2D* sub_emitter() const { return sub_emitter_.get(); }
    // An emitter cannot feed itself (refused with an error).
    void set_sub_emitter(ParticleEmitter2D* emitter);
    // Emits one particle at a global position now, into a free slot (dropped when none is free).
    void emit_particle(Vector2 global_position);

    void set_seed(uint32_t seed) { rng_.seed(seed); }

    // Every slot; draw those that are alive.
    const std::vector<Particle>& particles() const { return particles_; }
    int alive_count() const { return alive_; }

    // Runs one update of delta seconds (the physics hook calls it every step).
    void simulate(double delta);

    // emitting, amount_ratio.
    bool set_property(std::string_view name, const Variant& value) override;
    Variant get_property(std::string_view name) const override;

    void _ready() override;
    void _physics_process(double delta) override;
    // Each live particle: a frame of the sheet centred on it, or a small square without a texture.
    void _draw(CanvasPainter& painter) const override;

    Signal<> finished;

  private:
    double random();  // in [0, 1)
    double between(double lo, double hi) { return lo + (hi - lo) * random(); }
    void plan_cycle();
    void spawn(Particle& p, Vector2 local_origin);
    void update(Particle& p, double delta);
    void emit_due(double from, double to);
    void prerun();
    void update_processing();

    Parameters params_;
    mutable Ref<Texture2D> texture_;  // params_.texture, looked up at the first draw
    mutable bool texture_looked_up_ = false;
    std::vector<Particle> particles_;
    std::vector<double> emit_at_;  // per slot, when in the cycle it emits
    std::mt19937 rng_;
    WeakRef<ParticleEmitter2D> sub_emitter_;
    double amount_ratio_ = 1.0;
    double cycle_time_ = 0.0;
    int alive_ = 0;
    bool emitting_ = true;
    bool cycle_done_ = false;  // a one-shot cycle has run out
    bool finish_due_ = false;  // emission stopped; finished follows once the particles are gone
};

}  // namespace lk
