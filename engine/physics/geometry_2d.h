#pragma once
// Geometry2D: plane geometry on point lists, for the overlap tests and the game's own shape checks.
// Polygons are lists of corners in order, either winding. (Normalising a vector is
// Vector2::normalized.)
#include <vector>

#include "engine/core/math.h"

namespace lk {

class Geometry2D {
  public:
    // Areas below this count as empty (touching or collinear shapes).
    static constexpr double kAreaEpsilon = 1e-9;

    // Positive for one winding, negative for the other, 0 for fewer than three points.
    static double signed_polygon_area(const std::vector<Vector2>& polygon);
    static double polygon_area(const std::vector<Vector2>& polygon);

    // At least three corners, a non-zero area, and every turn the same way (straight runs allowed).
    static bool is_polygon_convex(const std::vector<Vector2>& polygon);

    // Inside or on the border of a convex polygon of either winding.
    static bool is_point_in_convex_polygon(Vector2 point, const std::vector<Vector2>& polygon);
    static bool is_point_in_convex_polygon(Vector2 point, const Vector2* polygon, int count);

    static Vector2 closest_point_on_segment(Vector2 point, Vector2 a, Vector2 b);

    // The common part of two convex polygons (empty when they do not overlap).
    static std::vector<Vector2> intersect_convex_polygons(const std::vector<Vector2>& a,
                                                          const std::vector<Vector2>& b);
    // Whether two convex polygons share an area larger than kAreaEpsilon; touching is not enough.
    static bool convex_polygons_overlap(const std::vector<Vector2>& a, const std::vector<Vector2>& b);
};

}  // namespace lk
