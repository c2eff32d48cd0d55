// The eaters, grabbers and helpers in the running game, through the scenario runner: a pool level that
// pre-plants every kind, and a player who plants them from cards against zombies the zombie manager
// makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "scenario_play.h"

namespace lk::game::test {
namespace {

using nlohmann::json;

constexpr std::string_view kPoolLevel =
    LAWNKEEPER_SOURCE_RES "/resources/level_date_resource/test/pool_support_plants.json";

class SupportScenarioTest : public ScenarioPlayTest {
  protected:
    static json dumps_every(int every, int last) {
        json actions = json::array();
        for (int step = 0; step <= last; step += every)
            actions.push_back({{"step", step}, {"do", "dump"}});
        return actions;
    }
    // The plant of the kind in the cell of a dump, or null.
    static const json* plant_in(const json& dump, int kind, int row, int column) {
        for (const json& plant : dump["plants"])
            if (plant["kind"] == kind && plant["cell"] == json::array({row, column}))
                return &plant;
        return nullptr;
    }
};

// Every kind of the set is made by the game from the level's pre-planting: the helpers that act once
// (the coffee bean, the mint) show before they are used up; a pre-planted imitated wall-nut comes in the
// imitater's look without the seed.
TEST_F(SupportScenarioTest, EveryKindIsMadeByTheRunningGame) {
    const std::vector<json> lines = play({{"level", std::string(kPoolLevel)},
                                          {"seed", 5},
                                          {"end_step", 240},
                                          {"actions", dumps_every(4, 240)}});
    ASSERT_FALSE(lines.empty());
    std::set<int> seen;
    for (const json& line : lines)
        if (line.contains("plants"))
            for (const json& plant : line["plants"])
                seen.insert(plant["kind"].get<int>());
    for (int kind : {7, 65, 18, 13, 32, 36, 34, 17, 20, 56, 4, 1000})
        EXPECT_TRUE(seen.count(kind)) << "kind " << kind;
    const json& last = lines[lines.size() - 2];
    EXPECT_FALSE(plant_in(last, 36, 4, 1)) << "the coffee bean is used up";
    EXPECT_FALSE(plant_in(last, 56, 0, 6)) << "the mint is used up";
    EXPECT_TRUE(plant_in(last, 4, 5, 2)) << "the imitated wall-nut stands";
    EXPECT_TRUE(plant_in(last, 1, 2, 1)) << "the peashooter on the lily pad";
}

// A player plants them from cards on a pool lawn by day, and the zombie manager's zombies walk in: the
// chomper swallows, the squash crushes, the tangle kelp drags the swimmer of its pool lane under and
// leaves the walker of the land lane beside it, coffee wakes the magnet-shroom, which takes the walker's
// bucket, and the hypno-shroom, woken too, turns its biter back to the right.
TEST_F(SupportScenarioTest, ThePlayersPlantsEatCrushGrabPullAndTurnZombies) {
    json actions = dumps_every(30, 1500);
    const json played = json::array({
        {{"step", 0}, {"do", "add_sun"}, {"sun", 5000}},
        {{"step", 2}, {"do", "plant"}, {"kind", 7}, {"cell", {0, 2}}},
        {{"step", 4}, {"do", "plant"}, {"kind", 18}, {"cell", {1, 2}}},
        {{"step", 6}, {"do", "plant"}, {"kind", 20}, {"cell", {3, 4}}},
        {{"step", 8}, {"do", "plant"}, {"kind", 32}, {"cell", {4, 2}}},
        {{"step", 10}, {"do", "plant"}, {"kind", 13}, {"cell", {5, 3}}},
        {{"step", 12}, {"do", "plant"}, {"kind", 36}, {"cell", {4, 2}}},
        {{"step", 14}, {"do", "plant"}, {"kind", 36}, {"cell", {5, 3}}},
        {{"step", 200}, {"do", "zombie"}, {"kind", 1}, {"lane", 0}, {"x", 230}},
        {{"step", 200}, {"do", "zombie"}, {"kind", 1}, {"lane", 1}, {"x", 220}},
        {{"step", 200}, {"do", "zombie"}, {"kind", 1}, {"lane", 3}, {"x", 340}},
        {{"step", 200}, {"do", "zombie"}, {"kind", 5}, {"lane", 4}, {"x", 340}},
        {{"step", 200}, {"do", "zombie"}, {"kind", 1}, {"lane", 5}, {"x", 250}},
    });
    for (const json& action : played)
        actions.push_back(action);
    std::stable_sort(actions.begin(), actions.end(), [](const json& a, const json& b) {
        return a["step"].get<int>() < b["step"].get<int>();
    });
    const json pool = {{"type", "ResourceLevelData"}, {"game_sences", 1},  {"game_BG", 2},
                       {"look_show_zombie", false},   {"monster_mode", 0}, {"is_lawn_mover", false}};
    const std::vector<json> lines =
        play({{"level", pool}, {"seed", 9}, {"end_step", 1500}, {"actions", actions}});
    ASSERT_GT(lines.size(), 2u);
    EXPECT_EQ(lines.back(), json({{"result", "running"}, {"step", 1500}}));
    auto zombie_in = [](const json& dump, int lane) -> const json* {
        for (const json& zombie : dump["zombies"])
            if (zombie["lane"] == lane)
                return &zombie;
        return nullptr;
    };
    const json* start = nullptr;
    for (const json& line : lines)
        if (line.value("step", -1) == 210)
            start = &line;
    ASSERT_NE(start, nullptr);
    for (int lane : {0, 1, 3, 4, 5})
        EXPECT_TRUE(zombie_in(*start, lane)) << "lane " << lane << " has its zombie";
    const json& end = lines[lines.size() - 2];
    EXPECT_FALSE(zombie_in(end, 0)) << "swallowed";
    EXPECT_TRUE(plant_in(*start, 18, 1, 2)) << "the player's squash";
    EXPECT_TRUE(plant_in(*start, 20, 3, 4)) << "the player's kelp";
    EXPECT_TRUE(plant_in(end, 7, 0, 2)) << "the chomper stays";
    EXPECT_FALSE(zombie_in(end, 1)) << "crushed";
    EXPECT_FALSE(plant_in(end, 18, 1, 2)) << "the squash is used up";
    EXPECT_FALSE(zombie_in(end, 3)) << "dragged under";
    EXPECT_FALSE(plant_in(end, 20, 3, 4)) << "the kelp sank with it";
    const json* walker = zombie_in(end, 4);
    ASSERT_TRUE(walker) << "the land lane's walker is not the kelp's";
    EXPECT_EQ((*walker)["hp"][1], 0) << "its bucket was pulled";
    EXPECT_EQ((*walker)["hp"][0], 270) << "its body keeps its hit points";
    const json* turned = zombie_in(end, 5);
    ASSERT_TRUE(turned);
    EXPECT_GT((*turned)["position"][0].get<double>(), 250.0) << "the hypnotised zombie walks right";
    EXPECT_FALSE(plant_in(end, 36, 4, 2));
    EXPECT_FALSE(plant_in(end, 36, 5, 3)) << "the coffee beans are used up";
}

}  // namespace
}  // namespace lk::game::test
