/*
 * Fits the canvas into the output once, in the constructor; the conversions then use the stored
 * scale and viewport corner, to_canvas undoing to_output.
 */
#include "engine/render/letterbox.h"

#include <algorithm>
#include <cmath>

namespace lk {

Letterbox::Letterbox(int output_width, int output_height)
    : output_width_(std::max(1, output_width)), output_height_(std::max(1, output_height)) {
    // A 1920 x 1080 output gives min(2.4, 1.8) = 1.8, so a viewport of 1440 x 1080 at (240, 0).
    scale_ = std::min(double(output_width_) / kCanvasWidth, double(output_height_) / kCanvasHeight);
    int w = std::max(1, int(std::lround(kCanvasWidth * scale_)));
    int h = std::max(1, int(std::lround(kCanvasHeight * scale_)));
    // An odd leftover pixel goes to the right or bottom bar.
    viewport_ = {(output_width_ - w) / 2, (output_height_ - h) / 2, w, h};
}

Transform2D Letterbox::canvas_to_output() const {
    return {Vector2{scale_, 0.0}, Vector2{0.0, scale_}, Vector2{double(viewport_.x), double(viewport_.y)}};
}

Vector2 Letterbox::to_output(Vector2 canvas_point) const {
    return canvas_to_output().xform(canvas_point);
}

Vector2 Letterbox::to_canvas(Vector2 output_point) const {
    return Vector2{(output_point.x - viewport_.x) / scale_, (output_point.y - viewport_.y) / scale_};
}

}  // namespace lk
