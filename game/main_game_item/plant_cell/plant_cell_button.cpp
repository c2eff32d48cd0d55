/*
 * Reports the pointer position of each mouse event before BaseButton handles it, so pointer_moved
 * listeners run ahead of the button's own click handling.
 */
#include "game/main_game_item/plant_cell/plant_cell_button.h"

#include "engine/input/input_event.h"

namespace lk::game {

PlantCellButton::PlantCellButton(Vector2 size) : BaseButton("Button") {
    set_size(size);
}

void PlantCellButton::_gui_input(InputEvent& event) {
    if (const auto* mouse = event.as<InputEventMouse>())
        pointer_moved.emit(mouse->position);
    BaseButton::_gui_input(event);
}

}  // namespace lk::game
