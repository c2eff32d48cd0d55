// The lobbing plants planted as a player plants them, against walking zombies: shells come down on the
// zombie wherever it walked to, over a screen door's shield, and the winter melon stands only on a melon
// pult.
#include <gtest/gtest.h>

#include "plants/plant_scenario.h"

namespace lk::game::test {
namespace {

using nlohmann::json;

class LobbedPlayTest : public PlantScenarioTest {};

// Each case compares two dumps of the same zombie, one at step 11, just after it appears, and one
// at step 10 + 8 * 60 = 490, before the play ends at 500.
TEST_F(LobbedPlayTest, PultShellsLandOnWalkingZombiesOverAScreenDoor) {
    struct Case {
        const char* name;
        std::vector<int> kinds;  // planted in this order in cell (2, 1)
        int zombie;
        int per_hit;  // what a direct hit takes from the body
    };
    const Case cases[] = {
        {"cabbages over a screen door", {33}, 7, 40},
        {"melons over a screen door", {40}, 7, 80},
        {"winter melons on a walking zombie", {40, 45}, 1, 80},
    };
    // The kinds are queued at the same step in list order, which matters for {40, 45}: the melon
    // pult has to be in the cell before the winter melon is put on it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        json actions = json::array();
        for (int kind : c.kinds)
            actions.push_back({{"step", 5}, {"do", "plant"}, {"kind", kind}, {"cell", {2, 1}}});
        actions.push_back({{"step", 10}, {"do", "zombie"}, {"kind", c.zombie}, {"lane", 2}, {"x", 650}});
        actions.push_back({{"step", 11}, {"do", "dump"}});
        actions.push_back({{"step", 10 + 8 * 60}, {"do", "dump"}});
        const std::vector<json> lines = play({{"level", quiet_lawn(true)},
                                              {"seed", 9},
                                              {"end_step", 500},
                                              {"pay_sun", false},
                                              {"actions", actions}});
        // The two dumps come first and one more line follows them, so lines[0] and lines[1] are
        // the early and the late state.
        ASSERT_EQ(lines.size(), 3u);
        ASSERT_NE(plant_of_kind(lines[1], c.kinds.back()), nullptr);
        const json* before = zombie_in_lane(lines[0], 2);
        const json* after = zombie_in_lane(lines[1], 2);
        ASSERT_NE(before, nullptr);
        ASSERT_NE(after, nullptr);
        EXPECT_LT((*after)["position"][0].get<double>(), 640.0) << "it walked";
        const int lost = (*before)["hp"][0].get<int>() - (*after)["hp"][0].get<int>();
        // Two direct hits are the least accepted: a loss of 80 for cabbages and 160 for melons. A
        // lower bound leaves room for further hits and for damage beyond them.
        EXPECT_GE(lost, 2 * c.per_hit) << "several shells struck";
        EXPECT_EQ((*after)["hp"][2], (*before)["hp"][2]) << "the shield stopped none";
    }
}

// The first winter melon goes to an empty cell and the second, one step later, to the cell where a
// melon pult was planted. A single plant of kind 45 in (2, 1) therefore proves two things: the one
// in (1, 1) was refused, and the pult was replaced, not kept beside its upgrade.
TEST_F(LobbedPlayTest, TheWinterMelonIsPlantedOnlyOverAMelonPult) {
    const json actions = json::array({{{"step", 5}, {"do", "plant"}, {"kind", 45}, {"cell", {1, 1}}},
                                      {{"step", 5}, {"do", "plant"}, {"kind", 40}, {"cell", {2, 1}}},
                                      {{"step", 6}, {"do", "plant"}, {"kind", 45}, {"cell", {2, 1}}},
                                      {{"step", 20}, {"do", "dump"}}});
    const std::vector<json> lines = play({{"level", quiet_lawn(true)},
                                          {"seed", 2},
                                          {"end_step", 30},
                                          {"pay_sun", false},
                                          {"actions", actions}});
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(lines[0]["plants"].size(), 1u);
    EXPECT_EQ(lines[0]["plants"][0]["kind"], 45);
    EXPECT_EQ(lines[0]["plants"][0]["cell"], json::array({2, 1}));
}

}  // namespace
}  // namespace lk::game::test
