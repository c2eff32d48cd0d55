/*
 * Stateless polygon and segment geometry built on cross products, whose sign tells which side of
 * an edge a point lies on. The signed area underlies the convexity test and the clipping, and the
 * overlap test is that clipping with its result reduced to empty or not.
 */
#include "engine/physics/geometry_2d.h"

#include <cmath>

namespace lk {

// Sums the cross products of neighbouring corners, which is twice the area. The square (0,0),
// (2,0), (2,2), (0,2) sums to 0 + 4 + 4 + 0 = 8 and gives 4; listed in reverse it gives -4.
double Geometry2D::signed_polygon_area(const std::vector<Vector2>& polygon) {
    const size_t n = polygon.size();
    if (n < 3)
        return 0.0;
    double twice = 0.0;
    for (size_t i = 0; i < n; ++i)
        twice += polygon[i].cross(polygon[(i + 1) % n]);
    return twice * 0.5;
}

double Geometry2D::polygon_area(const std::vector<Vector2>& polygon) {
    return std::abs(signed_polygon_area(polygon));
}

bool Geometry2D::is_polygon_convex(const std::vector<Vector2>& polygon) {
    const size_t n = polygon.size();
    if (n < 3 || polygon_area(polygon) <= kAreaEpsilon)
        return false;
    int sign = 0;
    for (size_t i = 0; i < n; ++i) {
        const Vector2 a = polygon[i], b = polygon[(i + 1) % n], c = polygon[(i + 2) % n];
        const double turn = (b - a).cross(c - b);
        // Straight runs and repeated corners have no turn, so they must not set or contradict the
        // sign.
        if (std::abs(turn) <= kAreaEpsilon)
            continue;
        const int s = turn > 0.0 ? 1 : -1;
        if (sign != 0 && s != sign)
            return false;
        sign = s;
    }
    return true;
}

bool Geometry2D::is_point_in_convex_polygon(Vector2 point, const Vector2* polygon, int count) {
    if (count < 3)
        return false;
    // A point on an edge's line sets neither flag, which is why the border counts as inside.
    bool any_positive = false, any_negative = false;
    for (int i = 0; i < count; ++i) {
        const Vector2 a = polygon[i], b = polygon[(i + 1) % count];
        const double side = (b - a).cross(point - a);
        any_positive |= side > 0.0;
        any_negative |= side < 0.0;
        if (any_positive && any_negative)
            return false;
    }
    return true;
}

bool Geometry2D::is_point_in_convex_polygon(Vector2 point, const std::vector<Vector2>& polygon) {
    return is_point_in_convex_polygon(point, polygon.data(), int(polygon.size()));
}

Vector2 Geometry2D::closest_point_on_segment(Vector2 point, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const double len2 = ab.length_squared();
    if (len2 == 0.0)
        return a;
    double t = (point - a).dot(ab) / len2;
    // Keeps the result on the segment: from (0,0) to (10,0), the point (14,3) gives t = 1.4, cut
    // to 1, so b is returned.
    t = t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
    return a + ab * t;
}

std::vector<Vector2> Geometry2D::intersect_convex_polygons(const std::vector<Vector2>& a,
                                                           const std::vector<Vector2>& b) {
    // Clip a by each edge of b in turn; "inside" is the side b winds around.
    const double winding = signed_polygon_area(b);
    if (a.size() < 3 || std::abs(winding) <= kAreaEpsilon)
        return {};
    // Flips the side test for the opposite winding, so that inside is never negative.
    const double orient = winding > 0.0 ? 1.0 : -1.0;
    std::vector<Vector2> out = a;
    std::vector<Vector2> in;
    const size_t n = b.size();
    for (size_t e = 0; e < n && !out.empty(); ++e) {
        const Vector2 p = b[e], q = b[(e + 1) % n];
        const Vector2 edge = q - p;
        auto side = [&](Vector2 v) { return edge.cross(v - p) * orient; };
        // The last edge's result becomes this edge's input; swapping reuses both buffers.
        in.swap(out);
        out.clear();
        for (size_t i = 0; i < in.size(); ++i) {
            const Vector2 cur = in[i], next = in[(i + 1) % in.size()];
            const double sc = side(cur), sn = side(next);
            if (sc >= 0.0)
                out.push_back(cur);
            // The signs differ here, so sc - sn cannot be zero. With sc = 3 and sn = -1 the
            // crossing lies 3/4 of the way to next. A corner exactly on the line may be added
            // twice, which adds no area.
            if ((sc >= 0.0) != (sn >= 0.0))
                out.push_back(cur + (next - cur) * (sc / (sc - sn)));
        }
    }
    return polygon_area(out) > kAreaEpsilon ? out : std::vector<Vector2>{};
}

bool Geometry2D::convex_polygons_overlap(const std::vector<Vector2>& a, const std::vector<Vector2>& b) {
    return !intersect_convex_polygons(a, b).empty();
}

}  // namespace lk
