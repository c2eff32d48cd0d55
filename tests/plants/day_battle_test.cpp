// The shipped day level with a peashooter in each row, played headless through the scenario runner: the
// peashooters hold every wave of normal zombies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenario_play.h"

namespace lk::game::test {
namespace {

using nlohmann::json;

class DayBattleTest : public ScenarioPlayTest {};

TEST_F(DayBattleTest, APeashooterInEachRowHoldsTheWavesOfNormalZombies) {
    json scenario = {{"level", std::string(LAWNKEEPER_SOURCE_RES) +
                                   "/resources/level_date_resource/test/front_day_peashooters.json"},
                     {"seed", 7},
                     {"end_step", 14400},
                     {"actions", json::array()}};
    // Steps 0 to 14400 by 120 make 121 dumps, the last on end_step itself, so the closing checks
    // look at the lawn as the run ends.
    for (int step = 0; step <= 14400; step += 120)
        scenario["actions"].push_back({{"step", step}, {"do", "dump"}});
    const std::vector<json> lines = play(scenario);
    // Stays -1 if no dump is read, which fails the wave check below; the check for no zombies
    // would pass on a null last_dump.
    int last_wave = -1;
    int zombies_seen = 0;
    json last;
    json last_dump;
    for (const json& line : lines) {
        // Copied before the break, so after the loop last holds the result line and last_dump the
        // dump before it.
        last = line;
        if (last.contains("result"))
            break;
        last_dump = last;
        // Must stop the test on failure, because a zombie's lane indexes this array below; that
        // lookup relies on plants being listed in lane order.
        ASSERT_EQ(last["plants"].size(), 5u) << "every peashooter stands: " << line;
        for (const json& zombie : last["zombies"]) {
            // Counts sightings, one per zombie per dump; zero would mean the position check never
            // ran.
            ++zombies_seen;
            const json& guard = last["plants"][zombie["lane"].get<size_t>()];
            EXPECT_GT(zombie["position"][0].get<double>(), guard["position"][0].get<double>())
                << "no zombie gets past its lane's peashooter";
        }
        last_wave = last["wave"].get<int>();
    }
    EXPECT_EQ(last, json({{"result", "running"}, {"step", 14400}}));
    EXPECT_EQ(last_wave, 9) << "the final wave came";
    EXPECT_TRUE(last_dump["zombies"].empty()) << "and every zombie of it fell";
    EXPECT_GT(zombies_seen, 0);
}

}  // namespace
}  // namespace lk::game::test
