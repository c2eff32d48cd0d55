// The running game makes the pool's swimmers and the ice machine through the scenario runner's zombie
// action; the dumps show each kind, the swimmers dive in and the dolphin rider jump a planted wall-nut
// once.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/character/zombie/zombie_000_base.h"
#include "game/core/character_kinds.h"
#include "plants/scenario_play.h"

namespace lk::game::test {
namespace {

using nlohmann::json;
using Z = Zombie000Base;

class RunnerKindsScenario : public ScenarioPlayTest {
  protected:
    // The runner's dump lines for the scenario (its result line left out); every kind had its scene.
    std::vector<json> dumps_of(const json& scenario) {
        std::vector<json> dumps = play(scenario);
        std::erase_if(dumps, [](const json& line) { return line.contains("result"); });
        EXPECT_TRUE(std::ranges::none_of(played_log(), [](const std::string& line) {
            return line.find("has no zombie scene") != std::string::npos;
        }));
        return dumps;
    }
};

TEST_F(RunnerKindsScenario, EachKindMadeByTheRunnerIsInTheDumpsAndTheSwimmersDiveIn) {
    struct Case {
        const char* name;
        ZombieType kind;
        int scene;  // the level's game_sences: 0 front lawn, 1 back yard with its pool
        bool wall_nut_on_a_pad;
        std::vector<int> statuses;             // the zombie's statuses in the dumps, each change once
        ZombieType leaves = ZombieType::Null;  // the kind that takes its place when it dies
        size_t left = 0;                       // how many of those
    };
    const Case cases[] = {
        {"snorkel", ZombieType::Z012Snorkle, 1, false, {Z::kIsNorm, Z::kIsJumpInPool, Z::kIsDownPool}},
        {"dolphin rider",
         ZombieType::Z015Dolphinrider,
         1,
         true,
         {Z::kIsNorm, Z::kIsJumpInPool, Z::kIsNorm, Z::kIsJump, Z::kIsNorm}},
        {"ice machine", ZombieType::Z013Glissor, 0, false, {Z::kIsNorm}},
        // Off the ice it wears down and its riders walk on.
        {"bobsled team", ZombieType::Z014Bobsled, 0, false, {Z::kIsNorm}, ZombieType::Z1001BobsledSingle, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        constexpr int kEnd = 1500;
        json actions = {{{"step", 240}, {"do", "add_sun"}, {"sun", 200}}};
        if (c.wall_nut_on_a_pad) {
            actions.push_back(
                {{"step", 250}, {"do", "plant"}, {"kind", int(PlantType::P017LilyPad)}, {"cell", {2, 5}}});
            actions.push_back(
                {{"step", 255}, {"do", "plant"}, {"kind", int(PlantType::P004WallNut)}, {"cell", {2, 5}}});
        }
        actions.push_back({{"step", 260}, {"do", "zombie"}, {"kind", int(c.kind)}, {"lane", 2}, {"x", 700}});
        for (int step = 262; step <= kEnd; step += 3)
            actions.push_back({{"step", step}, {"do", "dump"}});
        const json scenario = {{"level",
                                {{"look_show_zombie", false},
                                 {"game_sences", c.scene},
                                 {"game_BG", c.scene == 1 ? 2 : 0},
                                 {"monster_mode", 0},
                                 {"is_lawn_mover", false}}},
                               {"seed", 4},
                               {"end_step", kEnd},
                               {"actions", actions}};
        std::vector<int> statuses;
        size_t most_left = 0;
        for (const json& dump : dumps_of(scenario)) {
            ASSERT_FALSE(dump["zombies"].empty()) << dump.dump();
            size_t left = 0;
            for (const json& zombie : dump["zombies"]) {
                EXPECT_EQ(zombie["lane"], 2);
                if (zombie["kind"] == int(c.leaves)) {
                    ++left;
                    continue;
                }
                EXPECT_EQ(zombie["kind"], int(c.kind));
                const int status = zombie["status"];
                if (statuses.empty() || statuses.back() != status)
                    statuses.push_back(status);
            }
            most_left = std::max(most_left, left);
        }
        EXPECT_EQ(most_left, c.left);
        EXPECT_EQ(statuses, c.statuses);
    }
}

}  // namespace
}  // namespace lk::game::test
