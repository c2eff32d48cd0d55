#include <gtest/gtest.h>

#include "battle/battle_fixture.h"
#include "battle/test_card.h"
#include "engine/input/input_event.h"
#include "engine/scene/scene_library.h"
#include "engine/tween/tween.h"
#include "game/manager/canvas_layer_card_slot.h"

namespace lk::game::test {
namespace {

using Mode = ConstLevelData::E_CardMode;

// What the seed banks were asked, as "bank.operation(arguments)".
std::vector<std::string>* g_calls = nullptr;

// Does nothing while no test has set g_calls, so a bank that outlives the list can still call it.
void record(const std::string& what) {
    if (g_calls)
        g_calls->push_back(what);
}

// A battle bank whose sun the round save reads and writes.
class SunBank : public Node2D, public BattleSeedBank {
  public:
    explicit SunBank(std::string name) : Node2D(name) {}
    // The bank is both the scene node and the interface, so the node the manager moves about is
    // this object itself.
    Node& battle_bank_node() override { return *this; }
    void main_game_refresh_card() override { record(name() + ".main_game_refresh_card()"); }
    void start_next_game_card_slot_battle_update() override {
        record(name() + ".start_next_game_card_slot_battle_update()");
    }
    int sun_value() const override { return sun; }
    void set_sun_value(int64_t value) override { sun = int(value); }
    // Differs from the 75 and 125 of the round save test, so a value that was not carried over
    // shows up.
    int sun = 50;
};

// A card of a battle bank that records the cool-down it is given.
class CoolingCard : public TestCard {
  public:
    CoolingCard() : TestCard(PlantType::P001PeaShooterSingle) {}
    // Keeps the value instead of acting on it, so a test can read what the manager passed.
    void card_change_cool_time(double seconds) override { cool_time = seconds; }
    // A marker: it is still 7.5 if the manager leaves the cool-down alone, and 0.0 once a test
    // level has removed it.
    double cool_time = 7.5;
};

// A stand-in for a seed bank scene: it answers the card manager's operations of its kind (the others
// are ignored) and holds a battle bank with its sun. Its moves take kMoveSeconds and return their tween.
class TestBank : public Node2D, public SeedBank {
  public:
    // The tests derive their waiting times from this, to look shortly before or after a move ends.
    static constexpr double kMoveSeconds = 0.2;

    // The operations listed are the ones this bank answers; has_battle decides whether it holds a
    // battle bank with one card.
    TestBank(std::string bank_name, std::vector<std::string> operations, bool has_battle)
        : Node2D(bank_name), operations_(std::move(operations)) {
        if (has_battle) {
            // The suffix keeps the two levels apart in the records: "Norm" holds "NormBattle".
            battle_ = make_child<SunBank>(bank_name + "Battle");
            battle_->make_child<Node2D>("Slot")->add_child(std::make_unique<CoolingCard>());
        }
    }

    Node& bank_node() override { return *this; }
    void init_card_slot_norm(ResourceLevelData&) override { answer("init_card_slot_norm", "level"); }
    // Recorded under the same name as the normal bank's call, so one operation list serves both
    // choosers. The arguments tell them apart: a start sun of 75 without offsets gives
    // "Zombie.init_card_slot_norm(level,75,0,0)".
    void init_zombie_card_slot_norm(ResourceLevelData&, int start_sun, int offset_x, int offset_y) override {
        answer("init_card_slot_norm", "level," + std::to_string(start_sun) + "," + std::to_string(offset_x) +
                                          "," + std::to_string(offset_y));
    }
    void init_card_slot_conveyor_belt(ResourceLevelData&) override {
        answer("init_card_slot_conveyor_belt", "level");
    }
    void init_card_slot_coin(ResourceLevelData&) override { answer("init_card_slot_coin", "level"); }
    void init_card_slot_seed_rain(ResourceLevelData&) override {
        answer("init_card_slot_seed_rain", "level");
    }
    Ref<Tween> move_card_slot_battle(bool in) override { return answer("move_card_slot_battle", text(in)); }
    Ref<Tween> move_card_slot_candidate(bool in) override {
        return answer("move_card_slot_candidate", text(in));
    }
    Ref<Tween> move_card_slot_conveyor_belt(bool in) override {
        return answer("move_card_slot_conveyor_belt", text(in));
    }
    void start_conveyor_belt() override { answer("start_conveyor_belt", ""); }
    void start_seed_rain() override { answer("start_seed_rain", ""); }
    void pause_seed_rain() override { answer("pause_seed_rain", ""); }
    // Null for the belt and the rain, which are made without a battle bank.
    BattleSeedBank* battle_bank() const override { return battle_; }

