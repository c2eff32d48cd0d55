/*
 * Deals the base splash damage first and then poisons the same character, so both reach only those
 * within the lane limit.
 */
#include "game/bullet/component/spatter_component_cranberry_bomb.h"

#include "game/character/character_000_base.h"

namespace lk::game {

void SpatterComponentCranberryBomb::attack_enemy(Character000Base* enemy, int damage_per_enemy) {
    SpatterComponent::attack_enemy(enemy, damage_per_enemy);
    enemy->be_poisoned(time_be_decelerated);
}

}  // namespace lk::game
