/*
 * Poisons the struck zombie directly, after the melon's splash; a landing has no struck character
 * and leaves only the splash.
 */
#include "game/bullet/bullet_018_cranberry_bomb.h"

#include "game/bullet/component/spatter_component_cranberry_bomb.h"
#include "game/character/character_000_base.h"

namespace lk::game {

void Bullet018CranberryBomb::_ready() {
    Bullet012Melon::_ready();
    // The splash gets its poison time once, on entry, and keeps that value.
    if (auto* spatter = dynamic_cast<SpatterComponentCranberryBomb*>(spatter_component()))
        spatter->time_be_decelerated = time_be_decelerated;
}

void Bullet018CranberryBomb::after_hit(Character000Base* enemy) {
    Bullet012Melon::after_hit(enemy);
    if (enemy && enemy->character_type() == CharacterType::Zombie)
        enemy->be_poisoned(time_be_decelerated);
}

}  // namespace lk::game
