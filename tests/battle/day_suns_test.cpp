#include <gtest/gtest.h>

#include <vector>

#include "battle/lane_end_fixture.h"
#include "engine/render/camera_2d.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/core/tree_pause_manager.h"
#include "game/main_game_item/sun.h"
#include "game/manager/day_suns_managner.h"
#include "support/scripted_random.h"

namespace lk::game::test {
namespace {

// The next sun comes min(10 S + 425, 950) hundredths of a second after the last, plus up to 274 more,
// for the sun S dropped so far.
TEST(DaySunsSchedule, TheIntervalGrowsWithTheSunDroppedSoFar) {
    struct Case {
        int sun_sum;
        double shortest;  // hundredths of a second
    };
    const Case cases[] = {{0, 425.0}, {25, 675.0}, {50, 925.0}, {75, 950.0}, {1000, 950.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sun_sum);
        ScriptedRandom random;
        DaySunsManagner suns(random);
        suns.curr_sun_sum_value = c.sun_sum;
        random.script({0.0, 0.5, 0.999999});
        for (double fraction : {0.0, 0.5, 0.999999}) {
            suns.change_production_interval();
            EXPECT_NEAR(suns.production_interval, c.shortest + 274.0 * fraction, 1e-3);
        }
    }
}

class DaySunsTest : public LaneEndTest {
  protected:
    DaySunsManagner& day_suns() const { return *battle_->day_suns_manager(); }
    std::vector<Sun*> suns() const {
        std::vector<Sun*> found;
        for (Node* child : battle_->suns()->children()) {
            if (auto* sun = dynamic_cast<Sun*>(child))
                found.push_back(sun);
        }
        return found;
    }
};

// The first sun of a battle falls 4.25 to 6.99 s after the preparation began, from above the screen to
// a y of 130..550 over the lawn; the next comes 6.75 to 9.49 s later. A pause holds the schedule and the
// fall.
TEST_F(DaySunsTest, SunsFallOnTheirScheduleAndHoldInPauses) {
    play(R"({"look_show_zombie": false})", MainScenes::MainGameFront, 0.1);
    Timer& timer = day_suns().production_timer();
    ASSERT_FALSE(timer.is_stopped());
    EXPECT_GE(timer.time_left(), 4.25 - 0.1 - kFrame);
    EXPECT_LE(timer.time_left(), 6.99 - 0.1);
    EXPECT_TRUE(suns().empty());
    run_for(timer.time_left() + kFrame);
    ASSERT_EQ(suns().size(), 1u);
    Sun& sun = *suns()[0];
    EXPECT_EQ(day_suns().curr_sun_sum_value, 25);
    EXPECT_GE(timer.time_left(), 6.75 - kFrame);
    EXPECT_LE(timer.time_left(), 9.49);
    EXPECT_GE(sun.position().x, day_suns().sun_x_min);
    EXPECT_LE(sun.position().x, day_suns().sun_x_max);
    EXPECT_LT(sun.position().y, 0.0) << "still above the screen";

    const double left = timer.time_left();
    const double y = sun.position().y;
    TreePauseManager::singleton()->start_tree_pause(TreePauseManager::E_PauseFactor::Menu);
    run_for(2.0);
    EXPECT_DOUBLE_EQ(timer.time_left(), left);
    EXPECT_DOUBLE_EQ(sun.position().y, y);
    TreePauseManager::singleton()->end_tree_pause(TreePauseManager::E_PauseFactor::Menu);
    run_for(3.0);
    EXPECT_FALSE(sun.spawn_sun_tween) << "landed within 2.95 s";
    EXPECT_GE(sun.position().y, day_suns().sun_y_min);
    EXPECT_LE(sun.position().y, day_suns().sun_y_max);
}

// A level without falling sun never starts the schedule; in the cellar each sun is worth 15 and drawn at
// 0.6, while the schedule counts the 25 it was made with.
TEST_F(DaySunsTest, NoSunLevelsAndTheCellar) {
    play(R"({"look_show_zombie": false, "is_day_sun": false})");
    EXPECT_TRUE(day_suns().production_timer().is_stopped());
    run_for(8.0);
    EXPECT_TRUE(suns().empty());

    play(R"({"look_show_zombie": false, "is_day_sun": false})", MainScenes::MainGameCellar);
    lk::test::LogCapture log;
    Sun* sun = day_suns().spawn_sun();
    ASSERT_NE(sun, nullptr);
    EXPECT_TRUE(log.contains("cellar"));
    EXPECT_EQ(sun->sun_value, 15);
    EXPECT_DOUBLE_EQ(sun->scale().x, 0.6);
    EXPECT_EQ(day_suns().curr_sun_sum_value, 25);
}

// A player collects a falling sun by clicking it: it flies to the bank and pays its 25.
TEST_F(DaySunsTest, AFallingSunIsCollectedWithTheMouse) {
    std::vector<int> paid;
    EventBus::singleton()->subscribe(
        events::kAddSunValue,
        {tree.root(), "record_sun", [&](const VariantList& args) { paid.push_back(args.at(0).to_int()); }});
    play(R"({"look_show_zombie": false})");
    run_for(day_suns().production_timer().time_left() + 0.5);
    ASSERT_EQ(suns().size(), 1u);
    WeakRef<Sun> sun(suns()[0]);
    click_at(Camera2D::world_to_screen(tree, sun->global_position()) + Vector2{40.0, 0.0});
    EXPECT_FALSE(sun->collected()) << "beside it";
    click_at(Camera2D::world_to_screen(tree, sun->global_position()));
    EXPECT_TRUE(sun->collected());
    run_for(Sun::kFlyTime + kFrame * 2);
    EXPECT_EQ(paid, std::vector<int>{25});
    run_for(Sun::kGoneTime + kFrame * 2);
    EXPECT_EQ(sun.get(), nullptr);
}

}  // namespace
}  // namespace lk::game::test
