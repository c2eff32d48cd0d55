/*
 * Decides overlaps with the separating axis test, after trying cheaper answers: bounding boxes
 * first, then distances where a circle is involved. place stores corners as offsets from the
 * origin, and finish derives the bounds, the unit axes and the upright flag from them. overlaps
 * only reads these, so a shape must be placed before it is moved or tested.
 */
#include "engine/physics/placed_shape.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/geometry_2d.h"

namespace lk {

namespace {
// Projections closer than this (in pixels) count as touching, which absorbs the rounding of rotations.
constexpr double kTouch = 1e-9;
}  // namespace

// point_count_ must be set before a corner is read, since offsets() picks the buffer by it: 8
// corners stay inline, 9 go to the heap vector, which keeps its memory for later shapes.
Vector2* PlacedShape::resize_points(int count) {
    point_count_ = count;
    if (count <= kInline)
        return inline_offsets_.data();
    heap_offsets_.resize(size_t(count));
    return heap_offsets_.data();
}

// The buffer follows the room asked for, not the axes kept, so dropping a zero axis cannot send
// axes() to the wrong buffer.
void PlacedShape::reserve_axes(int count) {
    axis_count_ = 0;
    axes_on_heap_ = count > kInline;
    if (axes_on_heap_)
        heap_axes_.resize(size_t(count));
}

// Unit length makes projections come out in pixels, as kTouch assumes. Two equal neighbouring
// corners give a zero vector, which has no direction and would divide by zero.
void PlacedShape::add_axis(Vector2 v) {
    const double len = v.length();
    if (len == 0.0)
        return;
    (axes_on_heap_ ? heap_axes_.data() : inline_axes_.data())[axis_count_++] = v / len;
}

void PlacedShape::place(const Shape2D& shape, const Transform2D& xform) {
    // Cleared first because the circle case returns before finish; a flag left from an earlier box
    // would let overlaps answer by bounds alone.
    fills_bounds_ = false;
    switch (shape.kind()) {
        case Shape2D::Kind::Empty:
            kind_ = Kind::Empty;
            return;
        case Shape2D::Kind::Circle: {
            kind_ = Kind::Circle;
            point_count_ = 0;
            axis_count_ = 0;
            center_ = xform.origin;
            const Vector2 s = xform.scale();
            // The absolute values keep a mirroring scale from losing out: radius 10 under (2, -3)
            // becomes 30.
            radius_ = shape.radius() * std::max(std::abs(s.x), std::abs(s.y));
            min_ = center_ - Vector2{radius_, radius_};
            max_ = center_ + Vector2{radius_, radius_};
            return;
        }
        case Shape2D::Kind::Segment: {
            kind_ = Kind::Segment;
            Vector2* p = resize_points(2);
            p[0] = xform.basis_xform(shape.a());
            p[1] = xform.basis_xform(shape.b());
            break;
        }
        case Shape2D::Kind::Rectangle:
        case Shape2D::Kind::ConvexPolygon: {
            kind_ = Kind::Polygon;
            const auto& corners = shape.points();
            Vector2* p = resize_points(int(corners.size()));
            for (size_t i = 0; i < corners.size(); ++i)
                p[i] = xform.basis_xform(corners[i]);
            break;
        }
    }
    finish(shape.kind() == Shape2D::Kind::Rectangle, xform.origin);
}

void PlacedShape::move_to(Vector2 origin) {
    if (kind_ == Kind::Circle) {
        const Vector2 r{radius_, radius_};
        center_ = origin;
        min_ = center_ - r;
        max_ = center_ + r;
        return;
    }
    origin_ = origin;
    min_ = offset_min_ + origin;
    max_ = offset_max_ + origin;
}

// Needs kind_ and the offsets set already, with at least three corners unless the shape is a
// segment, as p[2] is read below.
void PlacedShape::finish(bool parallelogram, Vector2 origin) {
    const Vector2* p = offsets();
    offset_min_ = offset_max_ = p[0];
    for (int i = 1; i < point_count_; ++i) {
        offset_min_ = {std::min(offset_min_.x, p[i].x), std::min(offset_min_.y, p[i].y)};
        offset_max_ = {std::max(offset_max_.x, p[i].x), std::max(offset_max_.y, p[i].y)};
    }
    move_to(origin);
    const Vector2 d0 = p[1] - p[0];
    if (kind_ == Kind::Segment) {
        // A segment has no area, so its own direction may separate too (collinear segments).
        reserve_axes(2);
        add_axis({-d0.y, d0.x});
        add_axis(d0);
        fills_bounds_ = d0.x == 0.0 || d0.y == 0.0;
        return;
    }
    // A placed rectangle is a parallelogram: its opposite edges give the same two axes.
    const int edges = parallelogram ? 2 : point_count_;
    reserve_axes(edges);
    for (int i = 0; i < edges; ++i) {
        const Vector2 d = p[(i + 1) % point_count_] - p[i];
        add_axis({-d.y, d.x});
    }
    const Vector2 d1 = p[2] - p[1];
    // Either edge may be the horizontal one, so a box turned by an exact quarter still counts. The
    // zeros are compared exactly: a turn that leaves a rounding residue goes through the axis test
    // instead.
    fills_bounds_ = parallelogram && ((d0.y == 0.0 && d1.x == 0.0) || (d0.x == 0.0 && d1.y == 0.0));
}

bool PlacedShape::overlaps(const PlacedShape& o) const {
    if (kind_ == Kind::Empty || o.kind_ == Kind::Empty)
        return false;
    if (max_.x <= o.min_.x || o.max_.x <= min_.x || max_.y <= o.min_.y || o.max_.y <= min_.y)
        return false;
    if (fills_bounds_ && o.fills_bounds_)
        return true;
    if (kind_ == Kind::Circle && o.kind_ == Kind::Circle) {
        const double r = radius_ + o.radius_;
        return (center_ - o.center_).length_squared() < r * r;
    }
    if (kind_ == Kind::Circle)
        return circle_overlaps(o);
    if (o.kind_ == Kind::Circle)
        return o.circle_overlaps(*this);
    // One axis with a gap proves two convex shapes apart, but it may belong to either shape, so
    // both sets are tried.
    return !separated_on_axes_of(o) && !o.separated_on_axes_of(*this);
}

// s must have corners; overlaps deals with empty shapes and circle pairs beforehand. A circle of
// radius 0 overlaps nothing here, even with its centre inside s.
bool PlacedShape::circle_overlaps(const PlacedShape& s) const {
    if (s.fills_bounds_) {
        // An upright box or ray: its closest point to the centre is the centre clamped into it.
        const Vector2 c{std::clamp(center_.x, s.min_.x, s.max_.x), std::clamp(center_.y, s.min_.y, s.max_.y)};
        if (c == center_)
            return radius_ > 0.0;
        // For a box from (0, 0) to (10, 10), centre (13, 14) and radius 5, the closest point is
        // (10, 10); 9 + 16 is not below 25, so they only touch.
        return (c - center_).length_squared() < radius_ * radius_;
    }
    const int n = s.point_count_;
    std::array<Vector2, kInline> inline_corners;
    std::vector<Vector2> heap_corners;
    if (n > kInline)
        heap_corners.resize(size_t(n));
    Vector2* p = n > kInline ? heap_corners.data() : inline_corners.data();
    s.copy_points(p);
    // The edge loop alone would miss a small circle deep inside a large polygon, far from its
    // edges.
    if (s.kind_ == Kind::Polygon && Geometry2D::is_point_in_convex_polygon(center_, p, n))
        return radius_ > 0.0;
    const int edges = s.kind_ == Kind::Segment ? 1 : n;
    for (int i = 0; i < edges; ++i) {
        const Vector2 c = Geometry2D::closest_point_on_segment(center_, p[i], p[(i + 1) % n]);
        if ((c - center_).length_squared() < radius_ * radius_)
            return true;
    }
    return false;
}

void PlacedShape::copy_points(Vector2* out) const {
    for (int i = 0; i < point_count_; ++i)
        out[i] = point(i);
}

bool PlacedShape::separated_on(Vector2 axis, const PlacedShape& a, const PlacedShape& b) {
    double a_lo = axis.dot(a.point(0)), a_hi = a_lo;
    for (int i = 1; i < a.point_count_; ++i) {
        const double d = axis.dot(a.point(i));
        a_lo = std::min(a_lo, d);
        a_hi = std::max(a_hi, d);
    }
    double b_lo = axis.dot(b.point(0)), b_hi = b_lo;
    for (int i = 1; i < b.point_count_; ++i) {
        const double d = axis.dot(b.point(i));
        b_lo = std::min(b_lo, d);
        b_hi = std::max(b_hi, d);
    }
    // Spans of 0 to 10 and 9.9999999999 to 20 cross by 1e-10, less than kTouch, and so count as
    // apart.
    return a_hi <= b_lo + kTouch || b_hi <= a_lo + kTouch;
}

bool PlacedShape::separated_on_axes_of(const PlacedShape& other) const {
    const Vector2* ax = axes();
    for (int i = 0; i < axis_count_; ++i) {
        if (separated_on(ax[i], *this, other))
            return true;
    }
    return false;
}

}  // namespace lk
