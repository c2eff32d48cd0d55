// The aimed launchers driven by the mouse at screen points, as a player aims them: the cob cannon
// planted over two corn pults, armed by a click on it, fired by the next click on the lawn (its blast
// takes the 3 × 3 cells about that point and nothing beyond), cancelled by a right click (still loaded),
// and deaf to clicks while it reloads; the banana launcher's blast butters what it spares.
#include <gtest/gtest.h>

#include "plants/plant_scenario.h"

namespace lk::game::test {
namespace {

using nlohmann::json;

class AimedLauncherTest : public PlantScenarioTest {
  public:
    // Screen points (the battle camera stands at (-150, 0)): the cannon in cells (2, 1)-(2, 2) and the
    // middle of cell (2, 7), over world x 500.
    static constexpr double kCameraX = -150.0;
    static json click(int step, double world_x, double y, const char* button = "left") {
        return {{"step", step}, {"do", "click"}, {"at", {world_x - kCameraX, y}}, {"button", button}};
    }
    static json zombie(int step, int lane, double x) {
        return {{"step", step}, {"do", "zombie"}, {"kind", 1}, {"lane", lane}, {"x", x}};
    }
    static json cob_cannon_lawn() {
        return json::array({{{"step", 5}, {"do", "plant"}, {"kind", 35}, {"cell", {2, 1}}},
                            {{"step", 5}, {"do", "plant"}, {"kind", 35}, {"cell", {2, 2}}},
                            {{"step", 6}, {"do", "plant"}, {"kind", 48}, {"cell", {2, 1}}}});
    }
    // The zombies of the dump standing in the lane near world x, alive.
    static int alive_near(const json& dump, int lane, double x) {
        int n = 0;
        for (const json& z : dump["zombies"])
            n += z["lane"] == lane && std::abs(z["position"][0].get<double>() - x) < 60.0 &&
                 z["hp"][0].get<int>() > 0;
        return n;
    }
    std::vector<json> run(json actions, int end_step) {
        actions.push_back({{"step", end_step}, {"do", "dump"}});
        return play({{"level", quiet_lawn(true)},
                     {"seed", 3},
                     {"end_step", end_step},
                     {"pay_sun", false},
                     {"actions", actions}});
    }
};

TEST_F(AimedLauncherTest, ACobShellBlastsTheThreeByThreeCellsWhereTheMouseClicked) {
    struct Case {
        const char* name;
        double arm_x;  // where on the cannon the arming click lands (world x)
    };
    for (const Case& c : {Case{"armed on its left cell", 50.0}, Case{"armed on its right cell", 130.0}}) {
        SCOPED_TRACE(c.name);
        json actions = cob_cannon_lawn();
        for (int lane = 0; lane < 5; ++lane)
            actions.push_back(zombie(10, lane, 500.0));
        actions.push_back(zombie(10, 2, 700.0));
        actions.push_back({{"step", 11}, {"do", "dump"}});
        actions.push_back(click(20, c.arm_x, 320.0));
        actions.push_back(click(25, 500.0, 305.0));
        const std::vector<json> lines = run(actions, 200);
        ASSERT_EQ(lines.size(), 3u);
        int cannons = 0;
        for (const json& p : lines[0]["plants"])
            cannons += p["kind"] == 48;
        EXPECT_EQ(cannons, 2) << "one cannon, reported by both of its cells; the right-hand corn pult gulped";
        EXPECT_EQ(lines[0]["plants"].size(), 2u);
        const json& after = lines[1];
        for (int lane = 0; lane < 5; ++lane)
            EXPECT_EQ(alive_near(after, lane, 500.0), std::abs(lane - 2) <= 1 ? 0 : 1) << "lane " << lane;
        EXPECT_EQ(alive_near(after, 2, 660.0), 1) << "two cells away in its lane";
    }
}

TEST_F(AimedLauncherTest, ARightClickCancelsAndLeavesItLoadedAndAReloadingCannonIgnoresClicks) {
    json actions = cob_cannon_lawn();
    actions.push_back(zombie(10, 2, 500.0));
    actions.push_back(click(20, 50.0, 320.0));
    actions.push_back(click(25, 500.0, 305.0, "right"));
    actions.push_back({{"step", 200}, {"do", "dump"}});  // the right click fired nothing
    actions.push_back(click(210, 50.0, 320.0));          // still loaded: it arms again
    actions.push_back(click(215, 500.0, 305.0));
    actions.push_back({{"step", 400}, {"do", "dump"}});
    actions.push_back(zombie(410, 2, 500.0));
    actions.push_back(click(420, 50.0, 320.0));  // reloading: no mark to aim
    actions.push_back(click(425, 500.0, 305.0));
    const std::vector<json> lines = run(actions, 600);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(alive_near(lines[0], 2, 500.0), 1);
    EXPECT_EQ(alive_near(lines[1], 2, 500.0), 0);
    EXPECT_EQ(alive_near(lines[2], 2, 500.0), 1);
}

TEST_F(AimedLauncherTest, TheBananaButtersTheZombiesItsBlastSpares) {
    json actions = json::array({{{"step", 5}, {"do", "plant"}, {"kind", 62}, {"cell", {2, 1}}}});
    actions.push_back(
        {{"step", 10}, {"do", "zombie"}, {"kind", 36}, {"lane", 2}, {"x", 500}});  // outlives the blast
    actions.push_back(click(20, 50.0, 320.0));
    actions.push_back(click(25, 500.0, 305.0));
    actions.push_back({{"step", 25 + 150}, {"do", "dump"}});
    const std::vector<json> lines = run(actions, 25 + 150 + 5 * 60);
    ASSERT_EQ(lines.size(), 3u);
    ASSERT_EQ(lines[0]["zombies"].size(), 1u);
    EXPECT_EQ(lines[0]["zombies"][0]["speed"], 0.0) << "buttered";
    const json& hp = lines[0]["zombies"][0]["hp"];
    EXPECT_EQ(hp[0].get<int>() + hp[1].get<int>(), 400 + 1600 - 1800) << "the blast struck it";
    EXPECT_EQ(lines[1]["zombies"][0]["speed"].get<double>() > 0.0, true) << "moving again after 4 s";
}

}  // namespace
}  // namespace lk::game::test
