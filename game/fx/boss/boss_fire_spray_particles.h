#pragma once
// BossFireSprayParticles: the short leftward jet of flame at the robot boss's head while it readies a
// fire ball. Its parameters are set when it enters the tree; whether it emits is its user's.
#include "engine/particles/particle_emitter_2d.h"

namespace lk::game {

class BossFireSprayParticles : public ParticleEmitter2D {
  public:
    static constexpr std::string_view kTexture = "zombie_boss_fireball_particles.svg";

    explicit BossFireSprayParticles(std::string name = "BossFireSprayParticles")
        : ParticleEmitter2D(std::move(name)) {}

    void setup_krall_fire();
    void _ready() override;
};

}  // namespace lk::game
