/*
 * Answers what an event means to the game: whether it is a press, an auto-repeat, or a press or
 * release of a named action. The type tag picks the subclass whose fields are read, and the action
 * queries pass the event to InputMap::match_event, on the singleton map when the caller gives
 * none.
 */
#include "engine/input/input_event.h"

#include "engine/input/input_map.h"

namespace lk {

KeyModifiers KeyModifiers::from_sdl(uint16_t sdl_mod) {
    return {(sdl_mod & KMOD_SHIFT) != 0, (sdl_mod & KMOD_CTRL) != 0, (sdl_mod & KMOD_ALT) != 0,
            (sdl_mod & KMOD_GUI) != 0};
}

bool InputEvent::is_pressed() const {
    switch (type_) {
        case Type::MouseButton:
            return static_cast<const InputEventMouseButton*>(this)->pressed;
        case Type::Key:
            return static_cast<const InputEventKey*>(this)->pressed;
        case Type::MouseMotion:
        case Type::Text:
            break;
    }
    return false;
}

bool InputEvent::is_echo() const {
    const InputEventKey* key = as<InputEventKey>();
    return key && key->echo;
}

bool InputEvent::is_action(std::string_view action, bool exact_match, const InputMap* map) const {
    const InputMap& m = map ? *map : InputMap::singleton();
    return m.match_event(*this, action, exact_match).has_value();
}

bool InputEvent::is_action_pressed(std::string_view action, bool allow_echo, bool exact_match,
                                   const InputMap* map) const {
    const InputMap& m = map ? *map : InputMap::singleton();
    std::optional<InputMap::ActionMatch> match = m.match_event(*this, action, exact_match);
    return match && match->pressed && (allow_echo || !is_echo());
}

bool InputEvent::is_action_released(std::string_view action, bool exact_match, const InputMap* map) const {
    const InputMap& m = map ? *map : InputMap::singleton();
    // Asks is_pressed(), not the match: a wheel step of 0.2 under a deadzone of 0.5 matches
    // unpressed, yet it is no release.
    return !is_pressed() && m.match_event(*this, action, exact_match).has_value();
}

}  // namespace lk
