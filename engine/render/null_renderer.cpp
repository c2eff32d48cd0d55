/*
 * Turns each draw into a Call with its colour, output bounds and a copy of the clip then in force;
 * begin_frame empties the list, so a frame's calls stay readable after end_frame.
 */
#include "engine/render/null_renderer.h"

#include <algorithm>

#include "engine/render/texture_2d.h"

namespace lk {

namespace {

// Starts from the first point rather than from zero, so the origin does not stretch the box: (10,
// 20) and (4, 30) give position (4, 20) and size (6, 10).
Rect2 bounds_of(std::span<const Vector2> points) {
    if (points.empty())
        return {};
    Vector2 lo = points[0], hi = points[0];
    for (Vector2 p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo, hi - lo};
}

}  // namespace

void NullRenderer::begin_frame(Color clear) {
    calls_.clear();
    clear_ = clear;
    clip_ = {0, 0, width_, height_};
}

void NullRenderer::draw_texture(const Texture2D& texture, double, const Rect2& src,
                                const Transform2D& to_output, Color color, bool grey) {
    const Vector2 corners[4] = {to_output.xform({0.0, 0.0}), to_output.xform({src.size.x, 0.0}),
                                to_output.xform(src.size), to_output.xform({0.0, src.size.y})};
    calls_.push_back({Call::Kind::Texture, texture.name(), color, grey, bounds_of(corners), clip_});
}

void NullRenderer::draw_triangles(std::span<const Vector2> points, std::span<const int>, Color color) {
    calls_.push_back({Call::Kind::Triangles, {}, color, false, bounds_of(points), clip_});
}

}  // namespace lk
