#pragma once
// BaseButton: a control pressed with the left mouse button. Pressing on it emits button_down;
// letting go (anywhere: the press captures the mouse) emits button_up, and, when the pointer is still
// on the button, pressed (a toggle button first flips its state and emits toggled). Disabling a held
// button lets it go (button_up, no pressed). Buttons take no keyboard focus unless told to.
#include "engine/ui/control.h"

namespace lk {

class BaseButton : public Control {
  public:
    enum class DrawMode { Normal, Hover, Pressed, HoverPressed, Disabled };

    BaseButton() : BaseButton("BaseButton") {}
    explicit BaseButton(std::string name) : Control(std::move(name)) {}

    bool toggle_mode() const { return toggle_mode_; }
    void set_toggle_mode(bool toggle) { toggle_mode_ = toggle; }
    // The toggle state (toggle buttons only).
    bool button_pressed() const { return button_pressed_; }
    // Emits toggled when the state changes; set_pressed_no_signal does not.
    void set_pressed(bool pressed);
    void set_pressed_no_signal(bool pressed) { button_pressed_ = pressed; }
    // Held down by the mouse right now.
    bool is_pressing() const { return pressing_; }
    DrawMode get_draw_mode() const;

    void _gui_input(InputEvent& event) override;

    // button_pressed; then Control's.
    bool set_property(std::string_view name, const Variant& value) override;
    Variant get_property(std::string_view name) const override;

    Signal<> pressed;
    Signal<> button_down;
    Signal<> button_up;
    Signal<bool> toggled;

  protected:
    void _disabled_changed() override;

  private:
    bool toggle_mode_ = false;
    bool button_pressed_ = false;
    bool pressing_ = false;
};

}  // namespace lk
