// The passion fruit on a lawn: its shot poisons the zombie it strikes and splashes poison on the one
// behind it, and the grass cell under the hit turns to poisoned ground that refuses planting.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "game/character/character_000_base.h"
#include "plants/plant_scenario.h"

namespace lk::game::test {
namespace {

using nlohmann::json;

class PassionFruitPlayTest : public PlantScenarioTest {
  protected:
    static int total_hp(const json& zombie) {
        int sum = 0;
        for (const json& layer : zombie["hp"])
            sum += layer.get<int>();
        return sum;
    }
};

constexpr int kPassionFruit = 57;
constexpr int kWallNut = 4;
constexpr int kBucket = 5;

// Two bucket zombies walk down the passion fruit's lane close together: the first is struck, the second
// splashed, and both walk at the poisoned pace (0.8 of their own) afterwards. A wall-nut planted on the
// cell under the struck zombie is refused, one on the clean cell above it is planted.
TEST_F(PassionFruitPlayTest, ItsShotPoisonsAndSplashesAndPoisonsTheGroundUnderTheHit) {
    const json actions = json::array({
        {{"step", 5}, {"do", "plant"}, {"kind", kPassionFruit}, {"cell", {2, 0}}},
        {{"step", 6}, {"do", "zombie"}, {"kind", kBucket}, {"lane", 2}, {"x", 300}},
        {{"step", 6}, {"do", "zombie"}, {"kind", kBucket}, {"lane", 2}, {"x", 330}},
        {{"step", 10}, {"do", "dump"}},
        {{"step", 220}, {"do", "dump"}},
    });
    const std::vector<json> before = play({{"level", quiet_lawn(true)},
                                           {"seed", 4},
                                           {"end_step", 220},
                                           {"pay_sun", false},
                                           {"actions", actions}});
    ASSERT_EQ(before.size(), 3u);
    ASSERT_EQ(before[0]["zombies"].size(), 2u);
    ASSERT_EQ(before[1]["zombies"].size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(before[1]["zombies"][i]["speed"].get<double>(),
                    before[0]["zombies"][i]["speed"].get<double>() * Character000Base::kPoisonedSpeed, 2e-4);
        EXPECT_LT(total_hp(before[1]["zombies"][i]), total_hp(before[0]["zombies"][i]))
            << "the poison drains it";
    }
    const json hit_cell = before[1]["zombies"][0]["cell"];
    ASSERT_TRUE(hit_cell.is_array());
    const int column = hit_cell[1];

    json more = actions;
    more.push_back({{"step", 225}, {"do", "plant"}, {"kind", kWallNut}, {"cell", {2, column}}});
    more.push_back({{"step", 225}, {"do", "plant"}, {"kind", kWallNut}, {"cell", {1, column}}});
    more.push_back({{"step", 230}, {"do", "dump"}});
    const std::vector<json> after = play(
        {{"level", quiet_lawn(true)}, {"seed", 4}, {"end_step", 230}, {"pay_sun", false}, {"actions", more}});
    ASSERT_EQ(after.size(), 4u);
    bool poisoned_cell_planted = false, clean_cell_planted = false;
    for (const json& plant : after[2]["plants"]) {
        if (plant["kind"] != kWallNut)
            continue;
        poisoned_cell_planted = poisoned_cell_planted || plant["cell"] == json::array({2, column});
        clean_cell_planted = clean_cell_planted || plant["cell"] == json::array({1, column});
    }
    EXPECT_FALSE(poisoned_cell_planted);
    EXPECT_TRUE(clean_cell_planted);
}

}  // namespace
}  // namespace lk::game::test
