/*
 * Checks, with pictures of known size made in memory, that drawn_bounds covers the visible
 * pictures below a node in that node's own frame and gives no rectangle when none is drawn.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "engine/render/drawn_bounds.h"
#include "engine/render/sprite_2d.h"

namespace lk {
namespace {

Ref<Texture2D> picture(int width, int height) {
    const std::string w = std::to_string(width), h = std::to_string(height);
    return Texture2D::from_bytes("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" +
                                     h + "\"><rect width=\"" + w + "\" height=\"" + h + "\"/></svg>",
                                 "box.svg");
}

void expect_rect(const std::optional<Rect2>& got, const Rect2& want) {
    // Returns from this helper before an empty optional is read. The tolerance below takes up the
    // tiny cosine left over from a quarter turn.
    ASSERT_TRUE(got);
    EXPECT_NEAR(got->position.x, want.position.x, 1e-9);
    EXPECT_NEAR(got->position.y, want.position.y, 1e-9);
    EXPECT_NEAR(got->size.x, want.size.x, 1e-9);
    EXPECT_NEAR(got->size.y, want.size.y, 1e-9);
}

// The root's own transform stays out; each level below carries its pictures into the root's frame.
TEST(DrawnBoundsTest, PicturesAreCarriedIntoTheRootsFrame) {
    Node2D root("Root");
    root.set_position({500, 500});
    root.set_scale({3, 3});
    auto* joint = root.make_child<Node2D>("Joint");
    joint->set_position({10, 0});
    joint->set_scale({2, 2});
    auto* box = joint->make_child<Sprite2D>("Box");
    box->set_texture(picture(20, 10));  // centred: -10..10 x -5..5
    // Scaled by 2 to -20..20 x -10..10, then moved by 10: -10..30 x -10..10.
    expect_rect(drawn_bounds(root), {-10, -10, 40, 20});
    box->set_centered(false);
    box->set_offset({0, -10});
    // Now 0..20 x -10..0 in the sprite, so 10..50 x -20..0 in the root.
    expect_rect(drawn_bounds(root), {10, -20, 40, 20});
    joint->set_rotation(std::numbers::pi / 2);  // the box turns on its end about the joint
    // A quarter turn takes (x, y) to (-y, x): 0..40 x -20..0 becomes 0..20 x 0..40, then moves
    // right by 10.
    expect_rect(drawn_bounds(root), {10, 0, 20, 40});
}

TEST(DrawnBoundsTest, HiddenPartsAndEmptySpritesCountForNothing) {
    Node2D root("Root");
    EXPECT_FALSE(drawn_bounds(root)) << "nothing drawn";
    // Were its position counted, the bounds would reach out to -100.
    root.make_child<Sprite2D>("NoPicture")->set_position({-100, -100});
    EXPECT_FALSE(drawn_bounds(root));
    auto* shown = root.make_child<Sprite2D>("Shown");
    shown->set_texture(picture(10, 10));
    auto* hidden = root.make_child<Node2D>("Hidden");
    hidden->hide();
    auto* below = hidden->make_child<Sprite2D>("Below");
    below->set_texture(picture(10, 10));
    below->set_position({200, 0});
    expect_rect(drawn_bounds(root), {-5, -5, 10, 10});
    hidden->show();
    // The second picture covers x 195..205; joined with -5..5 that is 210 wide.
    expect_rect(drawn_bounds(root), {-5, -5, 210, 10});
}

}  // namespace
}  // namespace lk
