/*
 * Checks the roof slope in three steps: the height it reports at a given x, the geometry each
 * piece works out on entering the tree, and the direction it hands to zombies standing on it.
 * Every test builds its roof from a list of pieces through the fixture, and the last one adds real
 * zombies and steps the physics so that the areas notice them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/lawn_fixture.h"
#include "battle/scenery_zombie.h"
#include "game/main_game_item/scenery/main_game_slope.h"

namespace lk::game::test {
namespace {

// The x values are global, and the heights are y coordinates, which grow downwards; an end height
// above the start height therefore falls to the right.
struct Piece {
    double start_x, end_x, start_height, end_height;
};

class SlopeTest : public LawnTest {
  protected:
    // A roof of pieces (global x, heights) over five lanes of 100 px from y = 80, in the tree.
    MainGameSlope& roof(const std::vector<Piece>& pieces) {
        // The pieces are added and placed before the roof enters the tree, because entering fixes
        // their geometry. Each piece's points start at local x 0 and its position supplies
        // start_x: one from 300 to 500 has points at 0 and 200 and is placed at 300.
        auto slope_root = std::make_unique<MainGameSlope>();
        for (const Piece& p : pieces) {
            auto* slope = slope_root->make_child<Slope>(
                Vector2{0.0, p.start_height}, Vector2{p.end_x - p.start_x, p.end_height}, 80.0, 100.0, 5);
            slope->set_position({p.start_x, 0.0});
        }
        lk::test::LogCapture quiet;
        return *root()->add_child(std::move(slope_root));
    }
};

TEST_F(SlopeTest, RoofHeightAlongThePieces) {
    struct Case {
        const char* what;
        std::vector<Piece> pieces;
        double x;
        double height;
    };
    // Heights between the ends are linear. At x 400 the first piece gives 0 + 60 x 100/200 = 30,
    // and at x 650 the second gives 20 - 60 x 50/100 = -10.
    const std::vector<Piece> one = {{300.0, 500.0, 0.0, 60.0}};
    const std::vector<Piece> two = {{300.0, 500.0, 0.0, 60.0}, {600.0, 700.0, 20.0, -40.0}};
    const Case cases[] = {
        {"before the first piece: its start", one, 200.0, 0.0},
        {"at the start", one, 300.0, 0.0},
        {"halfway", one, 400.0, 30.0},
        {"at the end", one, 500.0, 60.0},
        {"beyond the last piece: its end", one, 700.0, 60.0},
        {"in a gap: the earlier piece's end", two, 550.0, 60.0},
        {"on the second piece", two, 650.0, -10.0},
        {"beyond the second piece", two, 900.0, -40.0},
        {"a piece of zero width: its start", {{300.0, 300.0, 25.0, 60.0}}, 300.0, 25.0},
        {"no pieces: flat", {}, 400.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MainGameSlope& slopes = roof(c.pieces);
        EXPECT_DOUBLE_EQ(slopes.get_all_slope_y(c.x), c.height);
        slopes.free_now();
    }
}

// The direction is the unit vector from start to end, and the normal is that vector turned to (y,
// -x), which points up the screen. A piece of 100 by 100 gives (0.707, 0.707) and (0.707, -0.707);
// coinciding points must give zero vectors, not a division by zero length.
TEST_F(SlopeTest, PieceGeometryIsFixedOnEntering) {
    struct Case {
        const char* what;
        Piece piece;
        Vector2 direction;
        Vector2 normal;
    };
    const Case cases[] = {
        {"falling to the right", {300.0, 400.0, 0.0, 100.0}, {M_SQRT1_2, M_SQRT1_2}, {M_SQRT1_2, -M_SQRT1_2}},
        {"flat", {300.0, 400.0, 10.0, 10.0}, {1.0, 0.0}, {0.0, -1.0}},
        {"points that coincide: no direction", {300.0, 300.0, 10.0, 10.0}, {0.0, 0.0}, {0.0, 0.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MainGameSlope& slopes = roof({c.piece});
        ASSERT_EQ(slopes.all_slopes().size(), 1u);
        const Slope& slope = *slopes.all_slopes()[0];
        EXPECT_NEAR(slope.dir_ground().x, c.direction.x, 1e-12);
        EXPECT_NEAR(slope.dir_ground().y, c.direction.y, 1e-12);
        EXPECT_NEAR(slope.normal_vector_slope().x, c.normal.x, 1e-12);
        EXPECT_NEAR(slope.normal_vector_slope().y, c.normal.y, 1e-12);
        EXPECT_EQ(slope.slope_global_pos_x_range(), (std::array<double, 2>{c.piece.start_x, c.piece.end_x}));
        EXPECT_EQ(slope.all_slope_area_real().size(), 5u) << "one real area per lane";
        slopes.free_now();
    }
}

// The detection area hands a zombie the piece's direction while the zombie's hurt box is over it, and the
// zero vector once it has left; a zombie that never reaches the piece gets nothing.
TEST_F(SlopeTest, ZombiesOnThePieceGetItsDirection) {
    // The second piece has no width and equal heights, so its direction is the zero vector.
    MainGameSlope& slopes = roof({{300.0, 500.0, 0.0, 60.0}, {600.0, 600.0, 20.0, 20.0}});
    const Vector2 down = slopes.all_slopes()[0]->dir_ground();
    lk::test::LogCapture quiet;
    Zombie000Base* on = root()->add_child(make_scenery_zombie({400.0, 300.0}));
    Zombie000Base* off = root()->add_child(make_scenery_zombie({200.0, 300.0}));
    Zombie000Base* flat = root()->add_child(make_scenery_zombie({600.0, 300.0}));
    // A preset that no piece would produce tells an untouched value from a written zero: the
    // zombie off the roof must keep it, while the one on the zero-width piece must lose it.
    for (Zombie000Base* zombie : {off, flat})
        zombie->move_component()->set_move_dir_y_correct_slope({0.3, 0.4});
    driver.step_physics(2);
    EXPECT_EQ(on->move_component()->move_dir_y_correct_slope(), down);
    EXPECT_EQ(off->move_component()->move_dir_y_correct_slope(), (Vector2{0.3, 0.4})) << "left alone";
    EXPECT_EQ(flat->move_component()->move_dir_y_correct_slope(), Vector2{})
        << "a zero-width piece sets no drift";

    // x 700 lies beyond both pieces, so the first piece sees the zombie leave and no other takes
    // over its direction.
    on->set_position({700.0, 300.0});
    driver.step_physics(2);
    EXPECT_EQ(on->move_component()->move_dir_y_correct_slope(), Vector2{}) << "left the piece";
}

}  // namespace
}  // namespace lk::game::test
