#pragma once
// FumeParticles: the drifting purple fume of the fume-shroom's blast and the gloom-shroom's pulses, an
// emitter of puffs (the fume's or the gloom's picture) blown along a direction for about `reach` pixels. It
// starts switched off; the plant switches it on for a blast (continuous) or restarts it for a pulse (one
// shot).
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/particles/particle_emitter_2d.h"

namespace lk::game {

class FumeParticles {
  public:
    static constexpr std::string_view kFumePuff = "assets/image/particles/fume_puff.svg";
    static constexpr std::string_view kGloomPuff = "assets/image/particles/gloom_puff.svg";
    static constexpr std::string_view kSnowFumePuff = "assets/image/particles/snow_fume_puff.svg";
    static constexpr double kLifetime = 0.6;

    static std::unique_ptr<ParticleEmitter2D> make(std::string name, Vector2 direction, double reach,
                                                   bool one_shot, std::string_view puff = kFumePuff);
};

}  // namespace lk::game
