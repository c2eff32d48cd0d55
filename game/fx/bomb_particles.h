#pragma once
// bomb_particles: the particle recipes the explosions share, each sized by the reach of its blast.
// Lifetimes are in seconds of game time.
#include "engine/particles/particle_emitter_2d.h"

namespace lk::game::bomb_particles {

inline constexpr std::string_view kFire = "assets/image/particles/bomb_fire.svg";
inline constexpr std::string_view kSmoke = "assets/image/particles/bomb_smoke.svg";
inline constexpr std::string_view kIce = "assets/image/particles/ice_shard.svg";
inline constexpr std::string_view kDirt = "assets/image/particles/dirt_clod.svg";
inline constexpr std::string_view kShard = "assets/image/particles/machine_shard.svg";  // three frames

// Puffs of fire flung out to about `radius` px, growing and fading in 0.7 s.
ParticleEmitter2D::Parameters fire_ball(double radius);
// Slower smoke that drifts up and fades over 1.2 s.
ParticleEmitter2D::Parameters smoke_ring(double radius);
// Shards of ice over the whole lawn, falling and fading in 1 s.
ParticleEmitter2D::Parameters ice_burst();
// Clods of soil thrown up and falling back, 0.9 s.
ParticleEmitter2D::Parameters dirt_burst();
// Bolts, plates and springs of a broken machine flung up and falling, spinning, 1 s.
ParticleEmitter2D::Parameters machine_shards();
// Chips of ice thrown out to about `radius` px and falling, 0.8 s.
ParticleEmitter2D::Parameters ice_chips(double radius);
// One picture that swells from half to `grow` times its size and fades in `lifetime` s.
ParticleEmitter2D::Parameters flash(std::string_view texture, double grow, double lifetime);

}  // namespace lk::game::bomb_particles
