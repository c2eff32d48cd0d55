// Projectile-changing plants and the shooters of the shots they change, planted as a player plants them:
// the torchwood's table (snow-queen shot to snow pea, snow pea to pea, pea to fire pea, a fire pea
// unchanged, two torchwoods in a row), and the reverse repeater, snow-queen pea and snow fume-shroom
// shooting in a battle.
#include <gtest/gtest.h>

#include <string>

#include "game/character/plant/plant_023_torch_wood.h"
#include "plants/plant_scenario.h"

namespace lk::game::test {
namespace {

using nlohmann::json;

// The helpers build the scenario's actions as JSON; a test that plays gathers them in one array
// and judges the run only from the lines play() returns.
class TorchWoodTest : public PlantScenarioTest {
  public:
    static json plant(int step, int kind, int row, int column) {
        return {{"step", step}, {"do", "plant"}, {"kind", kind}, {"cell", {row, column}}};
    }
    static json zombie(int step, int lane, double x, int kind = 1) {
        return {{"step", step}, {"do", "zombie"}, {"kind", kind}, {"lane", lane}, {"x", x}};
    }
    // Appends to the caller's array. The last step is included when the stride lands on it: 12 to
    // 240 by 3 gives 77 dumps, the last at step 240.
    static void dumps(json& actions, int from, int to, int every) {
        for (int step = from; step <= to; step += every)
            actions.push_back({{"step", step}, {"do", "dump"}});
    }
    // rfind with position 0 can match only at the start of the string, so this is a starts-with
    // test. A projectile's kind in a dump is a name, unlike a plant's, which is a number.
    static bool named(const json& item, const std::string& prefix) {
        return item["kind"].get<std::string>().rfind(prefix, 0) == 0;
    }
};

// No single shot is followed. Shots are judged by where a dump finds them: left of the torchwoods
// they must bear the first name, right of them the second.
TEST_F(TorchWoodTest, TheTableOfItsChanges) {
    struct Case {
        const char* name;
        std::vector<int> shooter;  // planted in this order in cell (2, 0)
        std::vector<int> torches;  // torchwood columns in row 2
        const char* before;        // the shot's name before the first torchwood
        const char* after;         // and after the last
    };
    const Case cases[] = {
        {"a pea burns", {1}, {2}, "BulletLinear000Base", "Bullet006PeaFire"},
        {"a fire pea passes unchanged", {1}, {2, 3}, "BulletLinear000Base", "Bullet006PeaFire"},
        {"a snow pea thaws", {6}, {2}, "Bullet002PeaSnow", "BulletLinear000Base"},
        {"two torchwoods turn a snow pea into a fire pea",
         {6},
         {2, 3},
         "Bullet002PeaSnow",
         "Bullet006PeaFire"},
        {"a snow-queen shot becomes a snow pea", {6, 63}, {2}, "Bullet021PeaSnowQueen", "Bullet002PeaSnow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        json actions = json::array();
        for (int kind : c.shooter)
            actions.push_back(plant(5, kind, 2, 0));
        for (int column : c.torches)
            actions.push_back(plant(5, 23, 2, column));
        // The zombie starts far to the right of both torchwood columns, which leaves the shots
        // room to pass them and be dumped under their new name before they hit.
        actions.push_back(zombie(10, 2, 700));
        dumps(actions, 12, 240, 3);
        const std::vector<json> lines = play({{"level", quiet_lawn(true)},
                                              {"seed", 8},
                                              {"end_step", 240},
                                              {"pay_sun", false},
                                              {"actions", actions}});
        ASSERT_FALSE(lines.empty());
        // Column 2 is centred at 50 + 80 * 1 = 130 and column 3 at 210, with 20 taken to either
        // side. One torchwood in column 2 spans 110 to 150, a pair in 2 and 3 spans 110 to 230.
        const double first_torch_x = 50.0 + 80.0 * (c.torches.front() - 1) - 20.0;
        const double last_torch_x = 50.0 + 80.0 * (c.torches.back() - 1) + 20.0;
        int seen_before = 0;
        int seen_after = 0;
        for (const json& dump : lines) {
            // Indexing a const json object with a key it lacks is not allowed, so lines without a
            // projectile list, such as the closing result, are passed over first.
            if (!dump.contains("projectiles"))
                continue;
            for (const json& shot : dump["projectiles"]) {
                if (named(shot, "BulletEffect"))
                    continue;  // a hit's splat, left in the container
                const double x = shot["position"][0].get<double>();
                // The margin of 10 leaves shots close to a torchwood unjudged. With one in column
                // 2, only x below 100 or above 160 counts; with two, the middle form between them
                // is not compared.
                if (x < first_torch_x - 10.0) {
                    EXPECT_TRUE(named(shot, c.before)) << shot.dump();
                    ++seen_before;
                } else if (x > last_torch_x + 10.0) {
                    EXPECT_TRUE(named(shot, c.after)) << shot.dump();
                    ++seen_after;
                }
            }
        }
        // With no shot in one of the zones the loop would have compared nothing there and still
        // passed.
        EXPECT_GT(seen_before, 0);
        EXPECT_GT(seen_after, 0);
    }
}

// The lookup is static and needs no battle. It gives one step of the table, with Null for no
// change, so a snow-queen shot takes three steps to become a fire pea.
TEST_F(TorchWoodTest, UpgradedKindsFollowTheTableAndOthersPass) {
    using B = BulletType;
    EXPECT_EQ(Plant023TorchWood::upgraded_kind(B::Bullet001Pea), B::Bullet006PeaFire);
    EXPECT_EQ(Plant023TorchWood::upgraded_kind(B::Bullet002PeaSnow), B::Bullet001Pea);
    EXPECT_EQ(Plant023TorchWood::upgraded_kind(B::Bullet021SnowQueenBullet), B::Bullet002PeaSnow);
    for (B passing : {B::Bullet006PeaFire, B::Bullet003Puff, B::Bullet007Cactus, B::Bullet022SnowFumeBullet})
        EXPECT_EQ(Plant023TorchWood::upgraded_kind(passing), B::Null) << int(passing);
}

TEST_F(TorchWoodTest, TheShootersOfTheChangedShotsFightInABattle) {
    struct Case {
        const char* name;
        bool is_day;
        std::vector<int> kinds;  // planted in this order in the cell
        int column;
        double zombie_x;  // global
        bool slows;       // whether the struck zombie ends slowed
    };
    const Case cases[] = {
        {"the reverse repeater shoots the zombie behind it", true, {49}, 6, 150.0, false},
        {"the snow-queen pea freezes and slows", true, {6, 63}, 1, 600.0, true},
        {"the snow fume-shroom slows", false, {11, 64}, 1, 300.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        json actions = json::array();
        for (int kind : c.kinds)
            actions.push_back(plant(5, kind, 2, c.column));
        actions.push_back(zombie(10, 2, c.zombie_x));
        // The only dump falls at step 250, 240 steps after the zombie is placed and 10 before the
        // end, so play() returns two lines: this dump and the result.
        actions.push_back({{"step", 10 + 4 * 60}, {"do", "dump"}});
        const std::vector<json> lines = play({{"level", quiet_lawn(c.is_day)},
                                              {"seed", 5},
                                              {"end_step", 260},
                                              {"pay_sun", false},
                                              {"actions", actions}});
        ASSERT_EQ(lines.size(), 2u);
        ASSERT_NE(plant_of_kind(lines[0], c.kinds.back()), nullptr) << "the kind stands in the battle";
        const json* struck = zombie_in_lane(lines[0], 2);
        ASSERT_NE(struck, nullptr);
        EXPECT_LT((*struck)["hp"][0].get<int>(), 270);
        // Comparing the two booleans checks both directions: a zombie that should not be slowed
        // must have a speed of at least 0.85.
        EXPECT_EQ((*struck)["speed"].get<double>() < 0.85, c.slows) << struck->dump();
    }
}

}  // namespace
}  // namespace lk::game::test
