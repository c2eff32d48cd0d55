#pragma once
// BossIceTraceParticles: the frost an ice ball leaves on the ground behind it. The flakes stay where
// they were emitted (world coordinates) for 9 s while the ball rolls on.
#include <string>

#include "engine/particles/particle_emitter_2d.h"

namespace lk::game {

class BossIceTraceParticles : public ParticleEmitter2D {
  public:
    static constexpr std::string_view kTexture = "assets/image/particles/boss_ice_trace.svg";

    explicit BossIceTraceParticles(std::string name = "iceball_traces")
        : ParticleEmitter2D(std::move(name)) {}

    std::string ice_texture{kTexture};

    void setup_ice_trace_system();
    void _ready() override;
};

}  // namespace lk::game
