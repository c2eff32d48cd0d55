/*
 * Steps first and fades afterwards, so a shot starting at 100 has moved 70 times when it reaches
 * the floor of 30.
 */
#include "game/bullet/component/bullet_movement_brave_puff.h"

#include "game/bullet/bullet_000_norm_base.h"

namespace lk::game {

bool BulletMovementBravePuff::physics_process_bullet_move(double delta) {
    const bool goes_on = BulletMovementLinear::physics_process_bullet_move(delta);
    if (Bullet000NormBase* b = bullet(); b && b->attack_value > kMinAttackValue)
        --b->attack_value;
    return goes_on;
}

}  // namespace lk::game
