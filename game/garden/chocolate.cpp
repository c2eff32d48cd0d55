/*
 * Builds the toolbar item and puts it back on a mouse button event; other input and clones are
 * left alone.
 */
#include "game/garden/chocolate.h"

#include "engine/input/input_event.h"

namespace lk::game {

Chocolate::Chocolate() : ItemBase("Chocolate", "assets/image/garden/tool_chocolate.svg", {20.0, 20.0}) {}

void Chocolate::_unhandled_input(InputEvent& event) {
    if (is_activate && !is_clone && dynamic_cast<InputEventMouseButton*>(&event))
        deactivate_it();
}

}  // namespace lk::game
