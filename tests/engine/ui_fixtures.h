/*
 * Gives a test its input devices and its witnesses. The helpers of GuiTest build an event, push it
 * through the tree and return its handled flag, so every reaction has run by the time they return;
 * Recorder and WorldListener append what they hear to a log owned by the test, which must outlive
 * them.
 */
#pragma once
// A tree with a GUI, and the pointer and keyboard of a player, for the GUI tests.
#include <SDL2/SDL_keyboard.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/ui/control.h"
#include "engine/ui/gui.h"
#include "support/tree_fixture.h"

namespace lk::test {

class GuiTest : public TreeTest {
  protected:
    Node* screen() {
        if (!screen_)
            screen_ = root()->make_child<Node>("Screen");
        return screen_;
    }

    template <class T>
    T* control(Node* parent, std::string name, Rect2 rect) {
        auto* c = parent->make_child<T>(std::move(name));
        c->set_rect(rect);
        return c;
    }

    // Each returns whether the event came out handled.
    bool press(Vector2 at, MouseButton button = MouseButton::Left) {
        InputEventMouseButton e(button, true, at);
        // The mask shows the pressed button as already down; a wheel notch is never held, so it
        // stays 0.
        e.button_mask = is_wheel(button) ? 0u : mouse_button_bit(button);
        tree.push_input(e);
        return e.handled();
    }
    bool release(Vector2 at, MouseButton button = MouseButton::Left) {
        InputEventMouseButton e(button, false, at);
        tree.push_input(e);
        return e.handled();
    }
    bool click(Vector2 at) {
        // Both halves are sent before the results are joined: a direct && would skip the release
        // after an unhandled press.
        const bool down = press(at);
        const bool up = release(at);
        return down && up;
    }
    bool move(Vector2 to, uint32_t held = 0) {
        InputEventMouseMotion e;
        e.position = to;
        e.button_mask = held;
        tree.push_input(e);
        return e.handled();
    }
    bool type(std::string text) {
        InputEventText e(std::move(text));
        tree.push_input(e);
        return e.handled();
    }
    bool key(SDL_Keycode code, bool pressed = true) {
        InputEventKey e(code, SDL_GetScancodeFromKey(code), pressed);
        tree.push_input(e);
        return e.handled();
    }

    // Built after the base class's tree and destroyed before it.
    Gui gui{tree};
    Node* screen_ = nullptr;
};

// A control that records the events it gets, and can take them.
class Recorder : public Control {
  public:
    Recorder(std::string name, std::vector<std::string>& log) : Control(std::move(name)), log_(log) {}

    void _gui_input(InputEvent& event) override {
        if (const auto* mb = event.as<InputEventMouseButton>()) {
            log_.push_back(name() + (mb->pressed ? " down" : " up"));
            last_local = mb->position;
        } else if (event.as<InputEventMouseMotion>()) {
            log_.push_back(name() + " move");
        } else {
            // Text events are logged as keys too, as is any event that is neither a mouse button
            // nor a motion.
            log_.push_back(name() + " key");
        }
        if (takes)
            event.accept();
    }

    bool takes = false;
    // Written by button events only, with the position as this control received it.
    Vector2 last_local{};

  private:
    std::vector<std::string>& log_;
};

// A world node that records what reaches the unhandled stage.
class WorldListener : public Node {
  public:
    WorldListener(std::vector<std::string>& log) : Node("World"), log_(log) {
        set_process_unhandled_input(true);
    }
    // Logs the same word for every kind of event, releases and motions included.
    void _unhandled_input(InputEvent&) override { log_.push_back("World"); }

  private:
    std::vector<std::string>& log_;
};

}  // namespace lk::test
