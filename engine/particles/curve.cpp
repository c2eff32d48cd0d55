/*
 * Keeps points sorted by offset on insertion, so that sampling can find the two neighbours of an
 * offset by binary search and mix them.
 */
#include "engine/particles/curve.h"

#include <algorithm>

namespace lk {

Curve::Curve(std::initializer_list<Point> points) {
    for (const Point& p : points)
        add_point(p.offset, p.value);
}

void Curve::add_point(double offset, double value) {
    auto at = std::upper_bound(points_.begin(), points_.end(), offset,
                               [](double o, const Point& p) { return o < p.offset; });
    points_.insert(at, {offset, value});
}

double Curve::sample(double offset) const {
    if (points_.empty())
        return 1.0;
    auto next = std::upper_bound(points_.begin(), points_.end(), offset,
                                 [](double o, const Point& p) { return o < p.offset; });
    if (next == points_.begin())
        return next->value;
    if (next == points_.end())
        return points_.back().value;
    // The next point lies strictly after the offset and this one at or before it, so the divisor
    // stays above zero even when points share an offset.
    const Point& a = *(next - 1);
    return a.value + (next->value - a.value) * (offset - a.offset) / (next->offset - a.offset);
}

}  // namespace lk
