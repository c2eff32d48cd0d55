#pragma once
// EventTranslator: turns SDL's mouse, keyboard and text events into engine input events. Pointer
// positions become canvas coordinates through the letterbox of the current window size (global
// positions stay in window units); SDL's middle and right buttons swap to our numbering; a wheel turn
// becomes a press and a release of the wheel button for its direction, its factor the turn's size.
// The button mask is tracked here, so every event carries the buttons held after it.
#include <SDL2/SDL_events.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/render/letterbox.h"

namespace lk {

class EventTranslator {
  public:
    // The window's size in its own units and its drawable size in pixels (they differ on high-density
    // screens).
    void set_view(int window_width, int window_height, int output_width, int output_height);

    // Appends the engine events the SDL event stands for (none for the kinds the window handles).
    void translate(const SDL_Event& event, std::vector<std::unique_ptr<InputEvent>>& out);
    // Forgets held buttons (the window lost the mouse).
    void release_buttons() { buttons_ = 0; }

    Vector2 to_canvas(double window_x, double window_y) const;
    uint32_t button_mask() const { return buttons_; }

  private:
    Letterbox letterbox_{kCanvasWidth, kCanvasHeight};
    Vector2 window_to_output_{1.0, 1.0};
    uint32_t buttons_ = 0;
    Vector2 pointer_window_{};
};

}  // namespace lk
