/*
 * Builds events with the fields that the tests set after construction, echo and wheel factor, and
 * names two modifier sets that differ only in Shift.
 */
#pragma once
// Shared by the input tests: short event makers.
#include "engine/input/input_event.h"

namespace lk::test {

inline InputEventKey key(SDL_Keycode keycode, SDL_Scancode physical, bool pressed, KeyModifiers mods = {},
                         bool echo = false) {
    InputEventKey e(keycode, physical, pressed, mods);
    e.echo = echo;
    return e;
}

// Wheel steps are presses; factor is the fraction of a notch.
inline InputEventMouseButton wheel(MouseButton button, double factor = 1.0) {
    InputEventMouseButton e(button, true);
    e.factor = factor;
    return e;
}

constexpr KeyModifiers kCtrl{.ctrl = true};
constexpr KeyModifiers kCtrlShift{.shift = true, .ctrl = true};

}  // namespace lk::test
