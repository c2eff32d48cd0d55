#include "harness/battle_view.h"

namespace lk::harness {

namespace {

void collect(const Node& node, std::vector<game::Zombie000Base*>& found) {
    for (Node* child : node.children()) {
        if (auto* zombie = dynamic_cast<game::Zombie000Base*>(child))
            found.push_back(zombie);
        else
            collect(*child, found);
    }
}

}  // namespace

std::vector<game::Zombie000Base*> BattleView::zombies(const game::MainGameManager& battle) {
    std::vector<game::Zombie000Base*> found;
    collect(battle, found);
    return found;
}

game::PlantCell* BattleView::cell_under(const game::PlantCellManager* lawn, int lane, double x) {
    if (!lawn || lane < 0 || lane >= int(lawn->all_plant_cells().size()))
        return nullptr;
    for (game::PlantCell* cell : lawn->all_plant_cells()[size_t(lane)]) {
        const double left = cell->global_position().x;
        if (x >= left && x < left + cell->size().x)
            return cell;
    }
    return nullptr;
}

}  // namespace lk::harness
