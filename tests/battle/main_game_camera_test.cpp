/*
 * Drives the battle camera frame by frame in a bare tree and checks its two independent movements.
 * The shake reads a strength from the shared Global object and shows only in the camera's offset,
 * while the pans move its global position between two fixed views and report their end through a
 * signal.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/lawn_fixture.h"
#include "game/camera/main_game_camera.h"

namespace lk::game::test {
namespace {

TEST_F(LawnTest, CameraShakesByTheStrengthAndCalmsDown) {
    auto* camera = tree.root()->make_child<MainGameCamera>();
    Global& global = *Global::singleton();
    global.strength = 6.0;
    double widest = 0.0;
    // At 16 px/s, 22 frames use up about 5.87 of the 6 px and the 23rd takes the rest, so a
    // shorter loop would end with strength left.
    for (int frame = 0; frame < 23; ++frame) {
        driver.frame(1.0 / 60);
        widest = std::max({widest, std::abs(camera->offset().x), std::abs(camera->offset().y)});
        EXPECT_LE(std::abs(camera->offset().x), 6.0);
        EXPECT_LE(std::abs(camera->offset().y), 6.0);
    }
    EXPECT_GT(widest, 1.0);
    EXPECT_EQ(global.strength, 0.0) << "6 px at 16 px/s are gone after 0.375 s, in the 23rd frame";
    driver.frame(1.0 / 60);
    EXPECT_EQ(camera->offset(), (Vector2{0.0, 0.0}));
    EXPECT_EQ(camera->position(), (Vector2{0.0, 0.0})) << "the shake moves only the offset";
}

TEST_F(LawnTest, CameraPansToTheStreetAndBackInTwoSeconds) {
    auto* camera = tree.root()->make_child<MainGameCamera>();
    camera->set_global_position(MainGameCamera::kLawnView);
    bool ended = false;
    camera->move_look_zombie().connect([&] { ended = true; });
    driver.advance(1.0);
    EXPECT_NEAR(camera->global_position().x,
                (MainGameCamera::kLawnView.x + MainGameCamera::kStreetView.x) / 2, 1.0)
        << "half-way at half time: sine in and out";
    EXPECT_FALSE(ended);
    // The extra frame lets a tween of exactly 2 s finish despite rounding in the summed frame
    // times.
    driver.advance(1.0 + 1.0 / 60);
    EXPECT_TRUE(ended);
    EXPECT_EQ(camera->global_position(), MainGameCamera::kStreetView);
    camera->move_back_ori();
    driver.advance(2.0 + 1.0 / 60);
    EXPECT_EQ(camera->global_position(), MainGameCamera::kLawnView);
}

}  // namespace
}  // namespace lk::game::test
