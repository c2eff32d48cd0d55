#pragma once
// Rect2: an axis-aligned rectangle given by its top-left corner and its size (y grows downwards).
// A rectangle with a negative size is empty for every test.
#include <algorithm>

#include "engine/core/math.h"

namespace lk {

struct Rect2 {
    Vector2 position{};
    Vector2 size{};

    constexpr Rect2() = default;
    constexpr Rect2(Vector2 position_, Vector2 size_) : position(position_), size(size_) {}
    constexpr Rect2(double x, double y, double width, double height) : position(x, y), size(width, height) {}
    constexpr bool operator==(const Rect2&) const = default;

    constexpr Vector2 end() const { return position + size; }
    constexpr Vector2 center() const { return position + size * 0.5; }
    constexpr bool has_area() const { return size.x > 0.0 && size.y > 0.0; }

    // Points on the left and top edges are inside, points on the right and bottom edges are not.
    constexpr bool has_point(Vector2 p) const {
        return p.x >= position.x && p.y >= position.y && p.x < position.x + size.x &&
               p.y < position.y + size.y;
    }
    // Rectangles that only touch do not intersect.
    constexpr bool intersects(const Rect2& o) const {
        return position.x < o.position.x + o.size.x && o.position.x < position.x + size.x &&
               position.y < o.position.y + o.size.y && o.position.y < position.y + size.y;
    }
    constexpr bool encloses(const Rect2& o) const {
        return o.position.x >= position.x && o.position.y >= position.y && o.end().x <= end().x &&
               o.end().y <= end().y;
    }
    // The smallest rectangle holding both.
    Rect2 merge(const Rect2& o) const {
        const Vector2 lo{std::min(position.x, o.position.x), std::min(position.y, o.position.y)};
        const Vector2 hi{std::max(end().x, o.end().x), std::max(end().y, o.end().y)};
        return {lo, hi - lo};
    }
    // Moved out by margin on every side (a negative margin shrinks it).
    constexpr Rect2 grow(double margin) const {
        return {position - Vector2{margin, margin}, size + Vector2{margin * 2.0, margin * 2.0}};
    }
};

}  // namespace lk
