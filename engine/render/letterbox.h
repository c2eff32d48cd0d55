#pragma once
// Letterbox: how the logical canvas (the game's 800 x 600 coordinates) sits in an output of any pixel
// size. The canvas is scaled uniformly to the largest size that fits and centred; the bars left over
// stay black. Canvas and output coordinates convert both ways through it (the window layer uses it to
// turn pointer positions into canvas positions).
#include "engine/core/math.h"
#include "engine/render/rect2i.h"

namespace lk {

inline constexpr int kCanvasWidth = 800;
inline constexpr int kCanvasHeight = 600;

class Letterbox {
  public:
    // An output with no area counts as one pixel, so the scale stays positive.
    Letterbox(int output_width, int output_height);

    int output_width() const { return output_width_; }
    int output_height() const { return output_height_; }
    // Output pixels per canvas unit.
    double scale() const { return scale_; }
    // The output pixels the canvas covers.
    Rect2i viewport() const { return viewport_; }

    Transform2D canvas_to_output() const;
    Vector2 to_output(Vector2 canvas_point) const;
    Vector2 to_canvas(Vector2 output_point) const;

    bool operator==(const Letterbox&) const = default;

  private:
    int output_width_;
    int output_height_;
    double scale_;
    Rect2i viewport_;
};

}  // namespace lk
