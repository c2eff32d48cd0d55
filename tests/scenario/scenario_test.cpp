// Scenarios played through the runner: what the dumps show of a planted plant and a placed zombie, the
// ways a player holds the battle, the bot, and the same bytes for the same seed at any time scale.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/io/file_ops.h"
#include "game/battle_seams/seed_bank.h"
#include "scenario/scenario_fixture.h"

namespace lk::harness::test {
namespace {

using nlohmann::json;

std::string data_file(const std::string& name) {
    return std::string(SCENARIO_DATA) + "/" + name;
}

// A front-lawn day level with no zombie preview, no waves and no falling sun, played to end_step with the
// actions given.
std::string scenario(const std::string& actions, int64_t end_step = 1200, uint64_t seed = 3) {
    return R"({"level": {"look_show_zombie": false, "monster_mode": 0, "is_day_sun": false}, "seed": )" +
           std::to_string(seed) + R"(, "end_step": )" + std::to_string(end_step) + R"(, "actions": [)" +
           actions + "]}";
}

const json* zombie_in(const json& dump, int lane) {
    for (const json& zombie : dump["zombies"]) {
        if (zombie["lane"] == lane)
            return &zombie;
    }
    return nullptr;
}

TEST_F(ScenarioTest, APlantedPeaShooterShootsAPlacedNormalZombieDead) {
    Result<std::string> text = read_file(data_file("pea_and_zombie.json"));
    ASSERT_TRUE(text.ok()) << text.error();
    const Played played = run(read(*text, data_file("pea_and_zombie.json")));
    const std::vector<json> dumps = played.dumps();
    ASSERT_EQ(dumps.size(), 25u) << played.out;

    EXPECT_EQ(dumps[0]["sun"], 50);
    EXPECT_TRUE(dumps[0]["plants"].empty());
    // Planted through the card and a click on the cell: the card paid its 100 sun.
    ASSERT_EQ(dumps[1]["plants"].size(), 1u) << dumps[1];
    const json& pea = dumps[1]["plants"][0];
    EXPECT_EQ(pea["kind"], 1);
    EXPECT_EQ(pea["lane"], 2);
    EXPECT_EQ(pea["cell"], json::array({2, 1}));
    EXPECT_EQ(pea["hp"], json::array({300}));
    EXPECT_EQ(dumps[1]["sun"], 50);

    const json* placed = zombie_in(dumps[2], 2);
    ASSERT_NE(placed, nullptr) << dumps[2];
    EXPECT_EQ((*placed)["kind"], 1);
    EXPECT_EQ((*placed)["position"][0], 500.0);
    EXPECT_EQ((*placed)["hp"], json::array({270, 0, 0}));
    EXPECT_EQ((*placed)["status"], 1);

    // It walks at the pea shooter and loses its hit points to peas of 20 until it dies (at 89 or below)
    // and leaves the zombies, long before it reaches the plant, which is never bitten.
    int hp = 270;
    bool peas_seen = false;
    size_t died_at = 0;
    for (size_t i = 3; i < dumps.size() && died_at == 0; ++i) {
        SCOPED_TRACE("dump " + std::to_string(i));
        peas_seen = peas_seen || !dumps[i]["projectiles"].empty();
        const json* zombie = zombie_in(dumps[i], 2);
        if (!zombie) {
            died_at = i;
            break;
        }
        const int now = (*zombie)["hp"][0].get<int>();
        EXPECT_LE(now, hp);
        EXPECT_EQ((hp - now) % 20, 0) << "whole peas only";
        EXPECT_GT(now, 89) << "alive only above the death threshold";
        EXPECT_GT((*zombie)["position"][0].get<double>(), 130.0);
        hp = now;
    }
    EXPECT_TRUE(peas_seen);
    ASSERT_NE(died_at, 0u) << "the zombie died";
    EXPECT_EQ(hp, 90) << "nine peas, and the tenth killed it";
    for (const json& dump : dumps)
        EXPECT_EQ(dump["plants"].empty() ? 300 : dump["plants"][0]["hp"][0].get<int>(), 300);
    EXPECT_TRUE(dumps.back()["projectiles"].empty()) << "nothing left to shoot at";
    EXPECT_EQ(played.result(), json({{"result", "running"}, {"step", 1800}}));
}

struct SunCase {
    std::string name;
    std::string actions;
    size_t plants;  // after the planting
    int sun;
};

TEST_F(ScenarioTest, PlantingPaysTheCardsSunUnlessTheScenarioSaysItIsFree) {
    const SunCase cases[] = {
        {"paid",
         R"({"step": 300, "do": "add_sun", "sun": 50}, {"step": 300, "do": "plant", "kind": 1, "cell": [0, 0]})",
         1, 0},
        {"free", R"({"step": 300, "do": "plant", "kind": 1, "cell": [0, 0], "pay": false})", 1, 50},
        {"too dear", R"({"step": 300, "do": "plant", "kind": 1, "cell": [0, 0]})", 0, 50},
        {"dug up",
         R"({"step": 300, "do": "plant", "kind": 1, "cell": [0, 0], "pay": false}, {"step": 310, "do": "dig", "cell": [0, 0]})",
         0, 50},
        {"cell taken",
         R"({"step": 300, "do": "add_sun", "sun": 150}, {"step": 300, "do": "plant", "kind": 1, "cell": [0, 0]}, {"step": 301, "do": "plant", "kind": 1, "cell": [0, 0]})",
         1, 100},
    };
    for (const SunCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Played played = run(scenario(c.actions + R"(, {"step": 320, "do": "dump"})", 320));
        const std::vector<json> dumps = played.dumps();
        ASSERT_EQ(dumps.size(), 1u) << played.out;
        const json& dump = dumps[0];
        EXPECT_EQ(dump["plants"].size(), c.plants) << dump;
        EXPECT_EQ(dump["sun"], c.sun);
    }
}

// Sun given past the bank's maximum is lost, and the count never goes below 0, whether the battle has
// its own bank or the scenario's stand-in bank: 2,200 gifts of a million, a million taken, then twenty.
TEST_F(ScenarioTest, TheSunCountStaysWithinItsBoundsHoweverMuchIsAdded) {
    struct BankCase {
        const char* name;
        const char* level;
    };
    const BankCase cases[] = {
        {"stand-in bank", R"({"look_show_zombie": false, "monster_mode": 0, "is_day_sun": false})"},
        {"the battle's bank",
         R"({"look_show_zombie": false, "monster_mode": 0, "is_day_sun": false, "pre_choosed_card_list_plant": [1]})"},
    };
    json actions = json::array();
    for (int i = 0; i < 2200; ++i)
        actions.push_back({{"step", 300}, {"do", "add_sun"}, {"sun", 1000000}});
    actions.push_back({{"step", 300}, {"do", "dump"}});
    actions.push_back({{"step", 301}, {"do", "add_sun"}, {"sun", -1000000}});
    actions.push_back({{"step", 301}, {"do", "dump"}});
    for (int i = 0; i < 20; ++i)
        actions.push_back({{"step", 302}, {"do", "add_sun"}, {"sun", -1000000}});
    actions.push_back({{"step", 302}, {"do", "dump"}});
    for (const BankCase& c : cases) {
        SCOPED_TRACE(c.name);
        const json file = {
            {"level", json::parse(c.level)}, {"seed", 3}, {"end_step", 310}, {"actions", actions}};
        const Played played = run(file.dump());
        const std::vector<json> dumps = played.dumps();
        ASSERT_EQ(dumps.size(), 3u) << played.out;
        EXPECT_EQ(dumps[0]["sun"], game::BattleSeedBank::kMaxSun);
        EXPECT_EQ(dumps[1]["sun"], game::BattleSeedBank::kMaxSun - 1000000);
        EXPECT_EQ(dumps[2]["sun"], 0);
    }
}

struct HoldCase {
    std::string name;
    std::string actions;
    bool held;
};

// A zombie walks from step 260; the battle is held (or not) from step 400; dumps at 430 and 490.
TEST_F(ScenarioTest, APlayerHoldsTheBattleWithThePauseTheMenuButtonOrEscape) {
    const HoldCase cases[] = {
        {"pause", R"({"step": 400, "do": "pause"})", true},
        {"pause and resume", R"({"step": 400, "do": "pause"}, {"step": 420, "do": "resume"})", false},
        {"escape", R"({"step": 400, "do": "key", "key": "Escape"})", true},
        {"menu button", R"({"step": 400, "do": "click", "at": [744, 23]})", true},
        {"right click on the menu button",
         R"({"step": 400, "do": "click", "at": [744, 23], "button": "right"})", false},
        {"pointer over the menu button", R"({"step": 400, "do": "move", "at": [744, 23]})", false},
    };
    for (const HoldCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Played played =
            run(scenario(R"({"step": 260, "do": "zombie", "kind": 1, "lane": 1, "x": 600}, )" + c.actions +
                             R"(, {"step": 430, "do": "dump"}, {"step": 490, "do": "dump"})",
                         490));
        const std::vector<json> dumps = played.dumps();
        ASSERT_EQ(dumps.size(), 2u) << played.out;
        const json* before = zombie_in(dumps[0], 1);
        const json* after = zombie_in(dumps[1], 1);
        ASSERT_TRUE(before && after) << played.out;
        EXPECT_EQ((*before)["position"] == (*after)["position"], c.held) << *before << *after;
    }
}

TEST_F(ScenarioTest, TheBotPlantsAnAttackerInTheThreatenedLaneAtTheHighestTimeScale) {
    // One card slot: the bot's hand is the first kind with a scene, the peashooter (a free puff-shroom
    // would be planted again at every look).
    json one_card = json::parse(scenario(R"({"step": 250, "do": "add_sun", "sun": 100},
                        {"step": 260, "do": "zombie", "kind": 1, "lane": 3, "x": 600},
                        {"step": 400, "do": "dump"})",
                                         400));
    one_card["level"]["max_choosed_card_num"] = 1;
    const Played played = run(one_card.dump(), true);
    const std::vector<json> dumps = played.dumps();
    ASSERT_EQ(dumps.size(), 1u) << played.out;
    const json& dump = dumps[0];
    ASSERT_EQ(dump["plants"].size(), 1u) << dump;
    EXPECT_EQ(dump["plants"][0]["cell"], json::array({3, 0}));
    EXPECT_EQ(dump["sun"], 50);
    EXPECT_EQ(played.result(), json({{"result", "running"}, {"step", 400}}));
}

struct HouseCase {
    std::string name;
    int step;  // when the zombie is placed in the house
    int progress;
    std::string result;
};

// A zombie placed inside the house reaches it at once; the run is lost only when the battle takes it as
// its loss, in the main game, and not while the battle is still preparing, where the battle ignores it.
TEST_F(ScenarioTest, ARunIsLostOnlyWhenTheBattleIsLost) {
    const HouseCase cases[] = {
        {"while preparing", 5, 3, "running"},
        {"in the main game", 300, 4, "lost"},
    };
    for (const HouseCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string at = std::to_string(c.step);
        const Played played = run(scenario(R"({"step": )" + at + R"(, "do": "dump"}, {"step": )" + at +
                                               R"(, "do": "zombie", "kind": 1, "lane": 2, "x": -110})",
                                           400));
        const std::vector<json> dumps = played.dumps();
        ASSERT_EQ(dumps.size(), 1u) << played.out;
        EXPECT_EQ(dumps[0]["progress"], c.progress);
        EXPECT_TRUE(std::ranges::any_of(played.log, [](const std::string& line) {
            return line.find("僵尸进家") != std::string::npos;
        })) << "the zombie reached the house";
        EXPECT_EQ(played.result()["result"], c.result) << played.out;
        if (c.result == "lost") {
            EXPECT_EQ(played.result()["step"], c.step + 1) << "the step the zombie walked in";
        }
    }
}

// The pea-and-zombie scenario with its seed or a time scale from the first step.
std::string variant(const std::string& text, uint64_t seed, double scale) {
    json root = json::parse(text);
    root["seed"] = seed;
    root["actions"].push_back({{"step", 0}, {"do", "time_scale"}, {"scale", scale}});
    return root.dump();
}

TEST_F(ScenarioTest, OneSeedGivesTheSameBytesAtEveryTimeScaleAndAnotherSeedOtherBytes) {
    Result<std::string> text = read_file(data_file("pea_and_zombie.json"));
    ASSERT_TRUE(text.ok()) << text.error();
    const std::string first = run(read(variant(*text, 11, 1.0), data_file("pea_and_zombie.json"))).out;
    EXPECT_EQ(run(read(variant(*text, 11, 1.0), data_file("pea_and_zombie.json"))).out, first);
    for (double scale : {0.5, 1.5, 2.0, 3.0}) {
        SCOPED_TRACE("time scale " + std::to_string(scale));
        EXPECT_EQ(run(read(variant(*text, 11, scale), data_file("pea_and_zombie.json"))).out, first);
    }
    EXPECT_NE(run(read(variant(*text, 12, 1.0), data_file("pea_and_zombie.json"))).out, first);
}

}  // namespace
}  // namespace lk::harness::test
