// The bowling nuts as a player rolls them (planted from their cards): the wall-nut rolls into the
// first zombie of its lane, then bounces diagonally into the next lane's zombie; the explosive nut
// bursts over the 3 × 3 cells at its first zombie; the big nut crushes every zombie of its lane.
#include <gtest/gtest.h>

#include "plants/plant_scenario.h"

namespace lk::game::test {
namespace {

using nlohmann::json;

class BowlingTest : public PlantScenarioTest {
  public:
    struct Placed {
        int lane;
        double x;
    };
    // The nut of the kind rolled from cell (2, 1) at zombies placed first; the last dump, 4 s on.
    json roll(int kind, const std::vector<Placed>& zombies) {
        json actions = json::array();
        for (const Placed& z : zombies)
            actions.push_back({{"step", 5}, {"do", "zombie"}, {"kind", 1}, {"lane", z.lane}, {"x", z.x}});
        actions.push_back({{"step", 6}, {"do", "plant"}, {"kind", kind}, {"cell", {2, 1}}});
        actions.push_back({{"step", 8}, {"do", "dump"}});
        actions.push_back({{"step", 6 + 4 * 60}, {"do", "dump"}});
        const std::vector<json> lines = play({{"level", quiet_lawn(true)},
                                              {"seed", 3},
                                              {"end_step", 250},
                                              {"pay_sun", false},
                                              {"actions", actions}});
        EXPECT_EQ(lines.size(), 3u);
        if (lines.size() != 3u)
            return json::object();
        EXPECT_TRUE(lines[0]["plants"].empty()) << "the nut rolled away from its cell";
        EXPECT_EQ(lines[0]["projectiles"].size(), 1u);
        return lines[1];
    }
    static bool standing(const json& dump, int lane) { return zombie_in_lane(dump, lane) != nullptr; }
};

TEST_F(BowlingTest, TheWallNutStrikesItsLanesZombieThenBouncesIntoTheNextLanes) {
    const json after = roll(1001, {{2, 420.0}, {1, 520.0}, {3, 520.0}, {0, 420.0}, {4, 420.0}});
    EXPECT_FALSE(standing(after, 2)) << "struck head-on";
    EXPECT_NE(standing(after, 1), standing(after, 3)) << "one of the lanes beside it, as the bounce went";
    EXPECT_TRUE(standing(after, 0));
    EXPECT_TRUE(standing(after, 4));
}

TEST_F(BowlingTest, TheExplosiveNutBurstsOnItsFirstZombieOverTheThreeByThreeCells) {
    const json after = roll(1002, {{2, 420.0}, {1, 440.0}, {3, 440.0}, {0, 440.0}, {2, 700.0}});
    for (int lane : {1, 2, 3})
        EXPECT_EQ(
            zombie_in_lane(after, lane) == nullptr || (*zombie_in_lane(after, lane))["position"][0] > 600.0,
            true)
            << "lane " << lane;
    EXPECT_TRUE(standing(after, 0));
    EXPECT_TRUE(standing(after, 2)) << "the zombie farther down the lane";
    EXPECT_TRUE(after["projectiles"].empty() || after["projectiles"][0]["kind"] != "Bullet1002BowlingBomb");
}

TEST_F(BowlingTest, TheBigNutCrushesEveryZombieOfItsLane) {
    const json after = roll(1003, {{2, 300.0}, {2, 500.0}, {2, 700.0}, {1, 400.0}});
    EXPECT_FALSE(standing(after, 2));
    EXPECT_TRUE(standing(after, 1));
}

}  // namespace
}  // namespace lk::game::test
