#pragma once
// Input: the state of keys, mouse buttons, pointer and actions, built from the events it is fed. The
// window layer feeds every event to parse_input_event() before the tree routes it; game code asks
// "is it held?" and "did it start or stop this frame?".
//
// Frames: "just pressed" and "just released" are relative to the frame number last given to
// flush_frame(). The tree calls flush_frame() with its process-frame count at the start of each drawn
// frame, before that frame's events, so the answers hold for the whole frame, in per-frame hooks and in
// every physics step run by that frame. A frame that runs no physics step still sees them in its
// per-frame hooks only; physics code that must never miss a press reads events instead. A press and
// release within one frame report both "just pressed" and "just released".
//
// An action is held while any of its bound keys or buttons is held (or action_press() holds it). Wheel
// steps are momentary: they make their actions "just pressed" and "just released" in the same frame and
// never hold them. Auto-repeated key presses change nothing.
#include <SDL2/SDL_scancode.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/input_event.h"
#include "engine/input/input_map.h"

namespace lk {

class Input {
  public:
    // The game's state, reading InputMap::singleton().
    static Input& singleton();

    explicit Input(const InputMap& map);
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    void parse_input_event(const InputEvent& event);
    void flush_frame(uint64_t frame);

    bool is_key_pressed(SDL_Keycode keycode) const;
    bool is_physical_key_pressed(SDL_Scancode scancode) const;
    bool is_mouse_button_pressed(MouseButton button) const;
    uint32_t get_mouse_button_mask() const { return mouse_buttons_; }
    // Canvas coordinates of the last mouse event.
    Vector2 get_mouse_position() const { return mouse_position_; }

    // Unknown actions are reported and read as not pressed.
    bool is_action_pressed(std::string_view action) const;
    bool is_action_just_pressed(std::string_view action) const;
    bool is_action_just_released(std::string_view action) const;
    double get_action_strength(std::string_view action) const;

    // Synthetic input (bots, on-screen buttons). action_release() releases the action whatever holds
    // it; a key still held does not press it again until it is pressed anew.
    void action_press(std::string_view action, double strength = 1.0);
    void action_release(std::string_view action);

    // Lets go of everything, as on losing the window focus. Held actions report "just released".
    void release_all();

  private:
    // What holds an action: a key (by scancode, or key code when it has none), a mouse button, or
    // action_press().
    using Source = uint64_t;

    struct HeldKey {
        SDL_Scancode physical;
        SDL_Keycode keycode;
    };

    static constexpr uint64_t kNever = UINT64_MAX;

    struct ActionState {
        std::vector<Source> sources;
        double strength = 0.0;
        uint64_t pressed_frame = kNever;
        uint64_t released_frame = kNever;
        bool pressed() const { return !sources.empty(); }
    };

    void press_actions(const InputEvent& event, Source source);
    void release_source(Source source);
    void press(ActionState& state, Source source, double strength);
    void release(ActionState& state);
    void parse_key(const InputEventKey& key);
    void parse_mouse_button(const InputEventMouseButton& mb);
    ActionState& state_for(std::string_view action);
    // The state of a known action, or null (reported when unknown).
    const ActionState* state(std::string_view action, const char* caller) const;
    static Source key_source(const HeldKey& key);

    const InputMap& map_;
    uint64_t frame_ = 0;
    std::vector<HeldKey> keys_;
    uint32_t mouse_buttons_ = 0;
    Vector2 mouse_position_;
    std::map<std::string, ActionState, std::less<>> actions_;
};

}  // namespace lk
