#include <gtest/gtest.h>

#include "battle/battle_fixture.h"
#include "engine/scene/scene_library.h"

namespace lk::game::test {
namespace {

using Mode = ConstLevelData::E_CardMode;

// What the seed banks were asked, as "bank.operation(arguments)".
std::vector<std::string>* g_calls = nullptr;

void record(const std::string& what) {
    if (g_calls)
        g_calls->push_back(what);
}

std::string args_text(const VariantList& args) {
    std::string text;
    for (const Variant& arg : args) {
        if (!text.empty())
            text += ",";
        text += arg.to_object() ? "level" : arg.to_string();
    }
    return text;
}

// A battle bank whose sun the round save reads and writes.
class SunBank : public Node2D {
  public:
    explicit SunBank(std::string name) : Node2D(name) {
        for (const char* op : {"main_game_refresh_card", "start_next_game_card_slot_battle_update"}) {
            register_method(op, [name, op](const VariantList&) {
                record(name + "." + op + "()");
                return Variant();
            });
        }
    }
    bool set_property(std::string_view name, const Variant& value) override {
        if (name != "sun_value")
            return Node2D::set_property(name, value);
        sun_value = int(value.to_int());
        return true;
    }
    Variant get_property(std::string_view name) const override {
        return name == "sun_value" ? Variant(sun_value) : Node2D::get_property(name);
    }
    int sun_value = 50;
};

// A stand-in for a seed bank scene: it answers the card manager's operations by name and holds a
// battle bank with its sun.
class TestBank : public Node2D {
  public:
    TestBank(std::string bank_name, std::vector<std::string> operations, std::string battle_field)
        : Node2D(bank_name), battle_field_(std::move(battle_field)) {
        for (const std::string& op : operations) {
            register_method(op, [name = bank_name, op](const VariantList& args) {
                record(name + "." + op + "(" + args_text(args) + ")");
                return Variant();
            });
        }
        if (!battle_field_.empty()) {
            battle_ = make_child<SunBank>(bank_name + "Battle");
        }
    }

    Variant get_property(std::string_view name) const override {
        if (!battle_field_.empty() && name == battle_field_)
            return Variant(static_cast<const Object*>(battle_));
        return Node2D::get_property(name);
    }

    Node2D* battle_ = nullptr;

  private:
    std::string battle_field_;
};

void register_banks() {
    SceneLibrary& library = SceneLibrary::singleton();
    if (library.has(CardManager::kCardSlotNorm))
        return;
    const std::vector<std::string> chooser = {"init_card_slot_norm", "move_card_slot_battle",
                                              "move_card_slot_candidate"};
    library.register_scene(std::string(CardManager::kCardSlotNorm), [chooser] {
        return std::make_unique<TestBank>("Norm", chooser, "card_slot_battle");
    });
    library.register_scene(std::string(CardManager::kZombieCardSlotNorm), [chooser] {
        return std::make_unique<TestBank>("Zombie", chooser, "zombie_card_slot_battle");
    });
    library.register_scene(std::string(CardManager::kCardSlotConveyorBelt), [] {
        return std::make_unique<TestBank>(
            "Belt",
            std::vector<std::string>{"init_card_slot_conveyor_belt", "move_card_slot_conveyor_belt",
                                     "start_conveyor_belt"},
            "");
    });
    library.register_scene(std::string(CardManager::kCardSlotCoin), [] {
        return std::make_unique<TestBank>(
            "Coin", std::vector<std::string>{"init_card_slot_coin", "move_card_slot_battle"},
            "card_slot_battle_coin");
    });
    library.register_scene(std::string(CardManager::kCardSlotSeedRain), [] {
        return std::make_unique<TestBank>(
            "Rain",
            std::vector<std::string>{"init_card_slot_seed_rain", "start_seed_rain", "pause_seed_rain"}, "");
    });
}

class CardTest : public BattleTest {
  public:
    void SetUp() override {
        BattleTest::SetUp();
        register_banks();
        g_calls = &calls;
    }
    void TearDown() override {
        g_calls = nullptr;
        BattleTest::TearDown();
    }

    CardManager& open_cards(std::string_view json) {
        lk::test::LogCapture quiet;
        open(level(json), 5, false, true);
        auto* cards = main_game->card_manager();
        EXPECT_NE(cards, nullptr);
        return *cards;
    }

