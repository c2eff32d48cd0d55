// The area attackers (gloom-shroom, litch) as a player plants them: a zombie stands beside the plant in
// every lane, and the plant's blows reach its own lane and the lanes above and below it, no farther, in
// the middle row and on both edge rows.
#include <gtest/gtest.h>

#include "plants/plant_scenario.h"

namespace lk::game::test {
namespace {

using nlohmann::json;

class AreaAttackLanesTest : public PlantScenarioTest {};

TEST_F(AreaAttackLanesTest, TheGloomShroomAndTheLitchStrikeTheirLaneAndTheTwoBesideIt) {
    struct Case {
        const char* name;
        std::vector<int> kinds;  // planted in this order in the cell (the gloom-shroom over a fume-shroom)
        int row;
    };
    const Case cases[] = {
        {"gloom-shroom, middle row", {11, 43}, 2},
        {"gloom-shroom, top row", {11, 43}, 0},
        {"gloom-shroom, bottom row", {11, 43}, 4},
        {"litch, middle row", {58}, 2},
        {"litch, top row", {58}, 0},
        {"litch, bottom row", {58}, 4},
    };
    constexpr int kColumn = 4;
    constexpr double kPlantX = 290.0;  // the column's middle, global
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        json actions = json::array();
        for (int kind : c.kinds)
            actions.push_back({{"step", 10}, {"do", "plant"}, {"kind", kind}, {"cell", {c.row, kColumn}}});
        for (int lane = 0; lane < 5; ++lane)
            actions.push_back(
                {{"step", 20}, {"do", "zombie"}, {"kind", 1}, {"lane", lane}, {"x", kPlantX + 120}});
        actions.push_back({{"step", 20 + 4 * 60}, {"do", "dump"}});
        const std::vector<json> lines = play({{"level", quiet_lawn()},
                                              {"seed", 4},
                                              {"end_step", 400},
                                              {"pay_sun", false},
                                              {"actions", actions}});
        ASSERT_EQ(lines.size(), 2u);
        const json& dump = lines[0];
        const json* plant = plant_of_kind(dump, c.kinds.back());
        ASSERT_NE(plant, nullptr);
        EXPECT_EQ((*plant)["position"][0], kPlantX);
        for (int lane = 0; lane < 5; ++lane) {
            const json* zombie = zombie_in_lane(dump, lane);
            ASSERT_NE(zombie, nullptr) << "lane " << lane;
            const bool struck = (*zombie)["hp"][0].get<int>() < 270;
            EXPECT_EQ(struck, std::abs(lane - c.row) <= 1) << "lane " << lane;
        }
    }
}

}  // namespace
}  // namespace lk::game::test
