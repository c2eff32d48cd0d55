/*
 * Checks the GlobalUtils helpers, mostly by short tables of input and expected result. Where a
 * helper reports bad input, a log capture around the call checks both the value returned and what
 * was logged. The slope and timer helpers work on nodes, so they run in a fixture that gives them
 * a root and a driver to step time.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "game/core/global_utils.h"
#include "support/log_capture.h"
#include "support/tree_fixture.h"

namespace lk::game {
namespace {

// The sign takes no part in the grouping, so -123 gets no comma. The lowest int64_t is listed
// because its magnitude does not fit the type, so simply negating it would overflow.
TEST(GlobalUtils, FormatNumberWithCommas) {
    const std::pair<int64_t, std::string> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {1500, "1,500"},
        {1234567, "1,234,567"},
        {-123, "-123"},
        {-1234, "-1,234"},
        {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(GlobalUtils::format_number_with_commas(number), text);
}

TEST(GlobalUtils, ProductsSumsAndPadding) {
    // An empty map gives 1.0, the neutral factor, so multiplying by it changes nothing; the empty
    // sum below gives 0.0.
    EXPECT_EQ(GlobalUtils::get_dic_product(std::map<std::string, double>{}), 1.0);
    EXPECT_EQ(GlobalUtils::get_dic_product(std::map<std::string, double>{{"a", 0.5}, {"b", 0.0}}), 0.0);
    EXPECT_EQ(GlobalUtils::get_dic_product(std::map<int, double>{{1, 0.5}, {2, 3.0}}), 1.5);
    EXPECT_EQ(GlobalUtils::sum_arr({}), 0.0);
    const std::vector<double> values{1.5, 2.0, -0.5};
    EXPECT_EQ(GlobalUtils::sum_arr(values), 3.0);

    std::vector<int> list{1, 2, 3};
    // Padding happens in place and returns the same vector: three values with a target of 10 gain
    // seven zeros.
    EXPECT_EQ(&GlobalUtils::pad_array(list, 10), &list);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 0, 0, 0, 0, 0, 0, 0}));
    std::vector<int> longer{1, 2, 3};
    // A target below the current size neither cuts the list nor uses the fill value 9.
    GlobalUtils::pad_array(longer, 2, 9);
    EXPECT_EQ(longer, (std::vector<int>{1, 2, 3}));
}

// The plant is looked at first, so a card carrying both kinds counts as a plant; the zombie
// matters when the plant is Null.
TEST(GlobalUtils, CharacterTypeOfACard) {
    EXPECT_EQ(GlobalUtils::get_character_type(PlantType::P001PeaShooterSingle, ZombieType::Z001Norm),
              CharacterType::Plant);
    EXPECT_EQ(GlobalUtils::get_character_type(PlantType::Null, ZombieType::Z001Norm), CharacterType::Zombie);
    EXPECT_EQ(GlobalUtils::get_character_type(PlantType::Null, ZombieType::Null), CharacterType::Null);
}

TEST(GlobalUtils, FlagsFromWaves) {
    const std::pair<int, int> counts[] = {{0, 0}, {10, 1}, {30, 3}};
    for (const auto& [waves, flags] : counts) {
        test::LogCapture log;
        EXPECT_EQ(GlobalUtils::get_flag_count_from_wave(waves), flags);
        EXPECT_TRUE(log.empty());
    }
    // Uneven counts are reported once but still give a result, divided by 10 and cut toward zero:
    // 25 gives 2 and -5 gives 0.
    const std::pair<int, int> broken[] = {{25, 2}, {7, 0}, {-5, 0}};
    for (const auto& [waves, flags] : broken) {
        test::LogCapture log;
        EXPECT_EQ(GlobalUtils::get_flag_count_from_wave(waves), flags);
        EXPECT_EQ(log.lines(), (std::vector<std::string>{"error: 当前波数不为10的倍数"}));
    }
}

TEST(GlobalUtils, CurrentTimeText) {
    const std::string text = GlobalUtils::get_curr_time();
    // A 'd' stands for any digit and other characters must match as they are. The sizes are
    // asserted equal first, so text[i] stays in range.
    const std::string shape = "dddd-dd-dd dd:dd:dd";
    ASSERT_EQ(text.size(), shape.size()) << text;
    for (size_t i = 0; i < shape.size(); ++i) {
        const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
        EXPECT_TRUE(shape[i] == 'd' ? digit : text[i] == shape[i]) << text;
    }
}

class GlobalUtilsTreeTest : public test::TreeTest {};

TEST_F(GlobalUtilsTreeTest, SlopeOffsetOfACell) {
    auto* row = root()->make_child<Node2D>("Row");
    auto* flat_cell = row->make_child<Node2D>("FlatCell");
    auto* roof_cell = row->make_child<Node2D>("RoofCell");
    roof_cell->set_position({80.0, -12.0});
    auto* node = root()->make_child<Node2D>("Plant");
    node->set_position({5.0, 100.0});

    GlobalUtils::update_plant_cell_slope_y(nullptr, node);
    GlobalUtils::update_plant_cell_slope_y(flat_cell, node);
    EXPECT_EQ(node->position(), (Vector2{5.0, 100.0}));
    // Only y moves, by the cell's y taken away: 100 - (-12) = 112. The offset adds up, so the
    // second call further down gives 124; apply it once per placement.
    GlobalUtils::update_plant_cell_slope_y(roof_cell, node);
    EXPECT_EQ(node->position(), (Vector2{5.0, 112.0}));

    // The array form passes over the node with this name, so it stays at the origin while the
    // plant moves.
    auto* hurt_box = root()->make_child<Node2D>("HurtBoxDetection");
    std::vector<Node2D*> nodes{node, hurt_box};
    GlobalUtils::update_plant_cell_slope_y_array(roof_cell, nodes);
    EXPECT_EQ(node->position(), (Vector2{5.0, 124.0}));
    EXPECT_EQ(hurt_box->position(), (Vector2{0.0, 0.0}));
}

TEST_F(GlobalUtilsTreeTest, OneShotTimerFactory) {
    auto* owner = root()->make_child<Node>("Owner");
    int fired = 0;
    // Shares the counter with the second timer but is not started, so a count of 1 also shows that
    // creating a timer does not start it.
    Timer* kept_period = GlobalUtils::create_new_timer_once(owner, [&] { ++fired; });
    Timer* timer = GlobalUtils::create_new_timer_once(
        owner, [&] { ++fired; }, 0.5);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->parent(), owner);
    EXPECT_TRUE(timer->one_shot());
    EXPECT_TRUE(timer->is_stopped());
    EXPECT_EQ(timer->wait_time(), 0.5);
    EXPECT_EQ(kept_period->wait_time(), 1.0) << "a wait time of 0 leaves the timer's own";
    timer->start();
    driver.step_physics(60);
    EXPECT_EQ(fired, 1);
    test::LogCapture log;
    // Without an owner there is no node to hold the timer, so the result is null with one error
    // logged.
    EXPECT_EQ(GlobalUtils::create_new_timer_once(nullptr, [] {}), nullptr);
    EXPECT_EQ(log.error_count(), 1);
}

}  // namespace
}  // namespace lk::game