    std::vector<std::string> calls;
};

TEST_F(CardTest, EachCardModeBuildsItsBankAndTakesItIntoTheBattle) {
    struct Case {
        const char* name;
        const char* json;
        std::vector<std::string> at_start;
        std::vector<std::string> at_main_game;
    };
    const Case cases[] = {
        {"normal bank without chooser",
         R"({"look_show_zombie": false, "card_mode": 1})",
         {"Norm.init_card_slot_norm(level)"},
         {"Norm.move_card_slot_battle(true)", "NormBattle.main_game_refresh_card()"}},
        {"conveyor belt",
         R"({"look_show_zombie": false, "card_mode": 2, "all_card_plant_type_probability": {"1": 1}})",
         {"Belt.init_card_slot_conveyor_belt(level)"},
         {"Belt.move_card_slot_conveyor_belt(true)", "Belt.start_conveyor_belt()"}},
        {"coin bank",
         R"({"look_show_zombie": false, "card_mode": 3})",
         {"Coin.init_card_slot_coin(level)"},
         {"Coin.move_card_slot_battle(true)", "CoinBattle.main_game_refresh_card()"}},
        {"two players",
         R"({"look_show_zombie": false, "card_mode": 4, "start_sun": 75})",
         {"Norm.init_card_slot_norm(level)", "Zombie.init_card_slot_norm(level,75,0,0)"},
         {"Norm.move_card_slot_battle(true)", "Zombie.move_card_slot_battle(true)",
          "NormBattle.main_game_refresh_card()", "ZombieBattle.main_game_refresh_card()"}},
        {"no bank", R"({"look_show_zombie": false, "card_mode": 0})", {}, {}},
        {"seed rain beside the bank",
         R"({"look_show_zombie": false, "card_mode": 2, "all_card_plant_type_probability": {"1": 1}, "is_seed_rain": true, "all_card_plant_type_probability_seed_rain": {"1": 1}})",
         {"Rain.init_card_slot_seed_rain(level)", "Belt.init_card_slot_conveyor_belt(level)"},
         {"Rain.start_seed_rain()", "Belt.move_card_slot_conveyor_belt(true)", "Belt.start_conveyor_belt()"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        CardManager& cards = open_cards(c.json);
        EXPECT_EQ(calls, c.at_start);
        calls.clear();
        cards.card_slot_update_main_game();
        EXPECT_EQ(calls, c.at_main_game);
        for (Node* battle :
             {cards.card_slot_battle(), cards.card_slot_battle_coin(), cards.card_slot_conveyor_belt()}) {
            if (battle) {
                EXPECT_EQ(battle->parent(), main_game->card_slot_container());
            }
        }
        main_game->free_now();
    }
}

TEST_F(CardTest, TheChooserBringsTheBankInAndItGoesBackBetweenRounds) {
    CardManager& cards = open_cards(R"({"look_show_zombie": false, "card_mode": 1})");
    auto* shovel = main_game->card_slot_root()->make_child<Node2D>("UIShovel");
    shovel->set_visible(false);
    calls.clear();
    cards.card_slot_appear_choose();
    cards.card_slot_disappear_choose();
    cards.card_slot_update_main_game();
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "Norm.move_card_slot_battle(true)", "Norm.move_card_slot_candidate(true)",
                         "Norm.move_card_slot_candidate(false)", "NormBattle.main_game_refresh_card()"}))
        << "a bank that came in with the chooser does not move in again";
    EXPECT_TRUE(shovel->visible());
    calls.clear();
    cards.start_next_game_card_manager_update();
    EXPECT_EQ(calls, (std::vector<std::string>{"NormBattle.start_next_game_card_slot_battle_update()"}));
    EXPECT_EQ(cards.card_slot_battle()->parent(), cards.card_slot_norm());
    EXPECT_FALSE(shovel->visible());
}

TEST_F(CardTest, ALevelWithoutTheShovelShowsNoShovel) {
    CardManager& cards = open_cards(R"({"look_show_zombie": false, "card_mode": 1, "is_shovel": false})");
    auto* shovel = main_game->card_slot_root()->make_child<Node2D>("UIShovel");
    shovel->set_visible(false);
    cards.card_slot_update_main_game();
    EXPECT_FALSE(shovel->visible());
}

TEST_F(CardTest, TheRoundSaveCarriesTheNormalBanksSun) {
    CardManager& cards = open_cards(R"({"look_show_zombie": false, "card_mode": 1})");
    auto* battle = dynamic_cast<SunBank*>(cards.card_slot_battle());
    ASSERT_NE(battle, nullptr);
    battle->sun_value = 75;
    const VariantMap saved = cards.get_save_game_data_card_manager();
    EXPECT_EQ(saved, (VariantMap{{"curr_sun_value", Variant(75)}}));
    cards.load_game_data_card_manager({{"curr_sun_value", Variant(125)}});
    EXPECT_EQ(battle->sun_value, 125);
    lk::test::LogCapture log;
    cards.load_game_data_card_manager({});
    EXPECT_TRUE(log.has(LogLevel::Error, "curr_sun_value"));
    EXPECT_EQ(battle->sun_value, 125);
    main_game->free_now();

    CardManager& coin = open_cards(R"({"look_show_zombie": false, "card_mode": 3})");
    EXPECT_TRUE(coin.get_save_game_data_card_manager().empty());
}

}  // namespace
}  // namespace lk::game::test
