#pragma once
// Shape2D: the outline of a collision shape in its node's own space, as a plain value.
//   rectangle: centred on the node, `size` wide and high
//   circle:    centred on the node
//   segment:   from a to b (the detectors' rays)
//   convex polygon: corners in order, either winding
// An empty shape (the default, and the fallback for a refused polygon) never overlaps anything.
#include <vector>

#include "engine/core/math.h"

namespace lk {

class Shape2D {
  public:
    enum class Kind { Empty, Rectangle, Circle, Segment, ConvexPolygon };

    Shape2D() = default;
    static Shape2D rectangle(Vector2 size);
    static Shape2D circle(double radius);
    static Shape2D segment(Vector2 a, Vector2 b);
    // Refused with an error (giving an empty shape) unless the corners form a convex polygon with area.
    static Shape2D convex_polygon(std::vector<Vector2> points);

    Kind kind() const { return kind_; }
    bool is_empty() const { return kind_ == Kind::Empty; }
    // Rectangle
    Vector2 size() const { return size_; }
    Vector2 half_extents() const { return size_ * 0.5; }
    // Circle
    double radius() const { return radius_; }
    // Segment
    Vector2 a() const { return a_; }
    Vector2 b() const { return b_; }
    // Convex polygon; for a rectangle, its four corners.
    const std::vector<Vector2>& points() const { return points_; }

  private:
    Kind kind_ = Kind::Empty;
    Vector2 size_{};
    double radius_ = 0.0;
    Vector2 a_{}, b_{};
    std::vector<Vector2> points_;
};

}  // namespace lk
