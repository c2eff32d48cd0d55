#pragma once
// BossFireTraceParticles: the burning marks a fire ball leaves on the ground, with sparks rising from
// them. The marks stay where they were emitted (world coordinates) for 5.5 s; the child "Embers" is fed
// 5 sparks a second by every mark. fade_out_and_free switches both off, lowers the marks' amount to
// nothing over its duration, then emits `stopped` once and frees the trail.
#include <string>

#include "engine/core/signal.h"
#include "engine/particles/particle_emitter_2d.h"
#include "engine/time/task.h"

namespace lk::game {

class BossFireTraceParticles : public ParticleEmitter2D {
  public:
    static constexpr std::string_view kGroundTexture = "assets/image/particles/boss_fire_trace.svg";
    static constexpr std::string_view kEmberTexture = "assets/image/particles/boss_ember.svg";
    static constexpr double kEmbersPerSecond = 5.0;

    explicit BossFireTraceParticles(std::string name = "GroundTraceRoot")
        : ParticleEmitter2D(std::move(name)) {}

    std::string ground_texture{kGroundTexture};
    std::string ember_texture{kEmberTexture};
    bool is_firing() const { return emitting(); }
    void set_is_firing(bool on);

    void setup_ground_emitter();
    void setup_ember_emitter(ParticleEmitter2D& embers) const;
    ParticleEmitter2D* embers() const;
    void fade_out_and_free(double duration = 1.0);

    void _ready() override;

    Signal<> stopped;

  private:
    Task fade(double duration);
    bool fading_ = false;
};

}  // namespace lk::game
