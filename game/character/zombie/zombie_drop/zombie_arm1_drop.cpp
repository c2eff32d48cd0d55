/*
 * Draws the arm's sideways speed and then its spin; swapping the two draws changes what a given
 * random sequence yields.
 */
#include "game/character/zombie/zombie_drop/zombie_arm1_drop.h"

#include "game/core/random_source.h"

namespace lk::game {

void ZombieArm1Drop::start_motion() {
    RandomSource& random = RandomSource::global();
    x_v = random.randf_range(kXSpeedRange.x, kXSpeedRange.y);
    velocity = {x_v, 0.0};
    rotation_speed = random.randf_range(kSpinRange.x, kSpinRange.y);
}

}  // namespace lk::game
