/*
 * With a unit direction and speed 300, a step of 1/60 s moves the projectile 5 px.
 */
#include "game/bullet/component/bullet_movement_linear.h"

#include "game/bullet/bullet_000_norm_base.h"

namespace lk::game {

bool BulletMovementLinear::physics_process_bullet_move(double delta) {
    if (Bullet000NormBase* b = bullet())
        b->translate(b->direction * (b->speed * delta));
    return true;
}

}  // namespace lk::game
