/*
 * Runs the straight base's set-up first, then drops the shadow's y to 100 and keeps its x, if a
 * shadow exists.
 */
#include "game/bullet/bullet_linear_007_cactus.h"

#include "game/character/zombie/zombie_000_base.h"

namespace lk::game {

void BulletLinear007Cactus::_ready() {
    BulletLinear000Base::_ready();
    if ((can_attack_zombie_status & Zombie000Base::kIsSky) != 0) {
        if (Node2D* shadow = bullet_shadow())
            shadow->set_position({shadow->position().x, kSkyShadowY});
    }
}

}  // namespace lk::game
