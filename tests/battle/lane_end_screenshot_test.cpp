// Screenshots of the lane ends, rendered with the software renderer into the build folder
// (battle_screenshots/): the lawns with their mowers, a mower running over a lane, the zombies' won
// words. Each is checked for the piece it shows.
#include <gtest/gtest.h>

#include <filesystem>

#include "battle/lane_end_fixture.h"
#include "engine/render/camera_2d.h"
#include "engine/render/canvas.h"
#include "engine/render/software_renderer.h"
#include "game/manager/background_manager.h"

namespace lk::game::test {
namespace {

class LaneEndScreenshotTest : public LaneEndTest {
  protected:
    // A walking zombie of the game with its picture, standing in the lane at the global point.
    Zombie000Base& walker_at(int lane, Vector2 at) {
        Zombie000Base* zombie =
            zombies().create_norm_zombie(ZombieType::Z001Norm, zombies().zombie_row(lane),
                                         {{Zombie000Base::E_ZInitAttr::CharacterInitType,
                                           Variant(int(Character000Base::E_CharacterInitType::IsNorm))},
                                          {Zombie000Base::E_ZInitAttr::Lane, Variant(lane)}},
                                         at);
        EXPECT_NE(zombie, nullptr);
        return *zombie;
    }
    SoftwareRenderer shoot(const std::string& name) {
        SoftwareRenderer screen(800, 600);
        Canvas canvas;
        canvas.draw(tree, screen);
        std::filesystem::create_directories("battle_screenshots");
        EXPECT_TRUE(screen.save_png("battle_screenshots/" + name + ".png").ok());
        return screen;
    }
    // The colour at a global point, with the camera where it stands.
    static Color at(const SoftwareRenderer& screen, const SceneTree& tree, Vector2 global) {
        const Vector2 p = Camera2D::world_to_screen(tree, global);
        return screen.pixel(int(p.x), int(p.y));
    }
};

// Every scene's lanes show their mowers at the house end: red lawn mowers, blue pool cleaners on the
// pool, the roof's sweepers, the cellar's carts.
TEST_F(LaneEndScreenshotTest, TheLawnsWithTheirMowers) {
    struct Case {
        MainScenes scene;
        const char* name;
    };
    const Case cases[] = {
        {MainScenes::MainGameFront, "mowers_front"}, {MainScenes::MainGameBack, "mowers_back"},
        {MainScenes::MainGameRoof, "mowers_roof"},   {MainScenes::MainGameCellar, "mowers_cellar"},
        {MainScenes::MainGameStair, "mowers_stair"}, {MainScenes::MainGameGarage, "mowers_garage"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        play(R"({"look_show_zombie": false, "is_day_sun": false})", c.scene);
        const SoftwareRenderer screen = shoot(c.name);
        const LawnMover& mower = *mowers().lawn_mover(0);
        // The deck (or the tank, the shell, the cart) a little above the ground line, right of the middle.
        const Color body = at(screen, tree, mower.global_position() + Vector2{6.0, -18.0});
        EXPECT_GT(std::max({body.r, body.g, body.b}) - std::min({body.r, body.g, body.b}), 0.2f)
            << "a coloured body, not the lawn's grey or the ink: " << body.r << " " << body.g << " "
            << body.b;
    }
}

// A mower half-way down its lane, the zombie ahead of it still standing and the one it met flattening.
TEST_F(LaneEndScreenshotTest, AMowerRunning) {
    play(R"({"look_show_zombie": false, "is_day_sun": false})");
    LawnMover& mower = *mowers().lawn_mover(2);
    walker_at(2, lane_point(2, 330.0));
    walker_at(2, lane_point(2, 560.0));
    walker_at(2, mower.global_position() + Vector2{40.0, 0.0});
    run_for(1.15);
    ASSERT_TRUE(mower.is_moving());
    const SoftwareRenderer screen = shoot("mower_running");
    const Color deck = at(screen, tree, mower.global_position() + Vector2{6.0, -18.0});
    EXPECT_GT(deck.r, 0.6f);
    EXPECT_LT(deck.g, 0.5f) << "the red deck out on the lawn";
}

// The loss: the camera at the house, the zombie inside, the placard with the words over it.
TEST_F(LaneEndScreenshotTest, TheZombiesWonWords) {
    play(R"({"look_show_zombie": false, "is_day_sun": false, "is_lawn_mover": false})");
    const Rect2 house = MainGameScenes::layout(MainScenes::MainGameFront).house;
    walker_at(2, {house.center().x, lane_point(2, 0.0).y});
    run_for(4.5);
    const SoftwareRenderer screen = shoot("zombies_won");
    const Color placard = screen.pixel(400 - 250, 200 + 40);
    EXPECT_GT(placard.g, placard.r) << "the slime-green placard";
}

}  // namespace
}  // namespace lk::game::test
