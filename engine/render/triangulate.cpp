/*
 * Cuts a polygon into index triples by clipping ears: a convex corner whose triangle holds no
 * other remaining point is emitted and removed, until three corners are left. Crossing edges are
 * ruled out first, then the sign of the area decides which turn counts as convex, so both windings
 * work. The triples keep the winding of the input.
 */
#include "engine/render/triangulate.h"

namespace lk {

namespace {

// The three cross products agree in sign for either winding. Zero passes too, so a point on the
// triangle's edge blocks the ear.
bool inside_triangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    const double d1 = (b - a).cross(p - a), d2 = (c - b).cross(p - b), d3 = (a - c).cross(p - c);
    return (d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0);
}

// The signs are strict: segments that only touch, or lie on one line, do not cross.
bool segments_cross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    const double d1 = (b - a).cross(c - a), d2 = (b - a).cross(d - a);
    const double d3 = (d - c).cross(a - c), d4 = (d - c).cross(b - c);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

bool has_crossing_edges(std::span<const Vector2> p) {
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1)
                continue;  // neighbours through the closing edge
            if (segments_cross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n]))
                return true;
        }
    }
    return false;
}

}  // namespace

bool triangulate_polygon(std::span<const Vector2> points, std::vector<int>& out) {
    const int n = int(points.size());
    if (n < 3 || has_crossing_edges(points))
        return false;
    // Twice the signed area, used only for its sign: the square (0,0), (1,0), (1,1), (0,1) sums to
    // 0+1+1+0 = 2, so winding is 1.
    double area = 0.0;
    for (int i = 0; i < n; ++i)
        area += points[size_t(i)].cross(points[size_t((i + 1) % n)]);
    const double winding = area >= 0.0 ? 1.0 : -1.0;

    std::vector<int> left(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        left[size_t(i)] = i;
    // The caller's earlier indices end here; a failure cuts back to this size.
    const size_t start = out.size();
    while (left.size() > 3) {
        const size_t m = left.size();
        bool clipped = false;
        for (size_t i = 0; i < m && !clipped; ++i) {
            // Adding m first keeps the unsigned index from wrapping: for i = 0 and m = 5 the
            // previous corner is 4.
            const int ia = left[(i + m - 1) % m], ib = left[i], ic = left[(i + 1) % m];
            const Vector2 a = points[size_t(ia)], b = points[size_t(ib)], c = points[size_t(ic)];
            if ((b - a).cross(c - b) * winding <= 0.0)
                continue;  // a reflex or flat corner is no ear
            bool empty = true;
            for (int j : left) {
                if (j != ia && j != ib && j != ic && inside_triangle(points[size_t(j)], a, b, c)) {
                    empty = false;
                    break;
                }
            }
            if (!empty)
                continue;
            out.insert(out.end(), {ia, ib, ic});
            left.erase(left.begin() + std::ptrdiff_t(i));
            clipped = true;
        }
        if (!clipped) {
            // Only collinear points may be left; anything else means crossing edges.
            bool flat = true;
            for (size_t i = 0; i < m && flat; ++i) {
                const Vector2 a = points[size_t(left[(i + m - 1) % m])], b = points[size_t(left[i])],
                              c = points[size_t(left[(i + 1) % m])];
                flat = std::abs((b - a).cross(c - b)) < 1e-9;
            }
            // A remainder without area needs no triangles, so those already emitted are the
            // result.
            if (flat)
                return true;
            out.resize(start);
            return false;
        }
    }
    out.insert(out.end(), {left[0], left[1], left[2]});
    return true;
}

}  // namespace lk
