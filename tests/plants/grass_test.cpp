// The grass: it swallows its lane's straight shots (twice their damage each) up to its cap, lets lobbed
// shots and other lanes' shots pass, and a click on it rolls what it soaked down the lane as a ball.
#include <gtest/gtest.h>

#include "game/character/plant/plant_055_grass.h"
#include "plants/plant_scenario.h"

namespace lk::game::test {
namespace {

using nlohmann::json;

class GrassPlayTest : public PlantScenarioTest {};

TEST_F(GrassPlayTest, AClickOnTheGrassRollsWhatItSoakedDownTheLane) {
    // Screen points: the battle camera stands at (-150, 0); the grass is in cell (2, 2), world x 130.
    const json actions = json::array({
        {{"step", 5}, {"do", "plant"}, {"kind", 1}, {"cell", {2, 0}}},
        {{"step", 5}, {"do", "plant"}, {"kind", 55}, {"cell", {2, 2}}},
        {{"step", 10}, {"do", "zombie"}, {"kind", 36}, {"lane", 2}, {"x", 700}},
        {{"step", 400}, {"do", "dump"}},
        {{"step", 401}, {"do", "click"}, {"at", {130 + 150, 320}}},
        {{"step", 402}, {"do", "dump"}},
        {{"step", 700}, {"do", "dump"}},
    });
    const std::vector<json> lines = play({{"level", quiet_lawn(true)},
                                          {"seed", 3},
                                          {"end_step", 700},
                                          {"pay_sun", false},
                                          {"actions", actions}});
    ASSERT_EQ(lines.size(), 4u);
    const json* soaking = zombie_in_lane(lines[0], 2);
    ASSERT_NE(soaking, nullptr);
    EXPECT_EQ((*soaking)["hp"], json::array({400, 1600, 0})) << "every pea so far soaked up";
    EXPECT_EQ(plant_of_kind(lines[1], 55), nullptr) << "the grass rolled away";
    bool rolling = false;
    for (const json& shot : lines[1]["projectiles"])
        rolling = rolling || shot["kind"] == "Bullet023Grass";
    EXPECT_TRUE(rolling);
    const json* struck = zombie_in_lane(lines[2], 2);
    ASSERT_NE(struck, nullptr);
    const int lost = 400 + 1600 - (*struck)["hp"][0].get<int>() - (*struck)["hp"][1].get<int>();
    // A third of 1500 and of twice each soaked pea's 20 (a few peas after it may strike too).
    EXPECT_GE(lost, (Plant055Grass::kStartValue + 40) / 3);
    EXPECT_LE(lost, (Plant055Grass::kSoakCap + 40) / 3 + 5 * 20);
}

TEST_F(GrassPlayTest, ItSoaksItsLanesStraightShotsUpToItsCapThenLetsThemPassAndRollsThem) {
    // A gatling pea feeds the grass in row 2 four peas a volley; row 1's peas and row 3's cabbages fly
    // past grass of other lanes and over grass of their own.
    const json actions = json::array({
        {{"step", 5}, {"do", "plant"}, {"kind", 8}, {"cell", {2, 0}}},
        {{"step", 6}, {"do", "plant"}, {"kind", 41}, {"cell", {2, 0}}},
        {{"step", 5}, {"do", "plant"}, {"kind", 55}, {"cell", {2, 2}}},
        {{"step", 5}, {"do", "plant"}, {"kind", 1}, {"cell", {1, 0}}},
        {{"step", 5}, {"do", "plant"}, {"kind", 33}, {"cell", {3, 0}}},
        {{"step", 5}, {"do", "plant"}, {"kind", 55}, {"cell", {3, 2}}},
        {{"step", 10}, {"do", "zombie"}, {"kind", 5}, {"lane", 2}, {"x", 760}},
        {{"step", 10}, {"do", "zombie"}, {"kind", 5}, {"lane", 1}, {"x", 760}},
        {{"step", 10}, {"do", "zombie"}, {"kind", 5}, {"lane", 3}, {"x", 760}},
        {{"step", 600}, {"do", "dump"}},
        {{"step", 1000}, {"do", "dump"}},
        {{"step", 1001}, {"do", "click"}, {"at", {130 + 150, 320}}},
        {{"step", 1001 + 150}, {"do", "dump"}},
    });
    const std::vector<json> lines = play({{"level", quiet_lawn(true)},
                                          {"seed", 6},
                                          {"end_step", 1200},
                                          {"pay_sun", false},
                                          {"actions", actions}});
    ASSERT_EQ(lines.size(), 4u);
    auto armour = [](const json& dump, int lane) {
        const json* z = zombie_in_lane(dump, lane);
        return z ? (*z)["hp"][0].get<int>() + (*z)["hp"][1].get<int>() : -1;
    };
    constexpr int kFull = 270 + 1100;  // a bucket zombie
    EXPECT_EQ(armour(lines[0], 2), kFull) << "the grass swallowed every pea so far";
    EXPECT_LT(armour(lines[0], 1), kFull) << "another lane's peas pass";
    EXPECT_LT(armour(lines[0], 3), kFull) << "lobbed shells pass over";
    const int before_ball = armour(lines[1], 2);
    EXPECT_LT(before_ball, kFull) << "full at its cap, it lets the later peas fly on";
    EXPECT_EQ(plant_of_kind(lines[2], 55) != nullptr, true) << "row 3's grass stands";
    const int lost = before_ball - armour(lines[2], 2);
    // A third of what it held (3000 and one more volley's share over it), and a few peas besides.
    EXPECT_GE(lost, Plant055Grass::kSoakCap / 3);
    EXPECT_LE(lost, (Plant055Grass::kSoakCap + 4 * 40) / 3 + 8 * 20);
}

}  // namespace
}  // namespace lk::game::test
