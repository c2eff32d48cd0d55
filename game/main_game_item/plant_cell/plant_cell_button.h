#pragma once
// PlantCellButton: the clickable area that covers a lawn cell. A left click on it is the cell's click;
// the pointer's entering and leaving are the GUI's hover notices. It also tells where the pointer is on
// it (from its top-left corner) at every mouse event it gets, so the cell can say which of its thirds
// the pointer is over. It draws nothing.
#include "engine/ui/base_button.h"
#include "game/battle_seams/lawn_cell_button.h"

namespace lk::game {

class PlantCellButton : public BaseButton, public LawnCellButton {
  public:
    explicit PlantCellButton(Vector2 size);

    void _gui_input(InputEvent& event) override;

    Signal<Vector2> pointer_moved;
};

}  // namespace lk::game
