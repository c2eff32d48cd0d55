/*
 * Turns one SDL event at a time into engine events, appended to the caller's list. Positions pass
 * through two scalings that set_view prepares: window units to output pixels, then output pixels
 * to canvas units through the letterbox. The mouse cases also update the held buttons and the last
 * pointer position, which the events they build then copy. set_view has to run again after the
 * window changes size, or positions are converted with the old sizes.
 */
#include "engine/platform/event_translator.h"

#include <algorithm>
#include <cmath>

namespace lk {

namespace {

// Matches by SDL's names, since the two numberings differ. Other buttons give None, which
// translate() drops.
MouseButton our_button(uint8_t sdl_button) {
    switch (sdl_button) {
        case SDL_BUTTON_LEFT:
            return MouseButton::Left;
        case SDL_BUTTON_MIDDLE:
            return MouseButton::Middle;
        case SDL_BUTTON_RIGHT:
            return MouseButton::Right;
        default:
            return MouseButton::None;
    }
}

}  // namespace

void EventTranslator::set_view(int window_width, int window_height, int output_width, int output_height) {
    letterbox_ = Letterbox(output_width, output_height);
    // The floor of 1 keeps a window of zero size from dividing by zero. A 1200 x 900 window with a
    // 2400 x 1800 output gives a factor of 2 on both axes.
    window_to_output_ = {double(std::max(1, output_width)) / std::max(1, window_width),
                         double(std::max(1, output_height)) / std::max(1, window_height)};
}

Vector2 EventTranslator::to_canvas(double window_x, double window_y) const {
    return letterbox_.to_canvas({window_x * window_to_output_.x, window_y * window_to_output_.y});
}

void EventTranslator::translate(const SDL_Event& event, std::vector<std::unique_ptr<InputEvent>>& out) {
    switch (event.type) {
        case SDL_MOUSEMOTION: {
            auto e = std::make_unique<InputEventMouseMotion>();
            pointer_window_ = {double(event.motion.x), double(event.motion.y)};
            e->global_position = pointer_window_;
            e->position = to_canvas(event.motion.x, event.motion.y);
            // A movement is a difference, so it takes the two scales but not the letterbox's
            // offset. With a factor of 2 and a letterbox scale of 3, an xrel of 6 becomes 6 * 2 /
            // 3 = 4.
            e->relative =
                Vector2{event.motion.xrel * window_to_output_.x, event.motion.yrel * window_to_output_.y} /
                letterbox_.scale();
            e->button_mask = buttons_;
            out.push_back(std::move(e));
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const MouseButton b = our_button(event.button.button);
            // Leaves before the mask and the pointer are touched, so an unmapped button changes
            // nothing.
            if (b == MouseButton::None)
                break;
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            // Updated before the event is built: a press carries its own bit, a release no longer
            // does.
            buttons_ = down ? buttons_ | mouse_button_bit(b) : buttons_ & ~mouse_button_bit(b);
            pointer_window_ = {double(event.button.x), double(event.button.y)};
            auto e =
                std::make_unique<InputEventMouseButton>(b, down, to_canvas(event.button.x, event.button.y));
            e->global_position = pointer_window_;
            e->button_mask = buttons_;
            // A third quick click counts as a double click too; a release does not.
            e->double_click = down && event.button.clicks >= 2;
            out.push_back(std::move(e));
            break;
        }
        case SDL_MOUSEWHEEL: {
            // A flipped wheel reports its turns with the opposite sign, which this undoes.
            const double flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0 : 1.0;
            const double dx = event.wheel.preciseX * flip, dy = event.wheel.preciseY * flip;
            pointer_window_ = {double(event.wheel.mouseX), double(event.wheel.mouseY)};
            // The wheel's buttons do not enter buttons_, as they are not held. The direction lies
            // in the button, so the factor is positive: a dy of -0.5 gives a press and a release
            // of WheelDown, both with factor 0.5.
            auto turn = [&](MouseButton b, double amount) {
                for (bool pressed : {true, false}) {
                    auto e = std::make_unique<InputEventMouseButton>(
                        b, pressed, to_canvas(pointer_window_.x, pointer_window_.y));
                    e->global_position = pointer_window_;
                    e->button_mask = buttons_;
                    e->factor = std::abs(amount);
                    out.push_back(std::move(e));
                }
            };
            // One event can turn both axes and then adds four events, the vertical pair first.
            if (dy != 0.0)
                turn(dy > 0.0 ? MouseButton::WheelUp : MouseButton::WheelDown, dy);
            if (dx != 0.0)
                turn(dx > 0.0 ? MouseButton::WheelRight : MouseButton::WheelLeft, dx);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            auto e = std::make_unique<InputEventKey>(event.key.keysym.sym, event.key.keysym.scancode,
                                                     event.type == SDL_KEYDOWN,
                                                     KeyModifiers::from_sdl(event.key.keysym.mod));
            e->echo = event.key.repeat != 0;
            out.push_back(std::move(e));
            break;
        }
        case SDL_TEXTINPUT:
            out.push_back(std::make_unique<InputEventText>(event.text.text));
            break;
        default:
            break;
    }
}

}  // namespace lk
