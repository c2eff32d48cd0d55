/*
 * Turns an item's draw calls, given in local coordinates, into textured quads and triangle lists
 * for the renderer. begin_item sets the transform, colour and grey flag that the following calls
 * share, so it has to come before an item draws. Rectangles and outlines end in draw_triangles,
 * and text ends in the texture path; polylines build their own strip. The point and index buffers
 * are members reused between calls, so their contents last only until the next shape.
 */
#include "engine/render/canvas_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/renderer.h"
#include "engine/render/text_paragraph.h"
#include "engine/render/texture_2d.h"

namespace lk {

namespace {

// Corners sharper than this bevel instead of reaching far out.
constexpr double kMiterLimit = 2.0;

// A quarter turn: (1, 0) becomes (0, 1). The length is kept.
Vector2 perpendicular(Vector2 d) {
    return {-d.y, d.x};
}

}  // namespace

// With a null renderer the draw calls output nothing.
void CanvasPainter::begin_item(Renderer* renderer, double output_scale, const Transform2D& to_output,
                               Color color, bool grey) {
    renderer_ = renderer;
    output_scale_ = output_scale;
    to_output_ = to_output;
    color_ = color;
    grey_ = grey;
}

Color CanvasPainter::final_color(Color c) const {
    Color out = color_ * c;
    if (grey_) {
        // Taken after tinting, so the tint affects the brightness: pure red turns into grey 0.299.
        // Alpha is kept. Textures need the grey flag as well, since a grey tint alone would leave
        // their own colours.
        const float l = 0.299f * out.r + 0.587f * out.g + 0.114f * out.b;
        out = {l, l, l, out.a};
    }
    return out;
}

void CanvasPainter::draw_texture(const Texture2D& texture, Vector2 position, Color tint) {
    draw_texture_rect(texture, Rect2{position, texture.size()}, Rect2{{}, texture.size()}, false, false,
                      tint);
}

void CanvasPainter::draw_texture_rect(const Texture2D& texture, const Rect2& dst, const Rect2& src,
                                      bool flip_h, bool flip_v, Color tint) {
    if (!renderer_ || !src.has_area() || !dst.has_area())
        return;
    const double sx = dst.size.x / src.size.x, sy = dst.size.y / src.size.y;
    // Maps the region, measured from its own corner, onto dst. A flip negates the axis and starts
    // from the far edge: with dst x 10, width 40 and a region 20 wide, flip_h gives scale -2 and
    // origin 50, so 0 lands on 50 and 20 on 10.
    const Transform2D region_to_local{
        Vector2{flip_h ? -sx : sx, 0.0}, Vector2{0.0, flip_v ? -sy : sy},
        dst.position + Vector2{flip_h ? dst.size.x : 0.0, flip_v ? dst.size.y : 0.0}};
    renderer_->draw_texture(texture, output_scale_, src, to_output_ * region_to_local, final_color(tint),
                            grey_);
}

void CanvasPainter::draw_texture_region(const Texture2D& texture, const Transform2D& place, const Rect2& src,
                                        Color tint) {
    if (!renderer_ || !src.has_area())
        return;
    renderer_->draw_texture(texture, output_scale_, src, to_output_ * place, final_color(tint), grey_);
}

void CanvasPainter::draw_rect(const Rect2& rect, Color color) {
    if (!rect.has_area())
        return;
    const Vector2 corners[4] = {
        rect.position, {rect.end().x, rect.position.y}, rect.end(), {rect.position.x, rect.end().y}};
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    draw_triangles(corners, kQuad, color);
}

void CanvasPainter::draw_rect_outline(const Rect2& rect, Color color, double width) {
    // Limited to half of each side so that opposite strips cannot overlap: a 10 by 4 rectangle
    // asked for width 3 gets 2, and its two horizontal strips fill it.
    width = std::min({width, rect.size.x / 2.0, rect.size.y / 2.0});
    if (width <= 0.0)
        return;
    const Vector2 p = rect.position, e = rect.end();
    draw_rect({p, {rect.size.x, width}}, color);
    draw_rect({{p.x, e.y - width}, {rect.size.x, width}}, color);
    // The side strips run between the horizontal ones, so a translucent colour is not laid twice
    // on the corners.
    draw_rect({{p.x, p.y + width}, {width, rect.size.y - 2.0 * width}}, color);
    draw_rect({{e.x - width, p.y + width}, {width, rect.size.y - 2.0 * width}}, color);
}

void CanvasPainter::draw_triangles(std::span<const Vector2> points, std::span<const int> indices,
                                   Color color) {
    if (!renderer_ || points.empty() || indices.size() < 3)
        return;
    points_.clear();
    for (Vector2 p : points)
        points_.push_back(to_output_.xform(p));
    renderer_->draw_triangles(points_, indices, final_color(color));
}

void CanvasPainter::draw_polyline(std::span<const Vector2> points, Color color, double width, bool closed) {
    if (!renderer_ || width <= 0.0)
        return;
    // Consecutive equal points give no direction: drop them.
    std::vector<Vector2>& pts = points_;
    pts.clear();
    for (Vector2 p : points) {
        if (pts.empty() || !(p - pts.back()).is_equal_approx({}))
            pts.push_back(p);
    }
    // The wrap-around below closes the loop already; a repeated first point would add a segment
    // without direction.
    if (closed && pts.size() > 2 && (pts.front() - pts.back()).is_equal_approx({}))
        pts.pop_back();
    const size_t n = pts.size();
    if (n < 2)
        return;
    const double half = width / 2.0;
    // Left and right edge of the strip at each point, appended after the points themselves.
    for (size_t i = 0; i < n; ++i) {
        const bool has_prev = closed || i > 0, has_next = closed || i + 1 < n;
        const Vector2 d_in = has_prev ? (pts[i] - pts[(i + n - 1) % n]).normalized() : Vector2{};
        const Vector2 d_out = has_next ? (pts[(i + 1) % n] - pts[i]).normalized() : Vector2{};
        Vector2 normal = perpendicular(has_next ? d_out : d_in);
        double length = half;
        if (has_prev && has_next) {
            // The miter points along the bisector and is lengthened to keep the strip's width
            // through the bend. For width 10 at a right angle, cos_half is about 0.707 and the
            // length 5 / 0.707, about 7.07. Turns of 120 degrees or more keep the outgoing
            // segment's normal at half width.
            const Vector2 miter = (perpendicular(d_in) + perpendicular(d_out)).normalized();
            const double cos_half = miter.dot(perpendicular(d_out));
            if (miter.length_squared() > 0.0 && cos_half > 1.0 / kMiterLimit) {
                normal = miter;
                length = half / cos_half;
            }
        }
        pts.push_back(pts[i] + normal * length);
        pts.push_back(pts[i] - normal * length);
    }
    indices_.clear();
    const size_t segments = closed ? n : n - 1;
    for (size_t s = 0; s < segments; ++s) {
        // Point i has its edges at n + 2i and n + 2i + 1. With 3 points, segment 0 joins 3, 4 to
        // 5, 6; when closed, segment 2 joins 7, 8 back to 3, 4.
        const int l0 = int(n + 2 * s), r0 = l0 + 1;
        const int l1 = int(n + 2 * ((s + 1) % n)), r1 = l1 + 1;
        indices_.insert(indices_.end(), {l0, r0, r1, l0, r1, l1});
    }
    // Transformed only now, so the width is in local units and scales with the item.
    for (Vector2& p : pts)
        p = to_output_.xform(p);
    // Goes straight to the renderer, because draw_triangles would clear points_, which holds this
    // strip.
    renderer_->draw_triangles(pts, indices_, final_color(color));
}

void CanvasPainter::draw_text(const TextParagraph& text, Vector2 position, Color tint) {
    // The texture is asked for at the output scale; without one, nothing is drawn.
    const Texture2D* texture = text.texture(output_scale_);
    if (!texture)
        return;
    draw_texture(*texture, position + text.texture_offset(), tint);
}

}  // namespace lk
