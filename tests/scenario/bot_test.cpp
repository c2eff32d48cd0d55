// The scenario bot as a player: what it plants where and in which order on a day level, its seed
// chooser, and its suns.
#include <gtest/gtest.h>

#include <algorithm>

#include "cards/bank_scene_fixture.h"
#include "game/battle_seams/battle_nodes.h"
#include "game/core/scene_registry.h"
#include "game/main_game_item/coin.h"
#include "game/ui/coin_bank_label.h"
#include "harness/bot_collector.h"
#include "scenario/scenario_fixture.h"

namespace lk::harness::test {
namespace {

using nlohmann::json;

constexpr int kPeashooter = 1;
constexpr int kSunflower = 2;
constexpr int kWallNut = 4;

// A day level on the front lawn with no waves and the bank given, played by the bot with a zombie
// placed in lane 3 at step 900 and a dump every 30 steps.
json day_level(const json& bank, int start_sun, bool chooser = false) {
    json actions = json::array({{{"step", 900}, {"do", "zombie"}, {"kind", 1}, {"lane", 3}, {"x", 700}}});
    for (int step = 30; step <= 2400; step += 30)
        actions.push_back({{"step", step}, {"do", "dump"}});
    json level = {
        {"look_show_zombie", chooser}, {"monster_mode", 0}, {"is_day", true}, {"start_sun", start_sun}};
    if (!bank.is_null())
        level["pre_choosed_card_list_plant"] = bank;
    return {{"level", level}, {"seed", 5}, {"end_step", 2400}, {"actions", actions}};
}

struct Planting {
    int step;
    int kind;
    int row;
    int column;
};

// Every plant in the order it first shows in a dump.
std::vector<Planting> plantings(const std::vector<json>& dumps) {
    std::vector<Planting> seen;
    for (const json& dump : dumps) {
        for (const json& plant : dump["plants"]) {
            const int row = plant["cell"][0], column = plant["cell"][1];
            if (std::none_of(seen.begin(), seen.end(),
                             [&](const Planting& p) { return p.row == row && p.column == column; }))
                seen.push_back({dump["step"].get<int>(), plant["kind"].get<int>(), row, column});
        }
    }
    return seen;
}

TEST_F(ScenarioTest, OnADayLevelTheBotPlantsProducersFirstThenAnAttackerInTheLaneAZombieWalks) {
    const Played played = run(day_level({kPeashooter, kSunflower, kWallNut}, 150).dump(), true);
    const std::vector<Planting> planted = plantings(played.dumps());
    ASSERT_FALSE(planted.empty()) << played.out;

    // Before the zombie comes the bot plants only sunflowers, in the two columns by the house.
    const auto first_attacker =
        std::find_if(planted.begin(), planted.end(), [](const Planting& p) { return p.kind == kPeashooter; });
    ASSERT_NE(first_attacker, planted.end()) << "an attacker is planted";
    ASSERT_NE(first_attacker, planted.begin()) << "after a producer";
    for (auto p = planted.begin(); p != first_attacker; ++p) {
        SCOPED_TRACE("planting at step " + std::to_string(p->step));
        EXPECT_EQ(p->kind, kSunflower);
        EXPECT_LT(p->column, 2);
    }
    // The attacker stands in the zombie's lane, in the first column in front of the producers.
    EXPECT_GT(first_attacker->step, 900);
    EXPECT_EQ(first_attacker->row, 3);
    EXPECT_EQ(first_attacker->column, 2);
    for (const Planting& p : planted) {
        if (p.kind != kSunflower) {
            EXPECT_EQ(p.row, 3) << "only the lane a zombie walks gets attackers and walls";
        }
    }
    // The sunflowers' suns are collected: the sun rises between two dumps.
    const std::vector<json> dumps = played.dumps();
    bool rose = false;
    for (size_t i = 1; i < dumps.size(); ++i)
        rose = rose || dumps[i]["sun"].get<int>() > dumps[i - 1]["sun"].get<int>();
    EXPECT_TRUE(rose);
}

TEST_F(ScenarioTest, ThePeashooterOnlyBotPlantsNothingUntilAZombieComesAndTheWallGoesInFront) {
    // A bank of peashooters and wall-nuts with sun for both: the peashooter goes first, at the house
    // (no producers to stand behind), then the wall in the cell in front of it.
    const Played played = run(day_level({kPeashooter, kWallNut}, 200).dump(), true);
    const std::vector<Planting> planted = plantings(played.dumps());
    ASSERT_EQ(planted.size(), 2u) << played.out;
    EXPECT_GT(planted[0].step, 900);
    EXPECT_EQ(planted[0].kind, kPeashooter);
    EXPECT_EQ(planted[0].row, 3);
    EXPECT_EQ(planted[0].column, 0);
    EXPECT_EQ(planted[1].kind, kWallNut);
    EXPECT_EQ(planted[1].row, 3);
    EXPECT_EQ(planted[1].column, 1);
}

TEST_F(ScenarioTest, AtASeedChooserTheBotFillsTheBankWithTheCardsItHasAndStarts) {
    const Played played = run(day_level(json(), 150, true).dump(), true);
    EXPECT_NE(std::find(played.log.begin(), played.log.end(), "选卡完成"), played.log.end()) << played.out;
    const std::vector<json> dumps = played.dumps();
    ASSERT_FALSE(dumps.empty());
    EXPECT_EQ(dumps.back()["progress"], 4) << "the main game runs";
    const std::vector<Planting> planted = plantings(dumps);
    ASSERT_FALSE(planted.empty()) << "a card taken at the chooser is planted";
    EXPECT_EQ(planted[0].kind, kPeashooter) << "a new profile's only card";
    EXPECT_EQ(planted[0].row, 3);
}

TEST_F(ScenarioTest, TheBotWinsTheFirstDayLevelWithItsPeashooterOnlyBank) {
    // The level's one card is the peashooter; the falling suns pay for it, and the bot takes the trophy.
    // A sun falling past the menu button is not clicked there, which would hold the battle in the menu.
    // (The later levels, with the cards won before them, are played in order by the adventure run.)
    for (const char* level : {"level_01"}) {
        SCOPED_TRACE(level);
        const json scenario = {
            {"level", std::string("resources/level_date_resource/adventure/front_day/") + level},
            {"seed", 2},
            {"end_step", 36000},
            {"actions", {{{"step", 1}, {"do", "dump"}}}}};
        const Played played = run(scenario.dump(), true);
        EXPECT_EQ(played.result()["result"], "won") << played.out;
        EXPECT_EQ(std::find(played.log.begin(), played.log.end(), "僵尸进家"), played.log.end());
    }
}

// Run as the program runs it, the battle's end quits: the same lines, and the screen the game opens after
// a won battle is never made.
TEST_F(ScenarioTest, ARunThatQuitsAtItsResultPrintsTheSameAndMakesNoScreenAfterTheBattle) {
    const json scenario = {{"level", "resources/level_date_resource/adventure/front_day/level_01"},
                           {"seed", 2},
                           {"end_step", 36000},
                           {"actions", {{{"step", 1}, {"do", "dump"}}}}};
    const Played on = run(scenario.dump(), true);
    const Played quitting = run(read(scenario.dump()), true, true);
    EXPECT_EQ(on.result()["result"], "won") << on.out;
    EXPECT_EQ(quitting.out, on.out);
    EXPECT_EQ(quitting.screen_after, "scenes/main/MainGame01Front") << "the battle is the last screen";
    EXPECT_EQ(on.screen_after, "scenes/main/01StartMenu") << "the game goes on to its next screen";
}

// The zombie side: wall-nuts in the first two columns and one sunflower among them. The bot sends its
// first zombie to the sunflower's lane, which pays when eaten, on the first cell right of the line, and
// eats every brain.
TEST_F(ScenarioTest, OnTheZombieSideTheBotOpensOnTheSunflowersLaneNextToThePlantsAndEatsEveryBrain) {
    json actions = json::array();
    for (int step = 30; step <= 1200; step += 30)
        actions.push_back({{"step", step}, {"do", "dump"}});
    const json level = {{"is_zombie_mode", true},
                        {"monster_mode", 0},
                        {"can_choosed_card", false},
                        {"look_show_zombie", false},
                        {"is_day_sun", false},
                        {"is_lawn_mover", false},
                        {"pre_choosed_card_list_zombie", {1, 3}},
                        {"max_choosed_card_num", 2},
                        {"start_sun", 1000},
                        {"plant_col_on_zombie_mode", 2},
                        {"all_plants_weight_on_zombie_mode", {{std::to_string(kWallNut), 1}}},
                        {"all_must_plants_on_zombie_mode", {{std::to_string(kSunflower), 1}}},
                        {"is_bowling_stripe", true},
                        {"plant_cell_col_j", 1},
                        {"plant_cell_can_use",
                         {{"left_can_plant", true},
                          {"right_can_plant", false},
                          {"left_can_zombie", false},
                          {"right_can_zombie", true}}}};
    const Played played =
        run(json({{"level", level}, {"seed", 3}, {"end_step", 36000}, {"actions", actions}}).dump(), true);
    const std::vector<json> dumps = played.dumps();
    ASSERT_FALSE(dumps.empty()) << played.out;
    int sunflower_lane = -1;
    for (const json& plant : dumps.front()["plants"]) {
        if (plant["kind"] == kSunflower)
            sunflower_lane = plant["lane"];
    }
    ASSERT_GE(sunflower_lane, 0) << "the must-plant stands";
    const auto first =
        std::find_if(dumps.begin(), dumps.end(), [](const json& d) { return !d["zombies"].empty(); });
    ASSERT_NE(first, dumps.end()) << "the bot sends a zombie";
    const json& zombie = (*first)["zombies"][0];
    EXPECT_EQ(zombie["lane"], sunflower_lane);
    EXPECT_EQ(zombie["cell"][1], 2) << "next to the plants, not at the far end";
    EXPECT_EQ(played.result()["result"], "won") << played.out;
}

// The bot's pick-ups in a battle on the front lawn, whose camera shows world x -150 to 650.
class BotPickupTest : public game::test::BankMouseTest {};

// A coin lying off the screen (a zombie died beyond its right edge) is not clicked, since a player could
// not click it; once it lies on the screen it is.
TEST_F(BotPickupTest, TheBotClicksACoinOnlyOnceItLiesOnTheScreen) {
    game::MainGameManager& battle = play(R"({"type": "ResourceLevelData", "look_show_zombie": false,
        "max_wave": 10, "start_time": 30})");
    auto* counter = battle.get_node_as<game::CoinBankLabel>(game::battle_nodes::kCoinBankLabel);
    ASSERT_NE(counter, nullptr);
    std::unique_ptr<Node> node = SceneLibrary::singleton().instance(game::SceneRegistry::COIN_GOLD.path());
    auto* coin = dynamic_cast<game::Coin*>(node.get());
    ASSERT_NE(coin, nullptr);
    battle.suns()->add_child(std::move(node));
    coin->setup(counter->coin_target_for(*battle.suns()));
    coin->set_position({702.0, 165.0});  // lands at world x 702: screen x 852
    coin->launch({0.0, 85.0});
    run_for(coin->duration + 0.05);
    PlayerInput input(tree);
    ASSERT_FALSE(PlayerInput::on_screen(input.screen_point(coin->global_position())));
    BotCollector collector(input);
    collector.collect(battle);
    EXPECT_FALSE(coin->is_get()) << "clicked off the screen";
    coin->set_global_position({500.0, 250.0});
    collector.collect(battle);
    EXPECT_TRUE(coin->is_get());
}

}  // namespace
}  // namespace lk::harness::test
