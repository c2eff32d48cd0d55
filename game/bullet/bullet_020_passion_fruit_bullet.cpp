#include "game/bullet/bullet_020_passion_fruit_bullet.h"

#include "game/battle_seams/battle_context.h"
#include "game/bullet/component/spatter_component.h"
#include "game/character/character_000_base.h"
#include "game/main_game_item/plant_cell/plant_cell.h"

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
    for (int column = 0;; ++column) {
        auto* cell = dynamic_cast<PlantCell*>(battle->cell(lane(), column));
        if (!cell)
            return;
        const double left = cell->global_position().x;
        if (x >= left && x < left + cell->size().x) {
            cell->create_passion_ground();
            return;
        }
    }
}

}  // namespace lk::game
