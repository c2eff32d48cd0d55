/*
 * Throws the head up and sideways, with the spin taken from the same sideways draw: 35 px/s gives
 * 0.7 rad/s, and -35 gives -0.7.
 */
#include "game/character/zombie/zombie_drop/zombie_head_drop.h"

#include "game/core/random_source.h"

namespace lk::game {

void ZombieHeadDrop::start_motion() {
    RandomSource& random = RandomSource::global();
    x_v = random.randf_range(kXSpeedRange.x, kXSpeedRange.y);
    velocity = {x_v, random.randf_range(kThrowUpRange.x, kThrowUpRange.y)};
    rotation_speed = x_v * kSpinPerSpeed;
}

}  // namespace lk::game
