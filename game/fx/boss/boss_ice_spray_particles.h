#pragma once
// BossIceSprayParticles: the short leftward jet of ice at the robot boss's head while it readies an ice
// ball. Its parameters are set when it enters the tree, which ends by applying is_emitting.
#include <string>

#include "engine/particles/particle_emitter_2d.h"

namespace lk::game {

class BossIceSprayParticles : public ParticleEmitter2D {
  public:
    static constexpr std::string_view kTexture = "assets/image/particles/boss_ice_spray.svg";

    explicit BossIceSprayParticles(std::string name = "BossIceSprayParticles")
        : ParticleEmitter2D(std::move(name)) {}

    std::string ice_texture{kTexture};
    void set_ice_texture(std::string texture);
    bool is_emitting() const { return is_emitting_; }
    void set_is_emitting(bool on);

    void setup_ice_particles();
    void _ready() override;

  private:
    bool is_emitting_ = true;
};

}  // namespace lk::game
