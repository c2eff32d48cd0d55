#pragma once
// BossSnowflakeParticles: the burst of spinning snowflakes in which an ice ball ends: all 80 at once,
// thrown out of a disc, falling while they spin and shrink to nothing in 0.67 s.
#include <string>

#include "engine/particles/particle_emitter_2d.h"

namespace lk::game {

class BossSnowflakeParticles : public ParticleEmitter2D {
  public:
    static constexpr std::string_view kTexture = "assets/image/particles/boss_snowflake.svg";

    explicit BossSnowflakeParticles(std::string name = "SnowflakeParticles")
        : ParticleEmitter2D(std::move(name)) {}

    std::string snowflake_texture{kTexture};

    void setup_snowflake_system();
    void _ready() override;
};

}  // namespace lk::game
