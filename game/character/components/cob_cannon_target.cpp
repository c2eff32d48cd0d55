/*
 * Lets the player aim a launcher with the pointer: activate_it starts the per-frame follow and the
 * input, and a press in _input ends the aim by firing or cancelling. The active flag, visibility
 * and both processing switches change together in activate_it and deactivate_it.
 */
#include "game/character/components/cob_cannon_target.h"

#include "engine/render/sprite_2d.h"
#include "engine/time/scene_tree.h"
#include "engine/ui/control.h"
#include "engine/ui/gui.h"
#include "game/battle_seams/lawn_cell_button.h"

namespace lk::game {

CobCannonTarget::CobCannonTarget() : Node2D("CobCannonTarget") {
    auto* mark = make_child<Sprite2D>("Mark");
    mark->set_texture(std::string(kPicture));
    set_visible(false);
    // An absolute z index keeps the mark's layer independent of its parent's.
    set_z_as_relative(false);
    set_z_index(4000);
}

void CobCannonTarget::activate_it() {
    is_active_ = true;
    set_global_position(get_global_mouse_position());
    set_visible(true);
    set_process(true);
    set_process_input(true);
}

void CobCannonTarget::deactivate_it() {
    is_active_ = false;
    set_visible(false);
    set_process(false);
    set_process_input(false);
}

void CobCannonTarget::_process(double /*delta*/) {
    if (is_active_)
        set_global_position(get_global_mouse_position());
}

bool CobCannonTarget::is_on_lawn(Vector2 canvas_point) const {
    const SceneTree* tree = this->tree();
    Gui* gui = tree ? Gui::of(*tree) : nullptr;
    const Control* under = gui ? gui->control_at(canvas_point) : nullptr;
    // With no tree or GUI there is no control to find, so the point counts as lawn.
    return !under || dynamic_cast<const LawnCellButton*>(under);
}

void CobCannonTarget::_input(InputEvent& event) {
    const auto* press = event.as<InputEventMouseButton>();
    if (!is_active_ || !press || !press->pressed ||
        (press->button != MouseButton::Left && press->button != MouseButton::Right) ||
        !is_on_lawn(press->position))
        return;
    // Accepted before the branch, so a cancelling press goes no further either.
    event.accept();
    if (press->button == MouseButton::Right) {
        deactivate_it();
        return;
    }
    set_global_position(get_global_mouse_position());
    // Deactivated before the signal, so a listener that activates the mark again is not undone.
    deactivate_it();
    signal_cannon_fire.emit(global_position());
}

}  // namespace lk::game