    // Borrowed, not owned. It keeps pointing to the same node after the manager has moved that
    // node out of this bank into the battle's container.
    SunBank* battle_ = nullptr;

  private:
    static std::string text(bool in) { return in ? "true" : "false"; }
    // Records the operation of this bank's kind; a move starts and returns its tween.
    Ref<Tween> answer(const std::string& op, const std::string& args) {
        // An operation outside the list leaves no record and returns an empty reference, so there
        // is no move to wait for.
        if (std::ranges::find(operations_, op) == operations_.end())
            return {};
        const std::string bank = name();
        record(bank + "." + op + "(" + args + ")");
        // Only the moves take time; the other operations are finished once recorded.
        if (!op.starts_with("move_"))
            return {};
        // The interval runs first and the callback after it, so "ended" is recorded 0.2 seconds
        // after the start. The callback holds copies of both strings, because answer() has long
        // returned by then.
        Ref<Tween> move = create_tween(this);
        move->tween_interval(kMoveSeconds);
        move->tween_callback([bank, op] { record(bank + "." + op + " ended"); });
        return move;
    }

    std::vector<std::string> operations_;
};

void register_banks() {
    SceneLibrary& library = SceneLibrary::singleton();
    // The recording banks stand in for the game's own, which register_scenes has put there.
    lk::test::LogCapture quiet;
    const std::vector<std::string> chooser = {"init_card_slot_norm", "move_card_slot_battle",
                                              "move_card_slot_candidate"};
    // The factory copies the operation list, since it runs when a level opens and the local vector
    // is gone by then.
    library.register_scene(std::string(CardManager::kCardSlotNorm),
                           [chooser] { return std::make_unique<TestBank>("Norm", chooser, true); });
    library.register_scene(std::string(CardManager::kZombieCardSlotNorm),
                           [chooser] { return std::make_unique<TestBank>("Zombie", chooser, true); });
    // Without a battle bank there are no cards to refresh; the belt is started once its move has
    // ended.
    library.register_scene(std::string(CardManager::kCardSlotConveyorBelt), [] {
        return std::make_unique<TestBank>(
            "Belt",
            std::vector<std::string>{"init_card_slot_conveyor_belt", "move_card_slot_conveyor_belt",
                                     "start_conveyor_belt"},
            false);
    });
    // Has a battle bank but no candidate move, as this bank comes without a chooser.
    library.register_scene(std::string(CardManager::kCardSlotCoin), [] {
        return std::make_unique<TestBank>(
            "Coin", std::vector<std::string>{"init_card_slot_coin", "move_card_slot_battle"}, true);
    });
    // Has no move at all, so the manager can start the rain without waiting.
    library.register_scene(std::string(CardManager::kCardSlotSeedRain), [] {
        return std::make_unique<TestBank>(
            "Rain",
            std::vector<std::string>{"init_card_slot_seed_rain", "start_seed_rain", "pause_seed_rain"},
            false);
    });
}

// Lets a test see when a task has finished. The coroutine owns the task but holds only a reference
// to the flag, so the flag must live until the task is done.
Task done_when(Task task, bool& done) {
    co_await task;
    done = true;
}

class CardTest : public BattleTest {
  public:
    void SetUp() override {
        BattleTest::SetUp();
        register_banks();
        g_calls = &calls;
    }
    // Detached before the base tears down, so that nothing records into a list that is about to be
    // destroyed with the fixture.
    void TearDown() override {
        g_calls = nullptr;
        BattleTest::TearDown();
    }

