#pragma once
// The collision layers (bit values) of the battle's overlap areas. Detectors look for the detection
// boxes; projectiles, explosions and bites test the real hurt boxes. A hypnotised zombie fights for the
// plants, so its boxes move to layers of their own, where zombies' detectors and zombie-side attacks
// find it. Every character, projectile and item that owns an area sets its layers from here.
#include <cstdint>

namespace lk::game::collision_layers {

inline constexpr uint32_t kSlopeReal = 1;  // the roof's real slope areas, where straight shots burst
inline constexpr uint32_t kPlantDetection = 2;
inline constexpr uint32_t kZombieDetection = 4;
inline constexpr uint32_t kZombieOnAttack = 16;  // moves forward while the zombie eats
inline constexpr uint32_t kHypnoZombieDetection = 32;
inline constexpr uint32_t kPlantHurt = 256;
inline constexpr uint32_t kZombieHurt = 512;
inline constexpr uint32_t kHypnoZombieHurt = 1024;
inline constexpr uint32_t kItemDetection = 2048;  // brains and vases
inline constexpr uint32_t kItemHurt = 4096;
inline constexpr uint32_t kPoolArea = 8192;    // the pool's water, for the pool cleaners
inline constexpr uint32_t kLawnMover = 16384;  // the mowers, for the roof's slopes
inline constexpr uint32_t kBullet = 32768;  // projectiles' attack areas, for plants that change or soak them
inline constexpr uint32_t kGardenCell = 65536;  // the garden's cells, for the tools in hand
inline constexpr uint32_t kLadder = 131072;     // ladders leaning on plants, for the magnet

}  // namespace lk::game::collision_layers
