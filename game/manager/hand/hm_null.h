#pragma once
// HM_NUll: the hand manager's state object for the empty hand. It remembers the cell under the pointer;
// a vase on that cell lights up while the pointer is on it and breaks under the hammer at a click.
#include "engine/core/node.h"
#include "game/main_game_item/plant_cell/plant_cell.h"
#include "game/main_game_item/scary_pot/scary_pot.h"

namespace lk::game {

class HM_NUll : public Node {
  public:
    HM_NUll() : Node("HM_Null") {}

    void null_process() {}
    void mouse_enter(PlantCell* cell) {
        curr_plant_cell = cell;
        if (ScaryPot* pot = pot_of(cell))
            pot->mouse_enter_pot();
    }
    void mouse_exit(PlantCell* cell) {
        curr_plant_cell.reset();
        if (ScaryPot* pot = pot_of(cell))
            pot->mouse_exit_pot();
    }
    void click_cell(PlantCell* cell) {
        if (ScaryPot* pot = pot_of(cell))
            pot->open_pot_be_hammar();
    }
    void exit_status() {
        if (ScaryPot* pot = pot_of(curr_plant_cell.get()))
            pot->mouse_exit_pot();
        curr_plant_cell.reset();
    }

    WeakRef<PlantCell> curr_plant_cell;

  private:
    static ScaryPot* pot_of(PlantCell* cell) {
        return cell ? dynamic_cast<ScaryPot*>(cell->pot.get()) : nullptr;
    }
};

}  // namespace lk::game
