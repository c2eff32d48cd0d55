// The level-choice screens: numbering and save names, the won marks and round labels, the adventure's
// lock rule, card unlocks, early progress, pages and page memory, and choosing a level by clicking it.
#include <gtest/gtest.h>

#include "engine/io/paths.h"
#include "engine/ui/grid_container.h"
#include "game/choose_level/choose_level.h"
#include "game/core/card_unlock_marker.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/core/profile_name.h"
#include "tests/menus/menus_fixture.h"

namespace lk::game::test {
namespace {

using Bg = ConstLevelData::GameBg;

// Fixture with a single profile, "anna", whose name becomes part of the marker file names. Screens
// come either from the shipped adventure or from hand_made(), which lets a case choose exactly the
// pages and records it needs.
class ChooseLevelTest : public MenusTest {
  protected:
    void SetUp() override {
        MenusTest::SetUp();
        make_profiles({"anna"});
    }
    // Opens the screen anew on each call, so level states must be set before it. References taken
    // from an earlier screen belong to the scene it replaces and should not be used afterwards.
    ChooseLevel& adventure() { return *dynamic_cast<ChooseLevel*>(open(MainScenes::ChooseLevelAdventure)); }
    // Page and index both count from 0, while save names number their tiles from 1: tile(screen,
    // 0, 2) is the level "101_0_0003". Neither index is checked, so the page and the child must
    // exist.
    static ChooseLevelButton& tile(ChooseLevel& screen, int page, int index) {
        return *dynamic_cast<ChooseLevelButton*>(screen.all_pages_array()[size_t(page)]->child(index));
    }
    // Changes the stored state and no open screen. Call it before opening the screen whose marks
    // and locks should show the win.
    void won(std::string_view save_name) {
        global().global_game_state().set_level_state_value(save_name, LevelStateTable::kIsSuccess, true);
    }
    // Looks for the marker file on disk, so marker(1) asks for "settingsanna1.cfg". It tests that
    // something exists at that path and does not read it.
    bool marker(int number) {
        return std::filesystem::exists(*data_dir() /
                                       (std::string(ProfileName::kMarkerPrefix) + "anna" +
                                        std::to_string(number) + std::string(ProfileName::kMarkerSuffix)));
    }
    // A screen of hand-made pages: each entry a tile's record (none for an empty tile) on page
    // "GridContainer<n>".
    ChooseLevel& hand_made(std::string root, const std::vector<std::vector<Ref<ResourceLevelData>>>& pages,
                           MainScenes mode = MainScenes::ChooseLevelAdventure) {
        auto screen = std::make_unique<ChooseLevel>(std::move(root), mode);
        for (size_t p = 0; p < pages.size(); ++p) {
            // The first page's name carries no number and later ones count from 2, so three pages
            // are GridContainer, GridContainer2 and GridContainer3. The names matter, since early
            // progress depends on them.
            auto* page = screen->all_page()->make_child<GridContainer>(
                p == 0 ? "GridContainer" : "GridContainer" + std::to_string(p + 1));
            for (size_t t = 0; t < pages[p].size(); ++t)
                page->make_child<ChooseLevelButton>(
                    "ChooseLevelButton" + std::to_string(p + 1) + "-" + std::to_string(t + 1), pages[p][t],
                    "");
        }
        // The screen is handed over to the tree here and the local pointer is empty afterwards,
        // which is why the result is fetched from the tree once a frame has run.
        tree.change_scene_to(std::move(screen));
        run_frames(1);
        return *dynamic_cast<ChooseLevel*>(tree.current_scene());
    }
    // Makes a new record on each call, so tiles never share one and their save names stay apart.
    // By default it has no reward and a ground that early progress counts as won.
    static Ref<ResourceLevelData> level(PlantType reward = PlantType::Null, Bg bg = Bg::FrontDay) {
        auto record = Ref<ResourceLevelData>::make();
        record->get_card = reward;
        record->game_BG = bg;
        return record;
    }
};

TEST_F(ChooseLevelTest, TilesAreNumberedAcrossPagesAndEmptyTilesTakeAnId) {
    // Four levels and one gap: the empty second tile uses up number 2, so the third tile is 0003.
    // The next page carries on with 0004, and the middle part of the name is the page counted from
    // 0.
    ChooseLevel& screen = hand_made("AdventureChooseLevel", {{level(), nullptr, level()}, {level()}});
    EXPECT_EQ(tile(screen, 0, 0).curr_level_data_game_para()->save_game_name, "101_0_0001");
    EXPECT_EQ(tile(screen, 0, 2).curr_level_data_game_para()->save_game_name, "101_0_0003");
    EXPECT_EQ(tile(screen, 1, 0).curr_level_data_game_para()->save_game_name, "101_1_0004");
    EXPECT_TRUE(tile(screen, 0, 1).is_empty());
    EXPECT_FALSE(tile(screen, 0, 1).button()->visible());
    EXPECT_FALSE(tile(screen, 0, 1).is_won());
}

// The lock rule over the shipped adventure, for a fresh profile and after some wins.
TEST_F(ChooseLevelTest, AdventureLocksEachTileUntilTheOneBeforeIsWon) {
    struct Case {
        std::vector<std::string_view> won;
        std::vector<bool> locked;  // the first page's ten tiles
        std::vector<bool> marked;
    };
    // The last row has a gap in its wins, the first and fourth tiles. A tile looks just at the one
    // before it, so the second and fifth are open, while the fourth is marked as won and still
    // locked because the third is not won.
    const Case cases[] = {
        {{}, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {{"101_0_0001", "101_0_0002"}, {0, 0, 0, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {{"101_0_0001", "101_0_0004"}, {0, 0, 1, 1, 0, 1, 1, 1, 1, 1}, {1, 0, 0, 1, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.won));
        // The states are shared by the whole loop, so without this the wins of one row would leak
        // into the next.
        global().global_game_state().curr_all_level_state_data.clear();
        for (std::string_view name : c.won)
            won(name);
        ChooseLevel& screen = adventure();
        ASSERT_EQ(screen.all_pages_array().size(), 5u);
        for (int i = 0; i < 10; ++i) {
            SCOPED_TRACE(i);
            ChooseLevelButton& t = tile(screen, 0, i);
            EXPECT_EQ(t.is_locked(), c.locked[size_t(i)]);
            EXPECT_EQ(t.button()->disabled(), c.locked[size_t(i)]);
            EXPECT_EQ(t.is_won(), c.marked[size_t(i)]);
            // A locked tile is also drawn darker, so the shade has to agree with the lock and the
            // disabled button.
            EXPECT_FLOAT_EQ(t.modulate().r, c.locked[size_t(i)] ? ChooseLevelButton::kLockedShade : 1.0f);
        }
        // Just the very first tile of the adventure is open by itself. The first tile of a later
        // page follows the rule and stays locked here.
        for (int p = 1; p < 5; ++p) {
            EXPECT_TRUE(tile(screen, p, 0).is_empty()) << "pages whose levels are not authored yet";
            EXPECT_TRUE(tile(screen, p, 0).is_locked());
        }
    }
}

TEST_F(ChooseLevelTest, OnlyTheAdventureLocks) {
    // None of the three levels is won. In the adventure the second and third would be locked, so
    // this shows that the mode decides.
    ChooseLevel& screen =
        hand_made("PuzzleChooseLevel", {{level(), level(), level()}}, MainScenes::ChooseLevelPuzzle);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(tile(screen, 0, i).is_locked()) << i;
}

TEST_F(ChooseLevelTest, WonMarksRoundLabelsAndCardUnlocks) {
    // The round is stored as a number with a fraction, 2.0, and must appear as "2轮" without one.
    // The third level has the save flag but no round, which covers the fallback to 1.
    global().global_game_state().set_level_state(
        "101_0_0002", {{"IsHaveMultiRoundSaveGameData", true}, {"CurrGameRound", 2.0}});
    global().global_game_state().set_level_state("101_0_0003", {{"IsHaveMultiRoundSaveGameData", true}});
    won("101_0_0001");
    ChooseLevel& screen =
        hand_made("AdventureChooseLevel", {{level(PlantType::P002SunFlower), level(), level()}});
    EXPECT_TRUE(tile(screen, 0, 0).is_won());
    EXPECT_TRUE(marker(1)) << "a won level unlocks card number reward - 1";
    EXPECT_FALSE(tile(screen, 0, 0).round_num()->visible());
    EXPECT_TRUE(tile(screen, 0, 1).round_num()->visible());
    EXPECT_EQ(tile(screen, 0, 1).round_num()->text(), "2轮");
    EXPECT_EQ(tile(screen, 0, 2).round_num()->text(), "1轮") << "a round save without a round is round 1";
    // Removing the file and opening the screen again shows that the marker is written from the
    // stored win at opening, not just at the moment of winning.
    std::filesystem::remove(*data_dir() / "settingsanna1.cfg");
    hand_made("AdventureChooseLevel", {{level(PlantType::P002SunFlower)}});
    EXPECT_TRUE(marker(1)) << "written again at every opening";
}

TEST_F(ChooseLevelTest, OnlyAPlantKindWithItsOwnCardIsAwarded) {
    won("101_0_0001");
    won("101_0_0002");
    won("101_0_0003");
    // The capture starts before the screen is opened, since the awards and their errors happen
    // during the opening.
    lk::test::LogCapture log;
    // The marker number is the reward minus 1, so these three would give -1, 48 and 76. Null is an
    // ordinary level without a reward and stays silent, which is why two errors are expected and
    // not three.
    hand_made("AdventureChooseLevel", {{level(PlantType::Null), level(PlantType::P049PeaShooterDoubleReverse),
                                        level(PlantType(77))}});
    EXPECT_FALSE(marker(-1)) << "a level without a reward unlocks nothing";
    EXPECT_FALSE(marker(48)) << "kind 49's card reads no marker";
    EXPECT_FALSE(marker(76));
    EXPECT_EQ(log.error_count(), 2) << "the two kinds that unlock no card are reported";
}

TEST_F(ChooseLevelTest, AMarkerThatCannotBeWrittenIsReportedAndUnlocksNothing) {
    won("101_0_0001");
    // A directory, itself not empty, now sits where the marker file belongs, so the file cannot be
    // written there.
    std::filesystem::create_directories(*data_dir() / "settingsanna1.cfg" / "in_the_way");
    {
        lk::test::LogCapture log;
        hand_made("AdventureChooseLevel", {{level(PlantType::P002SunFlower)}});
        EXPECT_EQ(log.error_count(), 1);
        EXPECT_TRUE(log.contains("settingsanna1.cfg"));
    }
    // marker(1) would not do here: it tests for existence, and the directory exists at that path.
    // present() must still answer no.
    EXPECT_FALSE(CardUnlockMarker::present(1)) << "the card stays locked";
}

TEST_F(ChooseLevelTest, EarlyProgressCountsTheFirstPagesAsWon) {
    // The switch is set before the screen is built, since the tiles take their won state as the
    // screen opens.
    global().config_service()->set(ConfigService::Switch::success, true);
    std::vector<std::vector<Ref<ResourceLevelData>>> pages(5);
    for (auto& page : pages)
        for (int i = 0; i < 10; ++i)
            page.push_back(level());
    // Two cellar levels side by side on the third page. Having two lets the case check a locked
    // tile that is not won as well as one that is won but follows a tile that is not.
    pages[2][3] = level(PlantType::Null, Bg::Cellar);
    pages[2][4] = level(PlantType::Null, Bg::Cellar);
    ChooseLevel& screen = hand_made("AdventureChooseLevel", pages);
    for (int p = 0; p < 5; ++p) {
        for (int i = 0; i < 10; ++i) {
            SCOPED_TRACE(std::to_string(p) + "-" + std::to_string(i));
            // Won are all tiles of the first four pages except the two cellar ones, 38 of 50.
            const bool expected = p != 4 && !(p == 2 && (i == 3 || i == 4));
            EXPECT_EQ(tile(screen, p, i).is_won(), expected);
        }
    }
    EXPECT_FALSE(tile(screen, 4, 9).is_won()) << "the page GridContainer5 is not among them";
    EXPECT_FALSE(tile(screen, 2, 3).is_locked()) << "after a won tile";
    EXPECT_TRUE(tile(screen, 2, 4).is_locked()) << "after a cellar tile, which is not won";
    EXPECT_TRUE(tile(screen, 2, 5).is_locked()) << "won, but after a tile that is not";
    // The sixth tile is locked itself but counts as won, and that is enough to open the seventh:
    // the rule asks whether the tile before is won, not whether it is open.
    EXPECT_FALSE(tile(screen, 2, 6).is_locked());
    EXPECT_FALSE(marker(-1)) << "a level without reward writes no marker";
}

TEST_F(ChooseLevelTest, TheTileFiveTenNeverCountsAsWonEarly) {
    global().config_service()->set(ConfigService::Switch::success, true);
    // Built by hand because hand_made() names tiles by their position, and this case needs one
    // particular name. The excepted tile sits second on the first page, so it can be told apart by
    // its name alone.
    auto screen = std::make_unique<ChooseLevel>("AdventureChooseLevel", MainScenes::ChooseLevelAdventure);
    auto* page = screen->all_page()->make_child<GridContainer>("GridContainer");
    page->make_child<ChooseLevelButton>("ChooseLevelButton5-9", level(), "");
    page->make_child<ChooseLevelButton>(std::string(ChooseLevelButton::kEarlyExceptTile), level(), "");
    tree.change_scene_to(std::move(screen));
    run_frames(1);
    auto& opened = *dynamic_cast<ChooseLevel*>(tree.current_scene());
    // The neighbour with an ordinary name and the same kind of record is won, so the switch works
    // and the other tile's result comes from the exception.
    EXPECT_TRUE(tile(opened, 0, 0).is_won());
    EXPECT_FALSE(tile(opened, 0, 1).is_won());
}

TEST_F(ChooseLevelTest, PagesWrapAroundThroughTheirButtons) {
    ChooseLevel& screen = adventure();
    auto* label = screen.get_node_as<Label>("LabelPage");
    EXPECT_EQ(label->text(), "当前页数:1/5");
    EXPECT_EQ(screen.get_node_as<Label>("PageTitle")->text(), "白天的前院");
    // Going back from the first page wraps to the last. curr_page counts from 0 and the label from
    // 1, so page 4 reads 5/5.
    click(*screen.get_node_as<Control>("Last"));
    EXPECT_EQ(screen.curr_page, 4);
    EXPECT_EQ(label->text(), "当前页数:5/5");
    EXPECT_TRUE(screen.all_pages_array()[4]->visible());
    EXPECT_FALSE(screen.all_pages_array()[0]->visible());
    // Two steps forward from page 4 pass through 0 and end on 1, which covers the wrap in the
    // other direction.
    click(*screen.get_node_as<Control>("Next"));
    click(*screen.get_node_as<Control>("Next"));
    EXPECT_EQ(screen.curr_page, 1);
    EXPECT_EQ(label->text(), "当前页数:2/5");
    ChooseLevel& single = hand_made("AdventureChooseLevel", {{level()}});
    // With one page the next page is the same page, so it must still be visible afterwards; hiding
    // the old page after showing the new one would leave the screen blank. The handler is called
    // directly, as hand_made() adds just pages and tiles.
    single._on_next_pressed();
    EXPECT_EQ(single.curr_page, 0);
    EXPECT_TRUE(single.all_pages_array()[0]->visible());
}

TEST_F(ChooseLevelTest, TheLastLevelsPageIsRememberedAndAnOutOfRangePageBecomesTheFirst) {
    struct Case {
        MainScenes mode;
        int page;
        int opens_on;
    };
    // The adventure has five pages, so 3 is kept, while 5, one past the end, and -2 fall back to
    // 0. In the last row page 3 would fit, but it was remembered for the puzzle screen and the
    // adventure ignores it.
    const Case cases[] = {{MainScenes::ChooseLevelAdventure, 3, 3},
                          {MainScenes::ChooseLevelAdventure, 5, 0},
                          {MainScenes::ChooseLevelAdventure, -2, 0},
                          {MainScenes::ChooseLevelPuzzle, 3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        auto record = level();
        record->set_choose_level(c.mode, c.page, "0001");
        // The last level played is passed on through game_para, and the screen reads its page from
        // there. It must be set before adventure() opens the screen.
        global().game_para = Ref<RefCounted>(record.get());
        ChooseLevel& screen = adventure();
        EXPECT_EQ(screen.curr_page, c.opens_on);
        EXPECT_TRUE(screen.all_pages_array()[size_t(c.opens_on)]->visible());
    }
}

TEST_F(ChooseLevelTest, ClickingATileStartsItsBattleAndALockedOneDoesNothing) {
    ChooseLevel& screen = adventure();
    // The second tile is locked on a new profile. Both effects of a click are ruled out: the scene
    // stays and no level is handed over.
    click(tile(screen, 0, 1));
    run_frames(1);
    EXPECT_EQ(tree.current_scene(), &screen) << "locked";
    EXPECT_FALSE(global().game_para);
    // The record is held by a Ref because the click starts a change of scene, after which the tile
    // should not be asked for it any more.
    const Ref<ResourceLevelData> first = tile(screen, 0, 0).curr_level_data_game_para();
    click(tile(screen, 0, 0));
    // The battle must receive the very record the tile held, so the pointers are compared. The
    // hand-over happens with the click, before the frame that changes the scene.
    EXPECT_EQ(global().game_para_as<ResourceLevelData>(), first.get());
    run_frames(1);
    EXPECT_EQ(current_path(), *global().main_scene_registry().get_main_scene(MainScenes::MainGameFront));
}

TEST_F(ChooseLevelTest, ALevelWonInBattleShowsItsMarkAndOpensTheNext) {
    ChooseLevel& before = adventure();
    const Ref<ResourceLevelData> first = tile(before, 0, 0).curr_level_data_game_para();
    // What the battle does when the level is won.
    ASSERT_TRUE(first->update_level_state_data(global().global_game_state(),
                                               {{std::string(LevelStateTable::kIsSuccess), Variant(true)}}));
    global().game_para = Ref<RefCounted>(first.get());
    ChooseLevel& after = adventure();
    EXPECT_TRUE(tile(after, 0, 0).is_won());
    EXPECT_FALSE(tile(after, 0, 1).is_locked());
    // One win opens exactly one more tile: the second is open, and the third still waits for it.
    EXPECT_TRUE(tile(after, 0, 2).is_locked());
}

TEST_F(ChooseLevelTest, WinningTheBattleComesBackToItsPageWithTheNextTileOpen) {
    ChooseLevel& screen = adventure();
    click(tile(screen, 0, 0));
    run_frames(2);
    ASSERT_EQ(current_path(), *global().main_scene_registry().get_main_scene(MainScenes::MainGameFront));
    // Pushing the win event ends the battle without playing it, so the case covers what follows a
    // win: saving the state, returning to the choice screen and refreshing its tiles.
    EventBus::singleton()->push_event(events::kWinMainGame);
    run_frames(2);
    ASSERT_EQ(current_path(),
              *global().main_scene_registry().get_main_scene(MainScenes::ChooseLevelAdventure));
    // The scene was replaced twice since the first line of the case, so the new screen is fetched
    // from the tree and the old reference is left alone.
    auto& back = *dynamic_cast<ChooseLevel*>(tree.current_scene());
    EXPECT_EQ(back.curr_page, 0);
    EXPECT_TRUE(tile(back, 0, 0).is_won());
    EXPECT_FALSE(tile(back, 0, 1).is_locked());
    EXPECT_TRUE(global().global_game_state().level_state("101_0_0001").is_success);
}

TEST_F(ChooseLevelTest, BackGoesToTheStartMenu) {
    ChooseLevel& screen = adventure();
    click(*screen.get_node_as<Control>("Back"));
    run_frames(1);
    EXPECT_EQ(current_path(), *global().main_scene_registry().get_main_scene(MainScenes::StartMenu));
}

TEST_F(ChooseLevelTest, TheAdventuresFirstPageWithTwoLevelsWon) {
    // Two wins put all three looks into one picture: tiles 1 and 2 marked as won, tile 3 open, and
    // the remaining tiles of the page locked and darkened.
    won("101_0_0001");
    won("101_0_0002");
    adventure();
    EXPECT_GT(screenshot("adventure_first_page"), 8u);
}

}  // namespace
}  // namespace lk::game::test