    // Opens a battle of five lanes with the real card manager and a recording hand. The reference
    // is valid until the battle is freed; a test that opens another level frees the old battle
    // first.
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
    // at_start holds the calls made while the battle enters the tree, at_main_game those made once
    // the main game begins.
    struct Case {
        const char* name;
        const char* json;
        std::vector<std::string> at_start;
        std::vector<std::string> at_main_game;
    };
    // With two players the moves run one after the other, and both banks refresh their cards only
    // after the second has ended. The seed rain is built before the belt and starts before the
    // belt moves in.
    const Case cases[] = {
        {"normal bank without chooser",
         R"({"look_show_zombie": false, "card_mode": 1})",
         {"Norm.init_card_slot_norm(level)"},
         {"Norm.move_card_slot_battle(true)", "Norm.move_card_slot_battle ended",
          "NormBattle.main_game_refresh_card()"}},
        {"conveyor belt",
         R"({"look_show_zombie": false, "card_mode": 2, "all_card_plant_type_probability": {"1": 1}})",
         {"Belt.init_card_slot_conveyor_belt(level)"},
         {"Belt.move_card_slot_conveyor_belt(true)", "Belt.move_card_slot_conveyor_belt ended",
          "Belt.start_conveyor_belt()"}},
        {"coin bank",
         R"({"look_show_zombie": false, "card_mode": 3})",
         {"Coin.init_card_slot_coin(level)"},
         {"Coin.move_card_slot_battle(true)", "Coin.move_card_slot_battle ended",
          "CoinBattle.main_game_refresh_card()"}},
        {"two players",
         R"({"look_show_zombie": false, "card_mode": 4, "start_sun": 75})",
         {"Norm.init_card_slot_norm(level)", "Zombie.init_card_slot_norm(level,75,0,0)"},
         {"Norm.move_card_slot_battle(true)", "Norm.move_card_slot_battle ended",
          "Zombie.move_card_slot_battle(true)", "Zombie.move_card_slot_battle ended",
          "NormBattle.main_game_refresh_card()", "ZombieBattle.main_game_refresh_card()"}},
        {"no bank", R"({"look_show_zombie": false, "card_mode": 0})", {}, {}},
        {"seed rain beside the bank",
         R"({"look_show_zombie": false, "card_mode": 2, "all_card_plant_type_probability": {"1": 1}, "is_seed_rain": true, "all_card_plant_type_probability_seed_rain": {"1": 1}})",
         {"Rain.init_card_slot_seed_rain(level)", "Belt.init_card_slot_conveyor_belt(level)"},
         {"Rain.start_seed_rain()", "Belt.move_card_slot_conveyor_belt(true)",
          "Belt.move_card_slot_conveyor_belt ended", "Belt.start_conveyor_belt()"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        CardManager& cards = open_cards(c.json);
        // No time has run since the level opened, so the banks must be built and initialised as
        // the battle enters the tree.
        EXPECT_EQ(calls, c.at_start);
        calls.clear();
        // Started by hand, because RecordingBattle's own version of this step only notes its time
        // and does not reach the manager.
        cards.run(cards.card_slot_update_main_game());
        // Two moves of 0.2 seconds and 0.1 to spare, enough for the two-player case, the longest
        // in the table.
        run_for(2 * TestBank::kMoveSeconds + 0.1);
        EXPECT_EQ(calls, c.at_main_game) << "each move ends before the bank goes on";
        // A null entry means that the mode has no such bank. Those that exist must have left their
        // scene for the battle's container.
        for (Node* battle :
             {cards.card_slot_battle(), cards.card_slot_battle_coin(), cards.card_slot_conveyor_belt()}) {
            if (battle) {
                EXPECT_EQ(battle->parent(), main_game->card_slot_container());
            }
        }
        // Clears the tree for the next case; cards must not be used after this.
        main_game->free_now();
    }
}

TEST_F(CardTest, TheChooserBringsTheBankInAndItGoesBackBetweenRounds) {
    CardManager& cards = open_cards(R"({"look_show_zombie": false, "card_mode": 1})");
    auto* shovel = dynamic_cast<CanvasItem*>(main_game->card_slot_root()->get_node("UIShovel"));
    ASSERT_NE(shovel, nullptr);
    calls.clear();
    EXPECT_TRUE(cards.card_slot_appear_choose());
    // One move's time is enough, because the bank and the chooser move together: the list below
    // has both starts before both ends.
    run_for(TestBank::kMoveSeconds + 0.05);
    // Declared outside the task, which writes to it when the chooser has left.
    bool out = false;
    cards.run(done_when(cards.card_slot_disappear_choose(), out));
    // Stops at 0.15 of the move's 0.2 seconds; the next run reaches 0.25, past its end.
    run_for(TestBank::kMoveSeconds - 0.05);
    EXPECT_FALSE(out) << "the chooser is still leaving";
    run_for(0.1);
    EXPECT_TRUE(out);
    cards.run(cards.card_slot_update_main_game());
    // Shorter than a move, so the refresh recorded by then also shows that the manager waited for
    // none.
    run_for(0.05);
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "Norm.move_card_slot_battle(true)", "Norm.move_card_slot_candidate(true)",
                         "Norm.move_card_slot_battle ended", "Norm.move_card_slot_candidate ended",
                         "Norm.move_card_slot_candidate(false)", "Norm.move_card_slot_candidate ended",
                         "NormBattle.main_game_refresh_card()"}))
        << "a bank that came in with the chooser does not move in again";
    EXPECT_TRUE(shovel->visible());
    calls.clear();
    // Takes effect at once: without running the tree, the battle bank is back under its chooser
    // scene and the shovel is hidden.
    cards.start_next_game_card_manager_update();
    EXPECT_EQ(calls, (std::vector<std::string>{"NormBattle.start_next_game_card_slot_battle_update()"}));
    EXPECT_EQ(cards.card_slot_battle()->parent(), cards.card_slot_norm());
    EXPECT_FALSE(shovel->visible());
}

TEST_F(CardTest, ALevelWithoutTheShovelShowsNoShovel) {
    CardManager& cards = open_cards(R"({"look_show_zombie": false, "card_mode": 1, "is_shovel": false})");
    auto* shovel = dynamic_cast<CanvasItem*>(main_game->card_slot_root()->get_node("UIShovel"));
    ASSERT_NE(shovel, nullptr);
    cards.run(cards.card_slot_update_main_game());
    // Longer than the bank's move, so the update has ended, the point at which the test above
    // finds the shovel shown.
    run_for(0.5);
    EXPECT_FALSE(shovel->visible());
}

TEST_F(CardTest, ATestLevelsBattleCardsHaveNoCoolDown) {
    struct Case {
        const char* name;
        bool as_test;
        double cool_time;
    };
    for (const Case& c : {Case{"level from the level choice", false, 7.5}, Case{"test level", true, 0.0}}) {
        SCOPED_TRACE(c.name);
        // Has to be set before the level opens: open() then gives the level to the battle itself
        // and leaves Global's record empty.
        run_as_test = c.as_test;
        CardManager& cards = open_cards(R"({"look_show_zombie": false, "card_mode": 1})");
        auto* card = dynamic_cast<CoolingCard*>(cards.card_slot_battle()->get_node("Slot")->child(0));
        ASSERT_NE(card, nullptr);
        cards.run(cards.card_slot_update_main_game());
        run_for(0.5);
        // An exact comparison is fine here, as the value is stored and not calculated.
        EXPECT_EQ(card->cool_time, c.cool_time);
        main_game->free_now();
    }
}

TEST_F(CardTest, TheRoundSaveCarriesTheNormalBanksSun) {
    CardManager& cards = open_cards(R"({"look_show_zombie": false, "card_mode": 1})");
    auto* battle = dynamic_cast<SunBank*>(cards.card_slot_battle());
    ASSERT_NE(battle, nullptr);
    battle->sun = 75;
    const VariantMap saved = cards.get_save_game_data_card_manager();
    // Compares the whole map, so the sun must be the only thing saved.
    EXPECT_EQ(saved, (VariantMap{{"curr_sun_value", Variant(75)}}));
    cards.load_game_data_card_manager({{"curr_sun_value", Variant(125)}});
    EXPECT_EQ(battle->sun, 125);
    lk::test::LogCapture log;
    // A save without the key logs an error and leaves the sun at 125 instead of resetting it.
    cards.load_game_data_card_manager({});
    EXPECT_TRUE(log.has(LogLevel::Error, "curr_sun_value"));
    EXPECT_EQ(battle->sun, 125);
    main_game->free_now();

    CardManager& coin = open_cards(R"({"look_show_zombie": false, "card_mode": 3})");
    // The coin bank's battle bank has a sun value as well, yet nothing of it goes into the save.
    EXPECT_TRUE(coin.get_save_game_data_card_manager().empty());
}

// The banks' layer: in front while cards are chosen and the battle prepares, behind the lawn in the main
// game; with the focus setting on, the pointer over the banks brings it to the front.
TEST_F(CardTest, TheBanksLayerFollowsTheProgressAndThePointer) {
    using Layer = CanvasLayerCardSlot;
    RecordingBattle& battle = open(level(R"({"look_show_zombie": false})"));
    const CanvasLayerCardSlot& layer = battle.canvas_layer_card_slot();
    EXPECT_EQ(layer.layer(), Layer::kFront);
    // Long enough for the opening without the zombie preview to reach the main game, which the
    // next line makes sure of.
    run_for(3.0);
    ASSERT_EQ(battle.main_game_progress(), MainGameManager::E_MainGameProgress::MAIN_GAME);
    EXPECT_EQ(layer.layer(), Layer::kBehind);
    // The motion goes through the tree as input, and one physics step lets the layer respond
    // before it is checked.
    auto point = [this](Vector2 at) {
        InputEventMouseMotion motion;
        motion.position = at;
        tree.push_input(motion);
        run_for(SceneTree::kPhysicsStep);
    };
    const Vector2 over_bank = Layer::kCardSlotArea.center();
    const Vector2 over_lawn{400.0, 400.0};
    point(over_bank);
    EXPECT_EQ(layer.layer(), Layer::kBehind) << "the setting is off";
    // The pointer leaves before the setting is switched on, so that the next move enters the area
    // with the setting active.
    point(over_lawn);
    ConfigService& settings = *Global::singleton()->config_service();
    settings.set(ConfigService::Switch::card_slot_top_mouse_focus, true);
    point(over_bank);
    EXPECT_EQ(layer.layer(), Layer::kFront);
    point(over_lawn);
    EXPECT_EQ(layer.layer(), Layer::kBehind);
    point(over_bank);
    // The tree does not run between this and the check, so the layer has to respond to the setting
    // itself and not to the next pointer motion.
    settings.set(ConfigService::Switch::card_slot_top_mouse_focus, false);
    EXPECT_EQ(layer.layer(), Layer::kBehind) << "switched off under the pointer";
    battle.set_main_game_progress(MainGameManager::E_MainGameProgress::RE_CHOOSE_CARD);
    EXPECT_EQ(layer.layer(), Layer::kFront);
    // The layer is already in front from the step before, so leaving it alone reads as kFront.
    battle.set_main_game_progress(MainGameManager::E_MainGameProgress::GAME_OVER);
    EXPECT_EQ(layer.layer(), Layer::kFront) << "the end leaves the layer";
}

}  // namespace
}  // namespace lk::game::test
