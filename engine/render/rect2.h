#pragma once
// Rect2: an axis-aligned rectangle in double precision (position is the top-left corner, y grows
// downwards). Rect2i: the same in whole pixels, for clip rectangles of the output.
#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace lk {

struct Rect2 {
    Vector2 position{};
    Vector2 size{};

    constexpr Rect2() = default;
    constexpr Rect2(Vector2 p, Vector2 s) : position(p), size(s) {}
    constexpr Rect2(double x, double y, double w, double h) : position(x, y), size(w, h) {}

    constexpr Vector2 end() const { return position + size; }
    constexpr Vector2 center() const { return position + size * 0.5; }
    constexpr bool has_area() const { return size.x > 0.0 && size.y > 0.0; }
    // Half-open: the left and top edges are inside, the right and bottom ones outside.
    constexpr bool has_point(Vector2 p) const {
        return p.x >= position.x && p.y >= position.y && p.x < position.x + size.x &&
               p.y < position.y + size.y;
    }
    Rect2 intersection(const Rect2& o) const {
        Vector2 a{std::max(position.x, o.position.x), std::max(position.y, o.position.y)};
        Vector2 b{std::min(end().x, o.end().x), std::min(end().y, o.end().y)};
        return {a, {std::max(0.0, b.x - a.x), std::max(0.0, b.y - a.y)}};
    }
    constexpr bool operator==(const Rect2&) const = default;
};

struct Rect2i {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    constexpr bool is_empty() const { return w <= 0 || h <= 0; }
    constexpr bool has_point(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
    constexpr Rect2i intersection(const Rect2i& o) const {
        int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        int x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
        return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    // The pixels whose centres lie inside r.
    static Rect2i covering_centres(const Rect2& r) {
        int x0 = int(std::ceil(r.position.x - 0.5)), y0 = int(std::ceil(r.position.y - 0.5));
        int x1 = int(std::ceil(r.end().x - 0.5)), y1 = int(std::ceil(r.end().y - 0.5));
        return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    constexpr bool operator==(const Rect2i&) const = default;
};

}  // namespace lk
