// Every kind that lobs, tracks, aims or changes shots, and the shooters drawn with them, made by the
// running game: the shipped test level pre-plants each one, and the battle's dump lists them standing in
// their cells (the bowling nuts rolling down their lanes).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "plants/plant_scenario.h"

namespace lk::game::test {
namespace {

using nlohmann::json;

class LobberKindsTest : public PlantScenarioTest {};

TEST_F(LobberKindsTest, TheLevelPrePlantsEachKindAndTheBattleMakesIt) {
    const std::set<int> kinds = {23, 33, 35, 38, 40, 44, 45, 48, 49, 52, 55, 62, 63, 64};
    const std::vector<json> lines =
        play({{"level", std::string(LAWNKEEPER_SOURCE_RES) +
                            "/resources/level_date_resource/test/front_night_lobbers.json"},
              {"seed", 1},
              {"end_step", 60},
              {"actions", json::array({{{"step", 60}, {"do", "dump"}}})}});
    ASSERT_EQ(lines.size(), 2u);
    std::set<int> standing;
    for (const json& plant : lines[0]["plants"]) {
        standing.insert(plant["kind"].get<int>());
        EXPECT_GT(plant["hp"][0].get<int>(), 0) << plant.dump();
    }
    EXPECT_EQ(standing, kinds);
    // The bowling nuts roll away the step after they are planted: their nuts are on their way.
    std::set<std::string> rolling;
    for (const json& shot : lines[0]["projectiles"])
        rolling.insert(shot["kind"].get<std::string>().substr(0, std::string("Bullet100N").size()));
    EXPECT_EQ(rolling, (std::set<std::string>{"Bullet1001", "Bullet1002", "Bullet1003"}));
}

}  // namespace
}  // namespace lk::game::test
