#pragma once
// InputEventMatcher: one binding of an action, the pattern an event must fit to count as that action.
// A key binding names the logical key code or the physical scancode; it checks modifiers only when it
// names them (then they must be exactly the held ones). Modifiers are checked on presses only, so
// letting go of Ctrl before S still releases a Ctrl+S binding. Mouse bindings name a button index.
//
// Saved form (settings): {"type": "key", "keycode": 115, "modifiers": ["ctrl"]},
// {"type": "physical_key", "scancode": 22}, {"type": "mouse_button", "button": 1}. "modifiers" is
// present only when the binding names modifiers; an empty list means "no modifiers held".
#include <SDL2/SDL_scancode.h>

#include <cstdint>
#include <optional>

#include "engine/core/result.h"
#include "engine/core/variant.h"
#include "engine/input/input_event.h"

namespace lk {

class InputEventMatcher {
  public:
    enum class Kind { Key, PhysicalKey, MouseButton };

    static InputEventMatcher key(SDL_Keycode keycode, std::optional<KeyModifiers> modifiers = std::nullopt);
    static InputEventMatcher physical_key(SDL_Scancode scancode,
                                          std::optional<KeyModifiers> modifiers = std::nullopt);
    static InputEventMatcher mouse_button(MouseButton button);

    Kind kind() const { return kind_; }
    // The key code, scancode or button index, by kind.
    int32_t code() const { return code_; }
    const std::optional<KeyModifiers>& modifiers() const { return modifiers_; }

    // False for the "unknown" key, scancodes outside SDL's table and button indices outside 1..7.
    bool is_valid() const;
    // With exact_match, a binding that names no modifiers refuses presses with any modifier held.
    bool matches(const InputEvent& event, bool exact_match) const;

    VariantMap to_variant() const;
    // Refuses anything but a well-formed description of a valid binding.
    static Result<InputEventMatcher> from_variant(const Variant& description);

    bool operator==(const InputEventMatcher&) const = default;

  private:
    InputEventMatcher(Kind kind, int32_t code, std::optional<KeyModifiers> modifiers)
        : kind_(kind), code_(code), modifiers_(modifiers) {}

    bool modifiers_fit(const InputEventKey& key, bool exact_match) const;

    Kind kind_;
    int32_t code_;
    std::optional<KeyModifiers> modifiers_;
};

}  // namespace lk
