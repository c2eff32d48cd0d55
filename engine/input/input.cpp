/*
 * Turns input events into held keys, a mouse button mask and per-action state. Each action lists
 * the sources holding it: the first one starts the press, and the action ends when the list is
 * empty again. Presses and releases are stamped with the current frame number, and the "just"
 * queries compare those stamps with it. Events must therefore come after the flush_frame() call of
 * the frame they belong to.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/core/log.h"

namespace lk {

namespace {

constexpr uint64_t kSyntheticSource = 0;
// The kind of source sits above the low 32 bits and the code within them, so equal codes of
// different kinds stay apart: scancode 4 becomes 2^32 + 4, key code 4 becomes 2 * 2^32 + 4.
constexpr uint64_t kScancodeSource = 1ull << 32;
constexpr uint64_t kKeycodeSource = 2ull << 32;
constexpr uint64_t kMouseSource = 3ull << 32;

}  // namespace

Input& Input::singleton() {
    static Input input(InputMap::singleton());
    return input;
}

// Only a reference is kept, so the map must outlive this object.
Input::Input(const InputMap& map) : map_(map) {}

Input::Source Input::key_source(const HeldKey& key) {
    return key.physical != SDL_SCANCODE_UNKNOWN ? kScancodeSource | uint32_t(key.physical)
                                                : kKeycodeSource | uint32_t(key.keycode);
}

// Nothing needs clearing: a press stamped 10 stops being "just pressed" once the frame is 11.
void Input::flush_frame(uint64_t frame) {
    frame_ = frame;
}

void Input::parse_input_event(const InputEvent& event) {
    if (const InputEventMouse* mouse = event.as<InputEventMouse>()) {
        mouse_position_ = mouse->position;
    }
    if (const InputEventKey* key = event.as<InputEventKey>()) {
        parse_key(*key);
    } else if (const InputEventMouseButton* mb = event.as<InputEventMouseButton>()) {
        parse_mouse_button(*mb);
    }
}

void Input::parse_key(const InputEventKey& key) {
    if (key.echo) {
        return;
    }
    HeldKey held{key.physical, key.keycode};
    Source source = key_source(held);
    // Matched by source, so a key with a scancode is found on release even if its key code differs
    // from the one at the press.
    auto it =
        std::find_if(keys_.begin(), keys_.end(), [&](const HeldKey& k) { return key_source(k) == source; });
    if (key.pressed) {
        if (it == keys_.end()) {
            keys_.push_back(held);
        }
        press_actions(key, source);
    } else {
        if (it != keys_.end()) {
            keys_.erase(it);
        }
        release_source(source);
    }
}

void Input::parse_mouse_button(const InputEventMouseButton& mb) {
    if (mb.button < MouseButton::Left || mb.button > MouseButton::WheelRight) {
        return;
    }
    if (is_wheel(mb.button)) {
        if (!mb.pressed) {
            return;
        }
        map_.for_each_match(mb, [&](std::string_view name, const InputMap::ActionMatch& m) {
            if (!m.pressed) {
                return;
            }
            ActionState& s = state_for(name);
            // Both stamps are set without adding a source, so the step is seen this frame but
            // holds nothing. An action already held by something else is left alone.
            if (!s.pressed()) {
                s.pressed_frame = frame_;
                s.released_frame = frame_;
            }
        });
        return;
    }
    Source source = kMouseSource | uint32_t(mb.button);
    if (mb.pressed) {
        mouse_buttons_ |= mouse_button_bit(mb.button);
        press_actions(mb, source);
    } else {
        mouse_buttons_ &= ~mouse_button_bit(mb.button);
        release_source(source);
    }
}

void Input::press_actions(const InputEvent& event, Source source) {
    map_.for_each_match(event, [&](std::string_view name, const InputMap::ActionMatch& m) {
        if (m.pressed) {
            press(state_for(name), source, m.strength);
        }
    });
}

void Input::press(ActionState& state, Source source, double strength) {
    if (std::find(state.sources.begin(), state.sources.end(), source) != state.sources.end()) {
        return;
    }
    if (state.pressed()) {
        state.strength = std::max(state.strength, strength);
    } else {
        state.strength = strength;
        state.pressed_frame = frame_;
    }
    // Added last, because pressed() above reads this list to tell a new press from a joined one.
    state.sources.push_back(source);
}

// Searches the recorded sources instead of matching the event against the map, so a release still
// works if the bindings changed while the key was down.
void Input::release_source(Source source) {
    for (auto& entry : actions_) {
        ActionState& state = entry.second;
        auto it = std::find(state.sources.begin(), state.sources.end(), source);
        if (it == state.sources.end()) {
            continue;
        }
        state.sources.erase(it);
        if (!state.pressed()) {
            release(state);
        }
    }
}

void Input::release(ActionState& state) {
    // Already empty when the last source let go, but action_release() and release_all() come here
    // with sources still listed.
    state.sources.clear();
    state.strength = 0.0;
    state.released_frame = frame_;
}

Input::ActionState& Input::state_for(std::string_view action) {
    auto it = actions_.find(action);
    return it != actions_.end() ? it->second
                                : actions_.emplace(std::string(action), ActionState{}).first->second;
}

const Input::ActionState* Input::state(std::string_view action, const char* caller) const {
    if (!map_.has_action(action)) {
        report_failure(caller, "", "no action \"" + std::string(action) + "\"");
        return nullptr;
    }
    auto it = actions_.find(action);
    // Null without a report means a known action that has had no press yet; the queries read it as
    // not pressed.
    return it == actions_.end() ? nullptr : &it->second;
}

bool Input::is_key_pressed(SDL_Keycode keycode) const {
    return std::any_of(keys_.begin(), keys_.end(), [&](const HeldKey& k) { return k.keycode == keycode; });
}

bool Input::is_physical_key_pressed(SDL_Scancode scancode) const {
    // Keys without a scancode are stored with the unknown value, so asking for that value would
    // otherwise match them.
    return scancode != SDL_SCANCODE_UNKNOWN &&
           std::any_of(keys_.begin(), keys_.end(), [&](const HeldKey& k) { return k.physical == scancode; });
}

bool Input::is_mouse_button_pressed(MouseButton button) const {
    return (mouse_buttons_ & mouse_button_bit(button)) != 0;
}

bool Input::is_action_pressed(std::string_view action) const {
    const ActionState* s = state(action, __func__);
    return s && s->pressed();
}

bool Input::is_action_just_pressed(std::string_view action) const {
    const ActionState* s = state(action, __func__);
    // Does not ask whether the action is still held, so a press that ended within this frame still
    // counts.
    return s && s->pressed_frame == frame_;
}

bool Input::is_action_just_released(std::string_view action) const {
    const ActionState* s = state(action, __func__);
    return s && s->released_frame == frame_;
}

double Input::get_action_strength(std::string_view action) const {
    const ActionState* s = state(action, __func__);
    return s && s->pressed() ? s->strength : 0.0;
}

void Input::action_press(std::string_view action, double strength) {
    LK_FAIL_COND(!map_.has_action(action), "no action \"" + std::string(action) + "\"");
    // Written as a negated range so that NaN is caught too.
    LK_FAIL_COND(!(strength > 0.0 && strength <= 1.0), "strength must be in (0, 1]");
    // All calls share one source, so a second press while the first holds keeps the first
    // strength, and one release ends both.
    press(state_for(action), kSyntheticSource, strength);
}

void Input::action_release(std::string_view action) {
    LK_FAIL_COND(!map_.has_action(action), "no action \"" + std::string(action) + "\"");
    auto it = actions_.find(action);
    // An action that is not held gets no release stamp, so it does not report "just released".
    if (it != actions_.end() && it->second.pressed()) {
        release(it->second);
    }
}

void Input::release_all() {
    // With the sources dropped too, a key's late release event finds nothing to let go and adds no
    // second release stamp.
    keys_.clear();
    mouse_buttons_ = 0;
    for (auto& entry : actions_) {
        if (entry.second.pressed()) {
            release(entry.second);
        }
    }
}

}  // namespace lk
