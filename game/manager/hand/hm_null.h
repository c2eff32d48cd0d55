#pragma once
// HM_NUll: the hand manager's state object for the empty hand. It remembers the cell under the pointer;
// the vases it lights and opens stand on that cell.
#include "engine/core/node.h"
#include "game/main_game_item/plant_cell/plant_cell.h"

namespace lk::game {

class HM_NUll : public Node {
  public:
    HM_NUll() : Node("HM_Null") {}

    void null_process() {}
    void mouse_enter(PlantCell* cell) { curr_plant_cell = cell; }
    void mouse_exit(PlantCell*) { curr_plant_cell.reset(); }
    void click_cell(PlantCell*) {}
    void exit_status() { curr_plant_cell.reset(); }

    WeakRef<PlantCell> curr_plant_cell;
};

}  // namespace lk::game
