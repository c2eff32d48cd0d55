/*
 * Checks the 2D collision maths from the bottom up: polygon clipping and point queries,
 * rectangles, then shapes placed by a transform and tested against each other. One rule runs
 * through the cases: shapes that merely touch do not overlap. Table-driven tests name each case
 * with SCOPED_TRACE and ask pairwise overlap questions in both argument orders, so an answer that
 * depends on the order fails.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/core/rect2.h"
#include "engine/physics/geometry_2d.h"
#include "engine/physics/placed_shape.h"
#include "engine/physics/shape_2d.h"
#include "support/log_capture.h"

namespace lk {
namespace {

using Poly = std::vector<Vector2>;

// The corners run from (x, y) along +x first, then +y, so every square built here has the same
// winding.
Poly square(double x, double y, double side) {
    return {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
}

TEST(Geometry2D, ConvexPolygonIntersectionNeedsArea) {
    struct Case {
        const char* name;
        Poly a, b;
        double area;
    };
    const Poly diamond = {{1, -1}, {2, 0}, {1, 1}, {0, 0}};  // the unit square's neighbour, turned 45°
    // The expected area is that of the shared region. For diamond_on_square the diamond covers |x
    // - 1| + |y| <= 1, which leaves the triangle (0,0), (1,0), (1,-1) inside the square: area 0.5.
    const Case cases[] = {
        {"half_overlap", square(0, 0, 2), square(1, 0, 2), 2.0},
        {"contained", square(0, 0, 4), square(1, 1, 1), 1.0},
        {"touching_edge", square(0, 0, 1), square(1, 0, 1), 0.0},
        {"touching_corner", square(0, 0, 1), square(1, 1, 1), 0.0},
        {"apart", square(0, 0, 1), square(5, 5, 1), 0.0},
        {"diamond_on_square", square(0, -1, 1), diamond, 0.5},
        {"reversed_winding", square(0, 0, 2), Poly{{3, 0}, {3, 2}, {1, 2}, {1, 0}}, 2.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Poly common = Geometry2D::intersect_convex_polygons(c.a, c.b);
        EXPECT_NEAR(Geometry2D::polygon_area(common), c.area, 1e-9);
        // Overlap is derived from the area, so a shared edge or corner, with area 0, must give
        // false.
        EXPECT_EQ(Geometry2D::convex_polygons_overlap(c.a, c.b), c.area > 0.0);
        EXPECT_EQ(Geometry2D::convex_polygons_overlap(c.b, c.a), c.area > 0.0);
    }
}

TEST(Geometry2D, ConvexityAndPointTests) {
    EXPECT_TRUE(Geometry2D::is_polygon_convex(square(0, 0, 1)));
    EXPECT_TRUE(Geometry2D::is_polygon_convex({{0, 0}, {1, 0}, {2, 0}, {1, 1}}));  // a straight run
    // The corner at (1, 0.5) dents inwards: the outline turns one way at (2, 0) and the other way
    // there.
    EXPECT_FALSE(Geometry2D::is_polygon_convex({{0, 0}, {2, 0}, {1, 0.5}, {2, 2}, {0, 2}}));
    EXPECT_FALSE(Geometry2D::is_polygon_convex({{0, 0}, {1, 1}, {2, 2}}));  // no area
    EXPECT_FALSE(Geometry2D::is_polygon_convex({{0, 0}, {1, 1}}));
    EXPECT_TRUE(Geometry2D::is_point_in_convex_polygon({0.5, 0.5}, square(0, 0, 1)));
    EXPECT_TRUE(Geometry2D::is_point_in_convex_polygon({1, 0.5}, square(0, 0, 1)));  // on the border
    EXPECT_FALSE(Geometry2D::is_point_in_convex_polygon({1.5, 0.5}, square(0, 0, 1)));
    // The projection falls at 2.5 times the segment's length, so it must be clamped to the end
    // point.
    EXPECT_EQ(Geometry2D::closest_point_on_segment({5, 5}, {0, 0}, {2, 0}), Vector2(2, 0));
    EXPECT_EQ(Geometry2D::closest_point_on_segment({1, 5}, {0, 0}, {2, 0}), Vector2(1, 0));
    // Both ends coincide, so the length is zero and the projection has nothing to divide by; the
    // shared point is the answer.
    EXPECT_EQ(Geometry2D::closest_point_on_segment({1, 5}, {3, 3}, {3, 3}), Vector2(3, 3));
}

TEST(Rect2, GrowAndContainment) {
    const Rect2 screen(0, 0, 800, 600);
    const Rect2 grown = screen.grow(500);
    // Growing moves each side out by 500, so the origin drops by 500 and each dimension gains
    // 1000.
    EXPECT_EQ(grown, Rect2(-500, -500, 1800, 1600));
    EXPECT_TRUE(grown.has_point({1299, -500}));
    EXPECT_FALSE(grown.has_point({1300, 0}));  // the right edge is outside
    EXPECT_TRUE(grown.encloses(screen));
    // Shrinking by 400 a side leaves a width of 800 - 800 = 0 and a height of 600 - 800 = -200,
    // which does not count as area.
    EXPECT_EQ(screen.grow(-400).has_area(), false);
    EXPECT_FALSE(Rect2(0, 0, 1, 1).intersects(Rect2(1, 0, 1, 1)));
    EXPECT_EQ(Rect2(0, 0, 1, 1).merge(Rect2(3, -1, 1, 1)), Rect2(0, -1, 4, 2));
}

TEST(Shape2D, ARefusedPolygonIsEmptyAndReported) {
    // The capture must exist before the polygon is built, because the refusal is logged during
    // construction.
    test::LogCapture log;
    const Shape2D concave = Shape2D::convex_polygon({{0, 0}, {2, 0}, {1, 0.5}, {2, 2}, {0, 2}});
    EXPECT_TRUE(concave.is_empty());
    EXPECT_TRUE(log.contains("not convex"));
    PlacedShape placed, other;
    // Both shapes get the same transform, where a polygon that had been kept would lie within the
    // rectangle. The false result therefore comes from the shape being empty.
    placed.place(concave, {});
    other.place(Shape2D::rectangle({10, 10}), {});
    EXPECT_FALSE(placed.overlaps(other));
}

struct OverlapCase {
    const char* name;
    Shape2D a;
    Transform2D at_a;
    Shape2D b;
    Transform2D at_b;
    bool overlap;
};

// Takes degrees so that the tables stay readable; from_parts is given radians.
Transform2D at(double x, double y, double rotation_deg = 0.0, Vector2 scale = {1, 1}) {
    return Transform2D::from_parts({x, y}, rotation_deg * std::numbers::pi / 180.0, scale);
}

TEST(PlacedShape, OverlapsInGlobalSpace) {
    const Shape2D box = Shape2D::rectangle({20, 20});  // half extents 10
    const Shape2D ray = Shape2D::segment({0, 0}, {100, 0});
    const Shape2D disc = Shape2D::circle(5);
    const Shape2D tri = Shape2D::convex_polygon({{0, 0}, {10, 0}, {0, 10}});
    // Many distances sit just either side of contact. The box scaled by 2 reaches 20 + 10 = 30, so
    // 29 overlaps; the disc at (14, 14) is 5.66 from the box corner (10, 10), beyond its radius of
    // 5. Segments have no area, yet they overlap a box they pass through and a segment they cross,
    // but not one they lie along.
    const OverlapCase cases[] = {
        {"boxes_apart", box, at(0, 0), box, at(25, 0), false},
        {"boxes_touching", box, at(0, 0), box, at(20, 0), false},
        {"boxes_overlapping", box, at(0, 0), box, at(19, 0), true},
        // Turned 45°, the box reaches 14.1 to the right.
        {"box_turned_reaches", box, at(0, 0, 45), box, at(24, 0), true},
        {"box_turned_corner_gap", box, at(0, 0, 45), box, at(20, 20), false},
        {"box_scaled_reaches", box, at(0, 0, 0, {2, 1}), box, at(29, 0), true},
        {"box_scaled_short_axis", box, at(0, 0, 0, {2, 1}), box, at(0, 21), false},
        {"ray_through_box", ray, at(-50, 0), box, at(0, 0), true},
        {"ray_inside_box", Shape2D::segment({-5, 0}, {5, 0}), at(0, 0), box, at(0, 0), true},
        {"ray_along_box_edge", ray, at(-50, 10), box, at(0, 0), false},
        {"ray_short_of_box", ray, at(-120, 0), box, at(0, 0), false},
        {"ray_turned_down_misses", ray, at(-50, 0, 30), box, at(0, 0), false},
        {"ray_turned_down_hits", ray, at(-20, 0, 10), box, at(0, 0), true},
        {"collinear_rays_overlapping", ray, at(0, 0), ray, at(50, 0), false},  // no area: touching
        {"crossing_rays", ray, at(0, 0), Shape2D::segment({0, -50}, {0, 50}), at(50, 0), true},
        {"parallel_rays_apart", ray, at(0, 0), ray, at(200, 0), false},
        {"disc_near_box_corner", disc, at(14, 14), box, at(0, 0), false},
        {"disc_at_box_edge", disc, at(14, 0), box, at(0, 0), true},
        {"disc_inside_box", disc, at(0, 0), box, at(0, 0), true},
        {"disc_scaled", disc, at(0, 0, 0, {1, 3}), disc, at(0, 19), true},
        {"discs_touching", disc, at(0, 0), disc, at(10, 0), false},
        {"disc_on_ray", disc, at(50, 4), ray, at(0, 0), true},
        {"disc_off_ray_end", disc, at(106, 0), ray, at(0, 0), false},
        {"triangle_hypotenuse_gap", tri, at(0, 0), box, at(17, 17), false},
        {"triangle_reaches", tri, at(0, 0), box, at(12, 0), true},
        {"triangle_mirrored", tri, at(0, 0, 0, {-1, 1}), box, at(-12, 0), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlacedShape a, b;
        a.place(c.a, c.at_a);
        b.place(c.b, c.at_b);
        EXPECT_EQ(a.overlaps(b), c.overlap);
        EXPECT_EQ(b.overlaps(a), c.overlap);
    }
}

TEST(PlacedShape, MovingMatchesPlacingAnew) {
    const Transform2D from = at(0.1, 0.2, 30, {1.5, 0.5});
    Transform2D to = from;
    // Only the origin may differ between the two transforms, since move_to takes a position and
    // must keep the rotation and scale from place.
    to.origin = {317.3, -45.9};
    for (const Shape2D& shape : {Shape2D::rectangle({20, 30}), Shape2D::segment({1, 2}, {90, -3}),
                                 Shape2D::circle(7), Shape2D::convex_polygon({{0, 0}, {10, 0}, {0, 10}})}) {
        PlacedShape moved, fresh, probe;
        moved.place(shape, from);
        moved.move_to(to.origin);
        fresh.place(shape, to);
        // Bounds shifted by the distance moved could round differently from bounds computed at the
        // target, and the fractional origins give such a difference a chance to show.
        EXPECT_EQ(moved.bounds(), fresh.bounds());
        // The probe sits at the destination, so geometry left behind at the old origin would give
        // a different answer even if the bounds had moved.
        probe.place(Shape2D::rectangle({4, 4}), at(317.3, -45.9));
        EXPECT_EQ(moved.overlaps(probe), fresh.overlaps(probe));
    }
}

}  // namespace
}  // namespace lk
