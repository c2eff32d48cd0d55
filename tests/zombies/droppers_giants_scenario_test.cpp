// The droppers, the giants and the imps in the running game, through the scenario runner: the zombie
// manager makes each kind where the player's scenario asks, and a bungee zombie dropped onto the cell of
// the wall-nut the player planted carries it off.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "plants/scenario_play.h"

namespace lk::game::test {
namespace {

using nlohmann::json;

class DroppersGiantsScenario : public ScenarioPlayTest {
  protected:
    static json quiet_lawn() {
        return {{"type", "ResourceLevelData"}, {"game_sences", 0},  {"is_day", true},
                {"is_day_sun", false},         {"monster_mode", 0}, {"is_lawn_mover", false},
                {"look_show_zombie", false},   {"start_sun", 9990}};
    }
    static std::set<int> kinds_in(const json& dump) {
        std::set<int> kinds;
        for (const json& zombie : dump["zombies"])
            kinds.insert(zombie["kind"].get<int>());
        return kinds;
    }
    static bool plant_in(const json& dump, int kind, int row, int column) {
        for (const json& plant : dump["plants"])
            if (plant["kind"] == kind && plant["cell"] == json::array({row, column}))
                return true;
        return false;
    }
};

// Every kind is made by the game's zombie manager; the bungee, dropped at the x of the wall-nut's cell
// (column 4 spans global x 250 to 330), takes the wall-nut and leaves.
TEST_F(DroppersGiantsScenario, EveryKindIsMadeAndTheBungeeTakesThePlayersWallNut) {
    const std::vector<json> lines =
        play({{"level", quiet_lawn()},
              {"seed", 3},
              {"end_step", 760},
              {"actions",
               {{{"step", 2}, {"do", "plant"}, {"kind", 4}, {"cell", {2, 4}}},
                {{"step", 10}, {"do", "zombie"}, {"kind", 21}, {"lane", 2}, {"x", 290}},
                {{"step", 10}, {"do", "zombie"}, {"kind", 33}, {"lane", 0}, {"x", 130}},
                {{"step", 10}, {"do", "zombie"}, {"kind", 1002}, {"lane", 1}, {"x", 560}},
                {{"step", 10}, {"do", "zombie"}, {"kind", 24}, {"lane", 3}, {"x", 700}},
                {{"step", 10}, {"do", "zombie"}, {"kind", 29}, {"lane", 4}, {"x", 700}},
                {{"step", 10}, {"do", "zombie"}, {"kind", 34}, {"lane", 1}, {"x", 760}},
                {{"step", 10}, {"do", "zombie"}, {"kind", 25}, {"lane", 0}, {"x", 600}},
                {{"step", 10}, {"do", "zombie"}, {"kind", 39}, {"lane", 3}, {"x", 560}},
                {{"step", 60}, {"do", "dump"}},
                {{"step", 760}, {"do", "dump"}}}}});
    ASSERT_GE(lines.size(), 3u);
    const json& early = lines[0];
    EXPECT_EQ(kinds_in(early), (std::set<int>{21, 33, 1002, 24, 29, 34, 25, 39}));
    EXPECT_TRUE(plant_in(early, 4, 2, 4));
    const json& late = lines[1];
    EXPECT_FALSE(plant_in(late, 4, 2, 4)) << "carried off";
    EXPECT_FALSE(kinds_in(late).count(21)) << "the bungee is gone with it";
}

}  // namespace
}  // namespace lk::game::test
