/*
 * Takes its parent as the projectile on entering the tree, held weakly; a parent of another class
 * leaves it null.
 */
#include "game/bullet/component/bullet_movement_base.h"

#include "game/bullet/bullet_000_norm_base.h"

namespace lk::game {

bool BulletMovementBase::physics_process_bullet_move(double /*delta*/) {
    return true;
}

void BulletMovementBase::_enter_tree() {
    bullet_ = WeakRef<Bullet000NormBase>(dynamic_cast<Bullet000NormBase*>(parent()));
}

}  // namespace lk::game
