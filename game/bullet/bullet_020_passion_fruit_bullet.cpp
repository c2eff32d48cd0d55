/*
 * Adds three effects to a counted hit on a zombie, in this order: poison for the struck one, a
 * splash around it, and a passion ground on the cell beneath the shell.
 */
#include "game/bullet/bullet_020_passion_fruit_bullet.h"

#include "game/battle_seams/battle_context.h"
#include "game/battle_seams/lawn_cell.h"
#include "game/bullet/component/spatter_component.h"
#include "game/character/character_000_base.h"

namespace lk::game {

SpatterComponent* PassionFruitBullet::spatter_component() const {
    return get_node_as<SpatterComponent>("SpatterComponentPassionFruit");
}

void PassionFruitBullet::attack_once(Character000Base* enemy) {
    BulletLinear000Base::attack_once(enemy);
    if (!hit_counted() || !enemy || enemy->character_type() != CharacterType::Zombie)
        return;
    enemy->be_poisoned(kPoisonSeconds);
    if (SpatterComponent* spatter = spatter_component())
        spatter->spatter_all_area_zombie(enemy, lane());
    poison_ground();
}

void PassionFruitBullet::poison_ground() const {
    const BattleContext* battle = BattleContext::running();
    if (!battle)
        return;
    const double x = global_position().x;
    // Walks the lane's columns until one contains x; the first missing cell ends the search with
    // nothing created.
    for (int column = 0;; ++column) {
        LawnCell* cell = battle->cell(lane(), column);
        if (!cell)
            return;
        const Rect2 area = cell->global_cell_rect();
        // The right edge is excluded, so neighbours never both match: with cells 80 wide from 0, x
        // 80 falls in column 1.
        if (x >= area.position.x && x < area.end().x) {
            cell->create_passion_ground();
            return;
        }
    }
}

}  // namespace lk::game
