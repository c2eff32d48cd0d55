#pragma once
// CanvasPainter: what a canvas item draws with in _draw. Coordinates are the item's local ones; the
// painter applies the item's transform to output pixels, its colour (modulate of the chain times
// self_modulate, times any tint given here) and its material's grey look. Clipping is already set.
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/rect2i.h"

namespace lk {

class Renderer;
class Texture2D;
class TextParagraph;

class CanvasPainter {
  public:
    // Used by the canvas for each item.
    void begin_item(Renderer* renderer, double output_scale, const Transform2D& to_output, Color color,
                    bool grey);

    double output_scale() const { return output_scale_; }
    const Transform2D& transform() const { return to_output_; }

    // The whole texture at its own size with its top-left corner at `position`.
    void draw_texture(const Texture2D& texture, Vector2 position, Color tint = {});
    // The part `src` of the texture (its canvas units) stretched over `dst`, mirrored on request.
    void draw_texture_rect(const Texture2D& texture, const Rect2& dst, const Rect2& src, bool flip_h = false,
                           bool flip_v = false, Color tint = {});
    // The part `src` of the texture placed by `place`, which maps the region (0, 0)..src.size into
    // local coordinates (particles: each its own position, rotation and scale).
    void draw_texture_region(const Texture2D& texture, const Transform2D& place, const Rect2& src,
                             Color tint = {});
    void draw_rect(const Rect2& rect, Color color);
    // A frame of `width` inside the rectangle.
    void draw_rect_outline(const Rect2& rect, Color color, double width);
    // Triangles of three indices each.
    void draw_triangles(std::span<const Vector2> points, std::span<const int> indices, Color color);
    // A line through the points, `width` wide, with mitred corners.
    void draw_polyline(std::span<const Vector2> points, Color color, double width, bool closed = false);
    // The paragraph's box with its top-left corner at `position`.
    void draw_text(const TextParagraph& text, Vector2 position, Color tint = {});

  private:
    Color final_color(Color c) const;

    Renderer* renderer_ = nullptr;
    double output_scale_ = 1.0;
    Transform2D to_output_{};
    Color color_{};
    bool grey_ = false;
    std::vector<Vector2> points_;  // scratch, kept between calls
    std::vector<int> indices_;
};

}  // namespace lk
