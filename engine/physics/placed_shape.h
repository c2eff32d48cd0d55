#pragma once
// PlacedShape: a Shape2D carried into global space by a transform, with its bounding box, and the
// overlap test between two of them.
//
// Rectangles and polygons become their transformed corners (rotation, scale and skew all apply); a
// circle keeps its centre and takes the larger of the two axis scales. Shapes that only touch do not
// overlap. Corners and axes live inside the object up to kInline of them, so placing a shape every
// step neither allocates nor scatters the data the overlap test reads. The corners are kept as offsets
// from the origin and added to it where a test reads them, so a shape that only moved is shifted by
// move_to at the cost of its bounds, with the same result as placing it again.
#include <array>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/rect2.h"
#include "engine/physics/shape_2d.h"

namespace lk {

class PlacedShape {
  public:
    static constexpr int kInline = 8;

    void place(const Shape2D& shape, const Transform2D& xform);
    // The same shape and basis as the last place, at a new origin.
    void move_to(Vector2 origin);
    void clear() { kind_ = Kind::Empty; }

    bool is_empty() const { return kind_ == Kind::Empty; }
    Vector2 bounds_min() const { return min_; }
    Vector2 bounds_max() const { return max_; }
    Rect2 bounds() const { return {min_, max_ - min_}; }
    // The shape is exactly its bounding box (an upright rectangle, or a horizontal or vertical segment),
    // so two such shapes overlap exactly when their boxes do.
    bool fills_bounds() const { return fills_bounds_; }

    bool overlaps(const PlacedShape& other) const;

  private:
    enum class Kind { Empty, Circle, Segment, Polygon };

    // Corner i in global space: its offset plus the origin, as Transform2D::xform adds them.
    Vector2 point(int i) const { return offsets()[i] + origin_; }
    // The corners in global space, into out (room for point_count_).
    void copy_points(Vector2* out) const;
    const Vector2* offsets() const {
        return point_count_ <= kInline ? inline_offsets_.data() : heap_offsets_.data();
    }
    const Vector2* axes() const { return axes_on_heap_ ? heap_axes_.data() : inline_axes_.data(); }
    // Room for count corners; returns where their offsets from the origin go.
    Vector2* resize_points(int count);
    // Room for up to count axes; add_axis then appends unit axes (dropping zero ones).
    void reserve_axes(int count);
    void add_axis(Vector2 v);
    void finish(bool parallelogram, Vector2 origin);
    bool circle_overlaps(const PlacedShape& points_shape) const;
    bool separated_on_axes_of(const PlacedShape& other) const;
    static bool separated_on(Vector2 axis, const PlacedShape& a, const PlacedShape& b);

    Kind kind_ = Kind::Empty;
    bool fills_bounds_ = false;
    bool axes_on_heap_ = false;
    int point_count_ = 0;  // polygon corners, or the segment's two ends
    int axis_count_ = 0;   // unit axes that may separate this shape from another
    Vector2 center_{};
    double radius_ = 0.0;
    Vector2 origin_{};
    Vector2 min_{}, max_{};
    Vector2 offset_min_{}, offset_max_{};            // the bounds relative to the origin
    std::array<Vector2, kInline> inline_offsets_{};  // corners relative to the origin
    std::array<Vector2, kInline> inline_axes_{};
    std::vector<Vector2> heap_offsets_;  // polygons with more corners than kInline
    std::vector<Vector2> heap_axes_;
};

}  // namespace lk
