/*
 * Poisons in two steps, on touch and again after the damage; be_poisoned restarts its timer only
 * for a longer time, so the 2.0 s of the hit leave the 2.5 s of the touch running.
 */
#include "game/bullet/component/spatter_component_passion_fruit.h"

#include "game/character/character_000_base.h"

namespace lk::game {

void SpatterComponentPassionFruit::touch_enemy(Character000Base* enemy) {
    enemy->be_poisoned(kTouchPoisonSeconds);
}

void SpatterComponentPassionFruit::attack_enemy(Character000Base* enemy, int damage_per_enemy) {
    SpatterComponent::attack_enemy(enemy, damage_per_enemy);
    enemy->be_poisoned(kHitPoisonSeconds);
}

}  // namespace lk::game
