/*
 * Adds a splash to the linear hit, but only after the base call has counted it, and passes the
 * shell's lane along.
 */
#include "game/bullet/bullet_019_brave_puff.h"

#include "game/bullet/component/spatter_component.h"

namespace lk::game {

SpatterComponent* Bullet019BravePuff::spatter_component() const {
    return get_node_as<SpatterComponent>("SpatterComponent");
}

void Bullet019BravePuff::attack_once(Character000Base* enemy) {
    BulletLinear000Base::attack_once(enemy);
    if (!hit_counted())
        return;
    if (SpatterComponent* spatter = spatter_component())
        spatter->spatter_all_area_zombie(enemy, lane());
}

}  // namespace lk::game
