/*
 * Activation copies the depth, moves the effect out of the projectile and calls play().
 */
#include "game/fx/bullet_effect_000_base.h"

namespace lk::game {

BulletEffect000Base::BulletEffect000Base(std::string name) : Node2D(std::move(name)) {
    hide();
}

void BulletEffect000Base::activate_bullet_effect() {
    if (activated_)
        return;
    activated_ = true;
    Node* bullet = parent();
    if (auto* item = dynamic_cast<CanvasItem*>(bullet))
        set_z_index(item->z_index());
    // With no grandparent to move to, the effect plays where it is.
    if (bullet && bullet->parent())
        reparent(bullet->parent());
    play();
}

}  // namespace lk::game
