#pragma once
// Input events: what the window layer makes of the platform's mouse, keyboard and text events. Key
// codes are SDL's own numbers (SDL_Keycode for the key the layout names, SDL_Scancode for the physical
// key), so translating an SDL event is a field-by-field copy. Mouse positions are Vector2: `position` in
// canvas coordinates (the 800 x 600 logical canvas, letterboxing removed), `global_position` in window
// pixels.
//
// Routing: the scene tree offers each event first to the nodes' `_input` hooks, then to the GUI (the
// top-most control under the pointer for mouse events, the focused control for keys and text), then to
// the nodes' `_unhandled_input` hooks. Whoever consumes the event calls accept(); the tree stops at the
// first step after which handled() is true. The tree feeds every event to Input before routing it, so
// Input's state never depends on who handled the event.
#include <SDL2/SDL_keycode.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/math.h"

namespace lk {

class InputMap;

// Our button indices (SDL numbers Middle 2 and Right 3; the window layer maps them). The wheel
// arrives as presses of the four wheel buttons.
enum class MouseButton : int32_t {
    None = 0,
    Left = 1,
    Right = 2,
    Middle = 3,
    WheelUp = 4,
    WheelDown = 5,
    WheelLeft = 6,
    WheelRight = 7,
};

constexpr bool is_wheel(MouseButton b) {
    return b >= MouseButton::WheelUp && b <= MouseButton::WheelRight;
}
// Bit of a button in a button mask: bit 0 is Left; 0 for None and unknown indices.
constexpr uint32_t mouse_button_bit(MouseButton b) {
    return b < MouseButton::Left || b > MouseButton::WheelRight ? 0u : 1u << (static_cast<int32_t>(b) - 1);
}

struct KeyModifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool meta = false;  // the system ("GUI") key

    static KeyModifiers from_sdl(uint16_t sdl_mod);
    bool any() const { return shift || ctrl || alt || meta; }
    bool operator==(const KeyModifiers&) const = default;
};

class InputEvent {
  public:
    enum class Type { MouseButton, MouseMotion, Key, Text };

    virtual ~InputEvent() = default;

    Type type() const { return type_; }
    // The event as a T, or null when it is another kind.
    template <class T>
    const T* as() const {
        return T::has_type(type_) ? static_cast<const T*>(this) : nullptr;
    }
    template <class T>
    T* as() {
        return T::has_type(type_) ? static_cast<T*>(this) : nullptr;
    }

    // Marks the event consumed; routing stops after the current step.
    void accept() { handled_ = true; }
    bool handled() const { return handled_; }

    // A key or button press (wheel steps are presses). Motion and text are never pressed.
    bool is_pressed() const;
    // An auto-repeated key press.
    bool is_echo() const;

    // Whether the event is bound to the action, pressed or released. With exact_match, a binding
    // that names no modifiers matches only presses with no modifiers held. `map` defaults to
    // InputMap::singleton(); an unknown action is reported and reads as false.
    bool is_action(std::string_view action, bool exact_match = false, const InputMap* map = nullptr) const;
    // A press of the action strong enough for its deadzone; auto-repeats only with allow_echo.
    bool is_action_pressed(std::string_view action, bool allow_echo = false, bool exact_match = false,
                           const InputMap* map = nullptr) const;
    bool is_action_released(std::string_view action, bool exact_match = false,
                            const InputMap* map = nullptr) const;

  protected:
    explicit InputEvent(Type type) : type_(type) {}
    InputEvent(const InputEvent&) = default;
    InputEvent& operator=(const InputEvent&) = default;

  private:
    Type type_;
    bool handled_ = false;
};

// Fields shared by all pointer events.
class InputEventMouse : public InputEvent {
  public:
    static bool has_type(Type t) { return t == Type::MouseButton || t == Type::MouseMotion; }

    Vector2 position;          // canvas coordinates
    Vector2 global_position;   // window pixels
    uint32_t button_mask = 0;  // buttons held after this event, by mouse_button_bit

  protected:
    using InputEvent::InputEvent;
};

class InputEventMouseButton : public InputEventMouse {
  public:
    static bool has_type(Type t) { return t == Type::MouseButton; }

    InputEventMouseButton() : InputEventMouse(Type::MouseButton) {}
    InputEventMouseButton(MouseButton button_, bool pressed_, Vector2 position_ = {})
        : InputEventMouse(Type::MouseButton), button(button_), pressed(pressed_) {
        position = position_;
    }

    MouseButton button = MouseButton::None;
    bool pressed = false;
    bool double_click = false;
    // Wheel steps only: how much of one notch this step is (precise scrolling gives fractions).
    double factor = 1.0;
};

class InputEventMouseMotion : public InputEventMouse {
  public:
    static bool has_type(Type t) { return t == Type::MouseMotion; }

    InputEventMouseMotion() : InputEventMouse(Type::MouseMotion) {}

    Vector2 relative;  // movement since the previous motion event, canvas units
};

class InputEventKey : public InputEvent {
  public:
    static bool has_type(Type t) { return t == Type::Key; }

    InputEventKey() : InputEvent(Type::Key) {}
    InputEventKey(SDL_Keycode keycode_, SDL_Scancode physical_, bool pressed_, KeyModifiers modifiers_ = {})
        : InputEvent(Type::Key),
          keycode(keycode_),
          physical(physical_),
          pressed(pressed_),
          modifiers(modifiers_) {}

    SDL_Keycode keycode = SDLK_UNKNOWN;            // the key as the layout names it
    SDL_Scancode physical = SDL_SCANCODE_UNKNOWN;  // the key's place on the keyboard
    bool pressed = false;
    bool echo = false;
    KeyModifiers modifiers;
    char32_t unicode = 0;  // the character the press types, 0 for none
};

// Text committed by the platform's text input (typed characters, composed input methods). UTF-8.
class InputEventText : public InputEvent {
  public:
    static bool has_type(Type t) { return t == Type::Text; }

    InputEventText() : InputEvent(Type::Text) {}
    explicit InputEventText(std::string text_) : InputEvent(Type::Text), text(std::move(text_)) {}

    std::string text;
};

}  // namespace lk
