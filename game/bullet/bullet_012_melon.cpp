/*
 * Splashes after each counted hit, handing on the shell's lane and the struck character, which is
 * null for a landing.
 */
#include "game/bullet/bullet_012_melon.h"

#include "game/bullet/component/spatter_component.h"
#include "game/character/character_000_base.h"

namespace lk::game {

SpatterComponent* Bullet012Melon::spatter_component() const {
    return get_node_as<SpatterComponent>("SpatterComponent");
}

void Bullet012Melon::after_hit(Character000Base* enemy) {
    if (SpatterComponent* spatter = spatter_component())
        spatter->spatter_all_area_zombie(enemy, lane());
}

}  // namespace lk::game
