/*
 * Turns left mouse events into press, release and toggle signals, with pressing_ marking a press
 * in progress. A release counts only if that flag is still set, which is how disabling the button
 * mid-press cancels the click. State is changed before each signal, so handlers read the new
 * values.
 */
#include "engine/ui/base_button.h"

#include "engine/input/input_event.h"

namespace lk {

void BaseButton::set_pressed(bool pressed_state) {
    if (pressed_state == button_pressed_)
        return;
    button_pressed_ = pressed_state;
    toggled.emit(button_pressed_);
}

BaseButton::DrawMode BaseButton::get_draw_mode() const {
    if (disabled())
        return DrawMode::Disabled;
    // A held button stays down even when the pointer has left it; is_hovered() then picks Pressed
    // over HoverPressed.
    const bool down = pressing_ || (toggle_mode_ && button_pressed_);
    if (down)
        return is_hovered() ? DrawMode::HoverPressed : DrawMode::Pressed;
    return is_hovered() ? DrawMode::Hover : DrawMode::Normal;
}

void BaseButton::_gui_input(InputEvent& event) {
    const auto* mb = event.as<InputEventMouseButton>();
    if (!mb || mb->button != MouseButton::Left)
        return;
    if (mb->pressed) {
        if (pressing_)
            return;
        pressing_ = true;
        button_down.emit();
        return;
    }
    if (!pressing_)
        return;
    pressing_ = false;
    // Handlers may free the button: keep what is needed first.
    WeakRef<BaseButton> self = this;
    const bool inside = has_point(mb->position);
    button_up.emit();
    if (!self || !inside)
        return;
    if (toggle_mode_)
        set_pressed(!button_pressed_);
    // The toggled handlers may have freed the button too, so it is checked a second time.
    if (self)
        pressed.emit();
}

void BaseButton::_disabled_changed() {
    if (disabled() && pressing_) {
        // With the flag cleared, the mouse release that follows is ignored and emits nothing more.
        pressing_ = false;
        button_up.emit();
    }
}

bool BaseButton::set_property(std::string_view name, const Variant& value) {
    // Tests whether the value holds a bool, not whether it is true, so false is applied as well;
    // other types fall through to Control.
    if (name == "button_pressed" && value.get_bool()) {
        set_pressed(*value.get_bool());
        return true;
    }
    return Control::set_property(name, value);
}

Variant BaseButton::get_property(std::string_view name) const {
    if (name == "button_pressed")
        return button_pressed_;
    return Control::get_property(name);
}

}  // namespace lk
