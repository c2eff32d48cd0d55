/*
 * Answers two read-only questions about a battle, which zombies live and which cell lies at an x
 * in a lane, keeping no state between calls.
 */
#include "harness/battle_view.h"

#include "game/manager/zombie_manager.h"

namespace lk::harness {

std::vector<game::Zombie000Base*> BattleView::zombies(const game::MainGameManager& battle) {
    std::vector<game::Zombie000Base*> found;
    if (const auto* manager = dynamic_cast<const game::ZombieManager*>(battle.sub_manager("ZombieManager"))) {
        for (const WeakRef<game::Zombie000Base>& zombie : manager->all_zombies_1d()) {
            // A weak reference whose zombie is gone yields null and is left out.
            if (game::Zombie000Base* live = zombie.get())
                found.push_back(live);
        }
    }
    return found;
}

game::PlantCell* BattleView::cell_under(const game::PlantCellManager* lawn, int lane, double x) {
    if (!lawn || lane < 0 || lane >= int(lawn->all_plant_cells().size()))
        return nullptr;
    for (game::PlantCell* cell : lawn->all_plant_cells()[size_t(lane)]) {
        const double left = cell->global_position().x;
        // The right edge is excluded: a cell at 80 with width 80 holds 80 but not 160.
        if (x >= left && x < left + cell->size().x)
            return cell;
    }
    return nullptr;
}

}  // namespace lk::harness
