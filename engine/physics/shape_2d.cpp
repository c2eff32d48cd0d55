/*
 * Builds outlines as plain values, making sizes positive and checking polygons here, because
 * PlacedShape places what it is given without checking.
 */
#include "engine/physics/shape_2d.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/geometry_2d.h"

namespace lk {

Shape2D Shape2D::rectangle(Vector2 size) {
    Shape2D s;
    s.kind_ = Kind::Rectangle;
    s.size_ = {std::abs(size.x), std::abs(size.y)};
    const Vector2 h = s.half_extents();
    // The corners run round the box, so neighbours form edges and the first two edges give both
    // axes in PlacedShape::finish. Size (-40, 20) gives corners at ±20 and ±10.
    s.points_ = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    return s;
}

Shape2D Shape2D::circle(double radius) {
    Shape2D s;
    s.kind_ = Kind::Circle;
    s.radius_ = std::abs(radius);
    return s;
}

Shape2D Shape2D::segment(Vector2 a, Vector2 b) {
    Shape2D s;
    s.kind_ = Kind::Segment;
    s.a_ = a;
    s.b_ = b;
    return s;
}

Shape2D Shape2D::convex_polygon(std::vector<Vector2> points) {
    if (!Geometry2D::is_polygon_convex(points)) {
        print_error("a collision polygon of " + std::to_string(points.size()) +
                    " corners is not convex or has no area; the shape stays empty");
        return {};
    }
    Shape2D s;
    s.kind_ = Kind::ConvexPolygon;
    s.points_ = std::move(points);
    return s;
}

}  // namespace lk
