// The gadget zombies in the running game, through the scenario runner: the player plants a wall-nut in
// every lane and the zombie manager makes one gadget zombie a lane, as a wave does.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "gadget_fixture.h"
#include "plants/scenario_play.h"

namespace lk::game::test {
namespace {

using nlohmann::json;

constexpr std::string_view kDayLevel =
    LAWNKEEPER_SOURCE_RES "/resources/level_date_resource/test/front_day.json";
constexpr int kWallColumn = 4;
constexpr double kWallX = -70.0 + 80.0 * kWallColumn + 40.0;  // global x of the wall-nuts' middles

class GadgetScenarioTest : public ScenarioPlayTest {
  protected:
    void SetUp() override {
        ScenarioPlayTest::SetUp();
        real_plants.emplace();
    }
    void TearDown() override {
        real_plants.reset();
        ScenarioPlayTest::TearDown();
    }
    std::optional<RealPlants> real_plants;

    static const json* zombie_of_kind(const json& dump, int kind) {
        for (const json& zombie : dump["zombies"])
            if (zombie["kind"] == kind)
                return &zombie;
        return nullptr;
    }
    static int wall_hp(const json& dump, int lane) {
        for (const json& plant : dump["plants"])
            if (plant["kind"] == 4 && plant["cell"] == json::array({lane, kWallColumn}))
                return plant["hp"][0].get<int>();
        return 0;
    }
};

// Each kind is made by the game and does its trick over the player's wall-nut: the balloon floats over
// it, the digger tunnels under it and comes up at the house end, the pogo bounces over it, and the
// ladder zombie leaves its ladder on it; none of them gnaws it while it goes past.
TEST_F(GadgetScenarioTest, EachKindIsMadeByTheGameAndPassesTheWallNut) {
    const int lane_of[] = {16, 17, 18, 19, 22};
    json actions = json::array({{{"step", 0}, {"do", "add_sun"}, {"sun", 1000}}});
    for (int lane = 0; lane < 5; ++lane)
        actions.push_back(
            {{"step", 2 + 2 * lane}, {"do", "plant"}, {"kind", 4}, {"cell", {lane, kWallColumn}}});
    for (int lane = 0; lane < 5; ++lane)
        actions.push_back(
            {{"step", 30}, {"do", "zombie"}, {"kind", lane_of[lane]}, {"lane", lane}, {"x", 500}});
    for (int step = 60; step <= 1500; step += 30)
        actions.push_back({{"step", step}, {"do", "dump"}});
    const std::vector<json> lines =
        play({{"level", std::string(kDayLevel)}, {"seed", 3}, {"end_step", 1500}, {"actions", actions}});
    ASSERT_GT(lines.size(), 2u);
    const json& first = lines.front();
    for (int kind : lane_of)
        EXPECT_TRUE(zombie_of_kind(first, kind)) << "kind " << kind;
    EXPECT_EQ(zombie_of_kind(first, 17)->at("status"), 8) << "the balloon flies";
    EXPECT_EQ(zombie_of_kind(first, 18)->at("status"), 16) << "the digger tunnels";
    EXPECT_EQ(zombie_of_kind(first, 22)->at("hp")[2], 500) << "the ladder zombie carries its ladder";

    std::map<int, bool> passed;  // kind -> seen left of its wall-nut
    bool digger_up = false;
    for (const json& dump : lines) {
        if (!dump.contains("zombies"))
            continue;
        for (int lane : {1, 2, 3, 4}) {
            const json* zombie = zombie_of_kind(dump, lane_of[lane]);
            if (zombie && zombie->at("position")[0].get<double>() < kWallX - 40.0) {
                passed[lane_of[lane]] = true;
                EXPECT_GT(wall_hp(dump, lane), 3800)
                    << "kind " << lane_of[lane] << " at step " << dump["step"];
            }
        }
        if (const json* digger = zombie_of_kind(dump, 18); digger && digger->at("status") == 1)
            digger_up = digger_up || digger->at("position")[0].get<double>() < -40.0;
        if (const json* ladder = zombie_of_kind(dump, 22); ladder && passed[22]) {
            EXPECT_EQ(ladder->at("hp")[2], 0) << "the ladder stays on the nut";
        }
    }
    for (int kind : {17, 18, 19, 22})
        EXPECT_TRUE(passed[kind]) << "kind " << kind;
    EXPECT_TRUE(digger_up) << "the digger comes up at the house end";
}

}  // namespace
}  // namespace lk::game::test
