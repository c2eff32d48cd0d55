#pragma once
// BossExplosionParticles: the robot boss's death explosion. The node itself throws debris to the left
// and upwards, falling; when it enters the tree it frees whatever children it has and builds its three
// expanding blast layers "Ex1", "Ex2", "Ex3". Whether it is one-shot, and when it starts, is the boss's.
#include <string>
#include <string_view>

#include "engine/particles/particle_emitter_2d.h"

namespace lk::game {

class BossExplosionParticles : public ParticleEmitter2D {
  public:
    static constexpr std::string_view kPartsTexture = "assets/image/particles/krall_particles.svg";
    static constexpr std::string_view kLayerFolder = "assets/image/particles/";

    explicit BossExplosionParticles(std::string name = "BossExplosion")
        : ParticleEmitter2D(std::move(name)) {}

    void setup_as_parts_node();
    // A blast layer child: its image in kLayerFolder, its opacity, how long it has run when it starts,
    // and whether it spins.
    ParticleEmitter2D* create_explosion_layer(std::string layer_name, std::string_view image, float opacity,
                                              double prerun, bool spin);

    // Starts the debris and every layer from the beginning.
    void burst();

    void _ready() override;
};

}  // namespace lk::game
