/*
 * Runs whole battles on a simulated clock and checks what the main game manager does from opening
 * to end: the order and times of its steps, round changes, refused records, developer switches,
 * music and the two outcomes. The fixture opens a battle from a level record and collects progress
 * changes, steps and manager starts in lists that the tests compare with expected ones. Control
 * goes in through direct calls and through the shared EventBus, just as the card chooser, lanes
 * and trophy would send it. Global, the pause manager and saved level data outlive a single
 * battle, so tests that open several in a row clean up between them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "battle/battle_fixture.h"
#include "engine/io/file_ops.h"
#include "game/battle_seams/battle_context.h"
#include "game/character/components/detect_component.h"
#include "game/core/tree_pause_manager.h"
#include "game/ui/level_info.h"
#include "game/ui/trophy.h"
#include "support/interface_pieces.h"

namespace lk::game::test {
namespace {

using Progress = MainGameManager::E_MainGameProgress;
// Waits and pans end on frame boundaries, so a chain of them may drift by a few physics steps.
constexpr double kFrame = 0.05;

// Compares two timed lists entry by entry, names exactly and times within kFrame, which is three
// frames at 60 per second. The size check comes first because the loop indexes both lists by the
// expected length. A failed ASSERT leaves only this helper, so the calling test carries on with
// its later checks.
void expect_steps(const std::vector<Step>& got, const std::vector<Step>& want, const char* what) {
    ASSERT_EQ(got.size(), want.size()) << what << ": " << testing::PrintToString(got);
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].what, want[i].what) << what << " #" << i;
        EXPECT_NEAR(got[i].at, want[i].at, kFrame) << what << " #" << i << " " << want[i].what;
    }
}

// Returns the text of a level file from the source resources. If reading fails, the test is marked
// as failed and an empty JSON object comes back, so the caller still gets something it can parse.
std::string front_day_level() {
    Result<std::string> text = read_file(std::filesystem::path(LAWNKEEPER_SOURCE_RES) /
                                         "resources/level_date_resource/test/front_day.json");
    EXPECT_TRUE(text.ok());
    return text ? *text : std::string("{}");
}

TEST_F(BattleTest, OpeningRoadsRunInOrderWithTheirTimings) {
    const std::string choose = p(Progress::CHOOSE_CARD), prepare = p(Progress::PREPARE),
                      main = p(Progress::MAIN_GAME), again = p(Progress::RE_CHOOSE_CARD);
    // One way through the opening: what goes into the battle, then the progress changes and
    // visible steps expected from it, with times in seconds.
    struct Road {
        const char* name;
        std::string json;
        bool resumed;                       // a round save of round 1 is waiting
        std::optional<double> press_start;  // when the chooser's start button is pressed
        bool has_chooser;                   // the card manager has a chooser to open
        std::vector<Step> progress;
        std::vector<Step> steps;
    };
    // The times chain together. Main game comes 2.8 s after the last prepare, the bank with it and
    // the zombies 1 s later. With a chooser, a press at 5 s gives prepare at once, a 2 s pan back
    // to 7 s, prepare again, main game at 9.8 s and zombies at 10.8 s. If nobody can choose, the
    // preview ends by itself after 8 s. A resumed round puts 3 s in front: its preview starts at 3
    // s instead of 0, and its chooser opens at 6 s instead of 3.
    const Road roads[] = {
        {"no preview",
         front_day_level(),
         false,
         std::nullopt,
         true,
         {{choose, 0}, {prepare, 0}, {main, 2.8}},
         {{"bank", 2.8}, {"zombies 10", 3.8}}},
        {"preview without chooser",
         R"({"can_choosed_card": false})",
         false,
         std::nullopt,
         true,
         {{choose, 0}, {prepare, 8}, {main, 10.8}},
         {{"preview", 0}, {"preview gone", 8}, {"bank", 10.8}, {"zombies 20", 11.8}}},
        {"preview, chooser level without a chooser",
         "{}",
         false,
         std::nullopt,
         false,
         {{choose, 0}, {prepare, 8}, {main, 10.8}},
         {{"preview", 0}, {"chooser", 3}, {"preview gone", 8}, {"bank", 10.8}, {"zombies 20", 11.8}}},
        {"preview with chooser",
         "{}",
         false,
         5.0,
         true,
         {{choose, 0}, {prepare, 5}, {prepare, 7}, {main, 9.8}},
         {{"preview", 0}, {"chooser", 3}, {"preview gone", 7}, {"bank", 9.8}, {"zombies 20", 10.8}}},
        {"resumed, no preview",
         R"({"game_round": 3, "look_show_zombie": false})",
         true,
         std::nullopt,
         true,
         {{choose, 0}, {again, 3}, {prepare, 3}, {main, 5.8}},
         {{"bank", 5.8}, {"zombies 5", 6.8}}},
        {"resumed, preview with chooser",
         R"({"game_round": 3})",
         true,
         7.0,
         true,
         {{choose, 0}, {again, 3}, {prepare, 7}, {prepare, 9}, {main, 11.8}},
         {{"preview", 3}, {"chooser", 6}, {"preview gone", 9}, {"bank", 11.8}, {"zombies 5", 12.8}}},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        progress.clear();
        steps.clear();
        Ref<ResourceLevelData> record = level(road.json);
        // The chosen level gives the record its place in the saved state; the save below and the
        // state entry checked later both depend on it.
        record->set_choose_level(MainScenes::ChooseLevelAdventure, 0, "0001");
        // The save must be written before the battle opens, since it is the opening that looks for
        // a waiting round.
        if (road.resumed) {
            ResourceSaveGameMainGame save;
            save.curr_game_round = 1;
            ASSERT_TRUE(record->write_save_game_data(save));
        }
        lk::test::LogCapture log;
        RecordingBattle& battle = open(record);
        battle.has_chooser = road.has_chooser;
        // Both presses come after their chooser has opened, at 5 s against 3 s and at 7 s against
        // 6 s, so the camera must already rest on the street.
        if (road.press_start) {
            run_for(*road.press_start);
            EXPECT_EQ(battle.camera_2d()->global_position(), MainGameCamera::kStreetView);
            EventBus::singleton()->push_event(events::kCardSlotNormStartGame);
        }
        // Runs on to 14 s whether or not the start button used up part of that time. The latest
        // expected step is at 12.8 s, which leaves over a second for an unwanted extra step to
        // show up.
        run_for(14.0 - now());
        expect_steps(progress, road.progress, "progress");
        expect_steps(steps, road.steps, "steps");
        // A save of round 1 means that round is finished, so the resumed battle plays round 2.
        EXPECT_EQ(battle.curr_game_round(), road.resumed ? 2 : 1);
        if (road.resumed) {
            const VariantMap entry =
                Global::singleton()->global_game_state().get_level_state(record->save_game_name);
            EXPECT_EQ(entry.at(std::string(LevelStateTable::kIsHaveMultiRoundSaveGameData)), Variant(true));
            EXPECT_EQ(entry.at(std::string(LevelStateTable::kCurrGameRound)).to_int(), 1)
                << "the round that ended";
        }
        EXPECT_FALSE(TreePauseManager::singleton()->is_pause_factor_set(
            TreePauseManager::E_PauseFactor::ReChooseCard));
        EXPECT_FALSE(tree.paused());
        EXPECT_TRUE(log.contains("主游戏开始"));
        EXPECT_EQ(log.error_count(), 0) << testing::PrintToString(log.lines());
        // All roads share level 0001, so a round save left behind would turn the next road into a
        // resumed one.
        record->delete_game_data();
        // Frees the battle at once so that it can't react to the next road's events or add to its
        // lists.
        battle.free_now();
    }
}

TEST_F(BattleTest, TheChooserRoundBetweenRoundsPausesAllButCameraAndBank) {
    Ref<ResourceLevelData> record = level(R"({"game_round": 2})");
    RecordingBattle& battle = open(record);
    // Round 2 is asked for right after opening; 3 s later the battle stands in the chooser with
    // the tree paused.
    battle.start_next_round_game();
    run_for(3.0 + kFrame);
    EXPECT_TRUE(tree.paused());
    EXPECT_TRUE(battle.is_pause_on_re_choose_card());
    // Always lets these two nodes work in a paused tree. Without it the camera could not pan and
    // the player could not pick cards.
    EXPECT_EQ(battle.camera_2d()->process_mode(), ProcessMode::Always);
    EXPECT_EQ(battle.card_slot_root()->process_mode(), ProcessMode::Always);
    run_for(3.0);
    EXPECT_EQ(battle.camera_2d()->global_position(), MainGameCamera::kStreetView)
        << "the pan runs in the pause";
    EventBus::singleton()->push_event(events::kCardSlotNormStartGame);
    // The pause lasts through the 2 s pan back. Only then does the camera return to Inherit, which
    // makes it stop with the tree in later pauses.
    run_for(2.0 + kFrame);
    EXPECT_FALSE(tree.paused());
    EXPECT_EQ(battle.camera_2d()->process_mode(), ProcessMode::Inherit);
}

// The next round of a level that shows its zombies opens with the card-choice music and its line;
// one that shows none starts without them.
TEST_F(BattleTest, TheNextRoundPlaysTheCardChoiceMusicWhenItShowsTheZombies) {
    struct Case {
        const char* json;
        bool music;
    };
    const Case cases[] = {{R"({"game_round": 2})", true},
                          {R"({"game_round": 2, "look_show_zombie": false})", false}};
    listen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        RecordingBattle& battle = open(level(c.json));
        auto card_choice_tunes = [this] {
            const std::vector<std::string> tunes = played("BGM");
            return std::count(tunes.begin(), tunes.end(), "choose_card");
        };
        // The opening may have played the same tune already, so the test counts from here rather
        // than from zero.
        const auto before = card_choice_tunes();
        lk::test::LogCapture log;
        battle.start_next_round_game();
        // Looks at 2.9 s and again at 3.1 s, just before and just after the 3 s passage.
        run_for(3.0 - kFrame * 2);
        EXPECT_EQ(card_choice_tunes(), before) << "not before the passage's 3 s";
        run_for(kFrame * 4);
        EXPECT_EQ(card_choice_tunes(), before + (c.music ? 1 : 0));
        EXPECT_EQ(log.contains("----------------播放选卡bgm"), c.music);
        // No start button is pressed here, so the case with a chooser leaves the tree paused. The
        // pause manager is shared, and the next battle would open in that pause.
        TreePauseManager::singleton()->end_tree_pause_clear_all_pause_factors();
        battle.free_now();
    }
}

TEST_F(BattleTest, TheNextRoundBeginsOnceHoweverOftenItIsAsked) {
    Ref<ResourceLevelData> record = level(R"({"game_round": 3, "look_show_zombie": false})");
    RecordingBattle& battle = open(record);
    const Label& round_label = interface_pieces(battle).level_info().round_label();
    EXPECT_FALSE(round_label.visible()) << "the first round shows no label";
    run_for(4.0);
    // The second request comes 1 s into the 3 s passage, and by the event instead of the call.
    // Both ways must lead to the same single step from round 1 to 2.
    battle.start_next_round_game();
    run_for(1.0);
    EventBus::singleton()->push_event(events::kStartNextRoundGame);
    run_for(3.0);
    EXPECT_EQ(battle.curr_game_round(), 2);
    EXPECT_TRUE(round_label.visible());
    EXPECT_EQ(round_label.text(), "当前为第2轮");
    // This request is valid and leads to round 3 of 3. The one after it comes when the passage is
    // over, so it is the round limit that stops it.
    battle.start_next_round_game();
    run_for(3.5);
    battle.start_next_round_game();
    run_for(3.5);
    EXPECT_EQ(battle.curr_game_round(), 3) << "the last round asks for no further one";
}

TEST_F(BattleTest, SubManagersStartInTheirFixedOrder) {
    lk::test::LogCapture log;
    // Level files count cells from 1 and the code counts from 0, so position [5, 9] is cell (4,
    // 8), the last one on the lawn.
    Ref<ResourceLevelData> record =
        level(R"({"all_pre_plant_data": [{"plant_type": 4, "plant_cell_pos": [5, 9]}]})");
    RecordingBattle& battle = open(record);
    // Later managers may rely on earlier ones, so the list is compared as a whole: a swapped,
    // missing or doubled start fails.
    EXPECT_EQ(inits,
              (std::vector<std::string>{"CardManager", "GameItemManager", "HandManager", "ZombieManager",
                                        "BackgroundManager", "DropItemManager", "DaySunsManager"}));
    PlantCellManager* lawn = battle.plant_cell_manager();
    ASSERT_NE(lawn, nullptr);
    EXPECT_EQ(lawn->main_game(), &battle);
    EXPECT_EQ(lawn->game_para(), record.get());
    EXPECT_NE(lawn->cell_at(4, 8)->plant_in(PlacePlantInCell::Norm), nullptr)
        << "initialised between cards and items";
    EXPECT_TRUE(log.contains("info:管理器初始化完成"));
    EXPECT_EQ(Global::singleton()->main_game(), &battle);
    const BattleContext* context = BattleContext::running();
    ASSERT_NE(context, nullptr);
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 9; ++c)
            EXPECT_EQ(context->cell(r, c), lawn->cell_at(r, c)) << r << "," << c;
    }
    // One step past each of the four edges of the 5 by 9 lawn. The lookup answers null there, so
    // callers can ask for a neighbour without a range check of their own.
    for (auto [r, c] : {std::pair{-1, 0}, std::pair{5, 0}, std::pair{0, -1}, std::pair{0, 9}})
        EXPECT_EQ(context->cell(r, c), nullptr) << "off the lawn: " << r << "," << c;
    EXPECT_EQ(context->main_game, &battle);
    EXPECT_EQ(context->cards, battle.card_manager());
    EXPECT_EQ(context->slope, nullptr) << "a flat lawn";
    // Freeing the battle must also clear the global pointer, or code that asks for the running
    // battle would reach a dead object.
    battle.free_now();
    EXPECT_EQ(Global::singleton()->main_game(), nullptr);
}

TEST_F(BattleTest, RecordsThatCannotBePlayedReturnToTheStartMenu) {
    // A record that must be refused, the number of lanes of the lawn it is opened on, and part of
    // the error expected in the log.
    struct Case {
        const char* name;
        std::optional<MainScenes> scene;  // none: no record at all
        int lanes;
        const char* error;
    };
    const Case cases[] = {
        {"no record", std::nullopt, 5, "主游戏缺少关卡数据"},
        {"a scene that is no battle", MainScenes::Garden, 5, "is no battle scene"},
        {"the back yard on a five-lane lawn", MainScenes::MainGameBack, 5, "has 6 lanes but this lawn has 5"},
        {"the stairs on a five-lane lawn", MainScenes::MainGameStair, 5, "has 2 lanes but this lawn has 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        progress.clear();
        inits.clear();
        // Stays a null reference when the case names no scene, which is the "no record" case.
        Ref<ResourceLevelData> record;
        if (c.scene) {
            record = Ref<ResourceLevelData>::make();
            record->game_sences = *c.scene;
        }
        lk::test::LogCapture log;
        RecordingBattle& battle = open(record, c.lanes);
        EXPECT_TRUE(log.has(LogLevel::Error, c.error)) << testing::PrintToString(log.lines());
        // A refused battle is only queued for deletion, so the reference is still good here. After
        // the next run it may be gone, which is why the checks below use the lists and Global
        // instead.
        EXPECT_TRUE(battle.is_queued_for_deletion());
        run_for(kFrame);
        EXPECT_TRUE(progress.empty());
        EXPECT_TRUE(inits.empty());
        EXPECT_EQ(Global::singleton()->main_game(), nullptr);
    }
    // The battle of a record that fits its lawn starts.
    Ref<ResourceLevelData> stairs = Ref<ResourceLevelData>::make();
    stairs->game_sences = MainScenes::MainGameStair;
    open(stairs, 2);
    // The last refused case left the list empty, so the single entry comes from this battle: two
    // lanes in the scene and two on the lawn.
    EXPECT_EQ(progress.size(), 1u);
}

TEST_F(BattleTest, DeveloperSwitchesAreTheNodesAndNotTheLevelFiles) {
    int sun_events = 0, death_events = 0;
    EventBus& bus = *EventBus::singleton();
    bus.subscribe(events::kTestChangeSunValue,
                  {tree.root(), "sun", [&](const VariantList&) { ++sun_events; }});
    bus.subscribe(events::kTestDeathAllZombie,
                  {tree.root(), "death", [&](const VariantList&) { ++death_events; }});
    lk::test::LogCapture log;
    // The level file carries the same names as the switches, with values that would be noticed:
    // one sun event, one death event or a time scale of 8. None of them may take effect.
    RecordingBattle& battle = open(level(
        R"({"look_show_zombie": false, "test_change_sun_value": 5, "test_death_all_zombie": true, "test_time_scale": 8})"));
    run_for(3.0);
    EXPECT_EQ(sun_events + death_events, 0);
    EXPECT_EQ(tree.time_scale(), 1.0);

    battle.set_test_change_sun_value(9999);
    // The event is expected even though the value passed is false: calling the setter is the
    // trigger.
    battle.set_test_death_all_zombie(false);
    battle.set_test_time_scale(3);
    EXPECT_EQ(sun_events, 1);
    EXPECT_EQ(death_events, 1);
    EXPECT_TRUE(log.contains("设置值"));
    EXPECT_EQ(tree.time_scale(), 3.0);
}

TEST_F(BattleTest, AFastZombieLevelRunsAtDoubleSpeed) {
    open(level(R"({"is_fast_zombie": true, "look_show_zombie": false})"));
    // The speed is checked in both places because Global keeps the setting while the tree's scale
    // is what the nodes run at.
    EXPECT_EQ(Global::singleton()->time_scale(), 2.0);
    EXPECT_EQ(tree.time_scale(), 2.0);
}

// The card-choice music plays from the start; the level's battle music 1 s after the main game begins.
TEST_F(BattleTest, TheBattleMusicFollowsTheOpening) {
    // Listening has to begin before the battle opens, as the first tune starts during the opening
    // itself.
    listen();
    open(level(R"({"look_show_zombie": false, "game_BGM": 1})"));
    EXPECT_EQ(played("BGM"), (std::vector<std::string>{"choose_card"}));
    run_for(3.7);
    EXPECT_EQ(played("BGM"), (std::vector<std::string>{"choose_card"}))
        << "main game at 2.8 s, music 1 s later";
    // Moves from 3.7 s to 3.9 s, across the expected start at 3.8 s. The battle music then adds
    // two tracks, the tune and its drum part.
    run_for(0.2);
    EXPECT_EQ(played("BGM"), (std::vector<std::string>{"choose_card", "front_night", "front_night-Drum"}));
}

// The battle-wide detector looks for zombies over the whole lawn and starts disabled until a homing
// shooter needs it.
TEST_F(BattleTest, TheBattleWideDetectorStartsDisabledLookingForZombies) {
    RecordingBattle& battle = open(level(R"({"look_show_zombie": false})"));
    DetectComponent& detector = battle.detect_component_global();
    EXPECT_FALSE(detector.is_enabling());
    EXPECT_EQ(detector.is_enable_factor(ComponentNormBase::E_IsEnableFactor::Global), false);
    EXPECT_EQ(detector.curr_collision_lay(), DetectComponent::C_LayTypeValueDetection[0]);
    EXPECT_EQ(detector.all_ray_area().size(), 1u);
}

}  // namespace
}  // namespace lk::game::test

namespace lk::game::test {
namespace {

// The three ends of a battle come as events from the lane ends and the trophy.
TEST_F(BattleTest, TheBattleEndsByTrophyWinOrTheZombiesGoingHome) {
    Ref<ResourceLevelData> record = level(R"({"game_round": 2, "look_show_zombie": false})");
    record->set_choose_level(MainScenes::ChooseLevelAdventure, 0, "0002");
    RecordingBattle& battle = open(record);
    // Without a preview the main game begins at 2.8 s, so after 4 s the battle is running and can
    // take an end event.
    run_for(4.0);
    EventBus& bus = *EventBus::singleton();
    lk::test::LogCapture log;
    bus.push_event(events::kCreateTrophy, VariantList{Variant(Vector2{400.0, 300.0})});
    EXPECT_TRUE(log.contains("胜利条件达成，创建奖杯"));
    EXPECT_EQ(battle.main_game_progress(), Progress::MAIN_GAME) << "round 1 of 2 leads to the next round";
    // Longer than the 3 s passage, so round 2 has begun; the 4 s that follow carry it into its own
    // main game.
    run_for(3.5);
    EXPECT_EQ(battle.curr_game_round(), 2);
    run_for(4.0);
    // The trophy's scene has to be registered before the event of the last round, which creates a
    // Trophy node under the battle.
    Trophy::register_scene(SceneLibrary::singleton());
    bus.push_event(events::kCreateTrophy, VariantList{Variant(Vector2{400.0, 300.0})});
    EXPECT_EQ(battle.main_game_progress(), Progress::GAME_OVER) << "the last round throws the trophy";
    // Y grows downwards, so a trophy in mid-throw has a smaller y than the 300 it started from and
    // lands on again.
    run_for(MainGameManager::kTrophyThrowSeconds / 2.0);
    auto* trophy = battle.get_node_as<Trophy>("Trophy");
    ASSERT_NE(trophy, nullptr);
    EXPECT_LT(trophy->global_position().y, 300.0 - 40.0) << "up in the air half-way";
    run_for(MainGameManager::kTrophyThrowSeconds / 2.0 + kFrame);
    // The landing may drift sideways by up to 50, while the height must be met exactly.
    EXPECT_NEAR(trophy->global_position().x, 400.0, 50.0);
    EXPECT_DOUBLE_EQ(trophy->global_position().y, 300.0) << "landed";

    // Double speed and a menu pause are set on purpose, so that the win has something to undo;
    // otherwise the two checks after it would pass without any reset.
    Global::singleton()->set_time_scale(2.0);
    TreePauseManager::singleton()->start_tree_pause(TreePauseManager::E_PauseFactor::Menu);
    bus.push_event(events::kWinMainGame);
    EXPECT_FALSE(TreePauseManager::singleton()->is_pause_factor_set(TreePauseManager::E_PauseFactor::Menu));
    EXPECT_EQ(Global::singleton()->time_scale(), 1.0);
    const VariantMap entry = Global::singleton()->global_game_state().get_level_state(record->save_game_name);
    EXPECT_EQ(entry.at(std::string(LevelStateTable::kIsSuccess)), Variant(true));
    EXPECT_EQ(entry.at(std::string(LevelStateTable::kIsHaveMultiRoundSaveGameData)), Variant(false))
        << "the round save of a won level is gone";
    // Passes both when the record has no save path and when the path names no file.
    EXPECT_FALSE(record->get_save_game_path() && std::filesystem::exists(*record->get_save_game_path()));
}

TEST_F(BattleTest, AZombieInTheHouseEndsTheBattleOnceAndPausesIt) {
    Ref<ResourceLevelData> record = level(R"({"game_round": 2, "look_show_zombie": false})");
    record->set_choose_level(MainScenes::ChooseLevelAdventure, 0, "0003");
    RecordingBattle& battle = open(record);
    run_for(4.0);
    // Writes a round save first, so that its absence at the end proves a deletion.
    battle.save_game_main_game();
    ASSERT_TRUE(std::filesystem::exists(*record->get_save_game_path()));
    std::vector<std::string> seen;
    EventBus::singleton()->subscribe(events::kMainGameProgressUpdate,
                                     {tree.root(), "count_game_over", [&seen](const VariantList& args) {
                                          seen.push_back(args.at(0).to_string());
                                      }});
    // The events carry a plain pointer to this local node, so it must stay alive while they are
    // handled.
    Node2D zombie("Zombie");
    for (int twice = 0; twice < 2; ++twice)
        EventBus::singleton()->push_event(events::kZombieGoHome,
                                          VariantList{Variant(static_cast<const Object*>(&zombie))});
    // Two zombies reach the house but progress changes once, so the second event finds the battle
    // already over.
    EXPECT_EQ(seen, std::vector<std::string>{p(Progress::GAME_OVER)});
    EXPECT_TRUE(
        TreePauseManager::singleton()->is_pause_factor_set(TreePauseManager::E_PauseFactor::GameOver));
    EXPECT_FALSE(battle.card_slot_root()->visible());
    // The GameOver factor pauses the battle, and the camera has to keep moving in that pause.
    EXPECT_EQ(battle.camera_2d()->process_mode(), ProcessMode::Always);
    EXPECT_FALSE(std::filesystem::exists(*record->get_save_game_path())) << "the round save is deleted";
}

}  // namespace
}  // namespace lk::game::test
