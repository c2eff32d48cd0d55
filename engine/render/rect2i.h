#pragma once
// Rect2i: an axis-aligned rectangle of whole pixels, for clip rectangles of the output. (Rect2, the
// same in canvas units, is the physics module's.)
#include <algorithm>
#include <cmath>

#include "engine/core/rect2.h"

namespace lk {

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
