// The catapult, the vacuum sweeper, the dancing zombie, its back-up dancer and the passion fruit made
// by the running game: the scenario runner's zombie and plant actions, read back in the dump.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "scenario/scenario_fixture.h"

namespace lk::harness::test {
namespace {

using nlohmann::json;

// The kind numbers are spelled out here and matched against the dump's own numbers, so the test
// relies on the runner taking and printing the same numbering.
TEST_F(ScenarioTest, TheCartsTheSweeperTheDancersAndThePassionFruitAreMadeByTheGame) {
    const int zombie_kinds[] = {9, 10, 23, 32};
    // The plant takes lane 0 and the loop below gives the zombies lanes 1 to 4 (i + 1), so kind 9
    // comes in lane 1, kind 32 in lane 4, and no zombie is placed in the plant's lane.
    json actions = json::array({{{"step", 5}, {"do", "plant"}, {"kind", 57}, {"cell", {0, 0}}}});
    for (int i = 0; i < 4; ++i)
        actions.push_back(
            {{"step", 6}, {"do", "zombie"}, {"kind", zombie_kinds[i]}, {"lane", i + 1}, {"x", 700}});
    actions.push_back({{"step", 30}, {"do", "dump"}});
    const json scenario = {{"level",
                            {{"look_show_zombie", false},
                             {"monster_mode", 0},
                             {"is_day", true},
                             {"start_sun", 9990},
                             {"is_lawn_mover", false}}},
                           {"seed", 2},
                           {"end_step", 30},
                           {"pay_sun", false},
                           {"actions", actions}};
    const Played played = run(scenario.dump());
    // Stops the test here if the dump is absent, since front() on an empty vector is undefined.
    ASSERT_EQ(played.dumps().size(), 1u) << played.out;
    const json dump = played.dumps().front();
    for (int kind : zombie_kinds) {
        SCOPED_TRACE(kind);
        EXPECT_TRUE(std::ranges::any_of(dump["zombies"], [&](const json& z) { return z["kind"] == kind; }));
    }
    EXPECT_TRUE(std::ranges::any_of(dump["plants"], [](const json& p) { return p["kind"] == 57; }));
    // The whole run's log is searched, so one such line fails the test even when every listed kind
    // is in the dump.
    EXPECT_EQ(std::ranges::count_if(played.log,
                                    [](const std::string& line) {
                                        return line.find("has no zombie scene") != std::string::npos;
                                    }),
              0);
}

}  // namespace
}  // namespace lk::harness::test
