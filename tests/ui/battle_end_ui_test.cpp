// The trophy's pickup, the game-over dialog after a loss, the timed notice and the damaged-files notice.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/display_state.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/core/scene_registry.h"
#include "game/core/tree_pause_manager.h"
#include "game/ui/damaged_files_notice.h"
#include "game/ui/reminder_information.h"
#include "game/ui/trophy.h"
#include "ui/battle_ui_fixture.h"

namespace lk::game::test {

namespace {

// Wins are logged with their time, so a test can check both that a win came once and when it came.
class BattleEndUiTest : public BattleUiTest {
  protected:
    void SetUp() override {
        BattleUiTest::SetUp();
        // Subscribed on the tree's root rather than on the battle, since the win leaves the
        // battle.
        EventBus::singleton()->subscribe(
            events::kWinMainGame,
            {tree.root(), "record_win", [this](const VariantList&) { wins.push_back(tree.real_time()); }});
    }
    // The instance comes back as a Node owner, so ownership is released and wrapped again as a
    // Trophy for the battle to hold. The returned reference is good only while that battle keeps
    // the trophy.
    Trophy& make_trophy(Vector2 at) {
        std::unique_ptr<Node> made = SceneLibrary::singleton().instance(SceneRegistry::TROPHY.path());
        auto* trophy = dynamic_cast<Trophy*>(made.get());
        EXPECT_NE(trophy, nullptr);
        made.release();
        battle().add_child(std::unique_ptr<Trophy>(trophy));
        trophy->set_global_position(at);
        return *trophy;
    }
    // The tree's real time at each win, in order; empty until the first.
    std::vector<double> wins;
};

TEST_F(BattleEndUiTest, TheTrophySavesWhenMadeAndWinsFiveSecondsAfterOneClick) {
    open();
    run_for(3.0);
    const std::filesystem::path progress = path("data") / "anna" / "GlobalSaveGame.json";
    // With the old save gone, the file found below can only have been written while the trophy was
    // made.
    std::filesystem::remove(progress);
    Trophy& trophy = make_trophy({300.0, 300.0});
    EXPECT_TRUE(std::filesystem::exists(progress));
    const Vector2 screen_point = trophy.trophy_button().get_screen_rect().center();
    click(screen_point);
    const double clicked = tree.real_time();
    // The second click lands on the same point and must add nothing: one winmusic, one win.
    click(screen_point);
    // Paused from here on, so the move, the glow and the win must all run through a pause.
    TreePauseManager::singleton()->start_tree_pause(TreePauseManager::E_PauseFactor::Menu);
    EXPECT_EQ(count_played("winmusic"), 1u);
    EXPECT_TRUE(trophy.all_rays().visible());
    run_for(1.6);
    EXPECT_EQ(trophy.global_position(), battle().camera_2d()->global_position() + Vector2(400.0, 300.0));
    // 1.6 + 3.3 puts the check at 4.9 seconds after the click, just short of the win; the 0.2
    // below carries it to 5.1.
    run_for(3.3);
    EXPECT_TRUE(wins.empty());
    EXPECT_GT(trophy.glow().modulate().a, 0.95f);
    // Taken before the win, because the plain reference must not be used once the trophy is gone.
    WeakRef<Trophy> alive = &trophy;
    run_for(0.2);
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_NEAR(wins[0] - clicked, Trophy::kWinSeconds, 1.0 / 60.0);
    EXPECT_FALSE(alive) << "the win leaves the battle, and the trophy with it";
}

TEST_F(BattleEndUiTest, InAHammerLevelThePointerShowsOverTheTrophy) {
    struct Case {
        const char* level;
        bool shown;
    };
    const Case cases[] = {{R"("is_hammer": true)", true}, {R"("is_hammer": false)", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        open(c.level);
        // Hidden after the level opens, so a cursor seen below was shown by the pointer coming
        // over the trophy.
        DisplayState::singleton().set_cursor_visible(false);
        Trophy& trophy = make_trophy({300.0, 300.0});
        move(trophy.trophy_button().get_screen_rect().center());
        EXPECT_EQ(DisplayState::singleton().cursor_visible(), c.shown);
        // Moves off the trophy, so the next case's pointer has to enter its trophy anew.
        move({5.0, 5.0});
    }
    // The display state is a singleton that outlives the test, so the cursor is put back.
    DisplayState::singleton().set_cursor_visible(true);
}

TEST_F(BattleEndUiTest, TheGameOverDialogReplacesTheZombiesWonWords) {
    open();
    run_for(3.0);
    TreePauseManager::singleton()->start_tree_pause(TreePauseManager::E_PauseFactor::GameOver);
    UIRemindWord& words = ui().ui_remind_word();
    words.zombie_won_word_appear();
    // The change from words to dialog falls between 4.4 and 4.55 seconds, all under the game-over
    // pause.
    run_for(4.4);
    EXPECT_TRUE(words.zombies_won().visible());
    EXPECT_FALSE(ui().game_over_dialog().is_shown());
    run_for(0.15);
    EXPECT_FALSE(words.zombies_won().visible());
    ASSERT_TRUE(ui().game_over_dialog().is_shown());
    // Kept only to compare addresses; it is not dereferenced after the click replaces the battle.
    const MainGameManager* lost = &battle();
    click(ui().game_over_dialog().close_button());
    driver.frame(SceneTree::kPhysicsStep);
    EXPECT_FALSE(tree.paused());
    EXPECT_NE(Global::singleton()->main_game_as<MainGameManager>(), lost);
}

TEST_F(BattleEndUiTest, ATimedNoticeShowsEachTextInTurnThenLeavesEvenWhilePaused) {
    open();
    std::unique_ptr<Node> made =
        SceneLibrary::singleton().instance(SceneRegistry::REMINDER_INFORMATION.path());
    auto* notice = dynamic_cast<ReminderInformation*>(made.get());
    ASSERT_NE(notice, nullptr);
    made.release();
    battle().add_child(std::unique_ptr<ReminderInformation>(notice));
    WeakRef<ReminderInformation> alive = notice;
    TreePauseManager::singleton()->start_tree_pause(TreePauseManager::E_PauseFactor::Menu);
    // Each text gets 3 seconds: the second shows at 3.05, the notice still stands at 5.95 and is
    // gone by 6.05.
    notice->_init_info({"第一条", "第二条"}, 3.0);
    EXPECT_EQ(notice->label().text(), "第一条");
    run_for(3.05);
    EXPECT_EQ(notice->label().text(), "第二条");
    run_for(2.9);
    EXPECT_TRUE(alive);
    run_for(0.1);
    EXPECT_FALSE(alive);
}

TEST_F(BattleEndUiTest, FilesSetAsideAtStartAreNamedWithWhereTheirCopyWent) {
    // The list belongs to the whole run, so entries left by earlier tests would show up in this
    // notice.
    DamagedFile::clear_set_asides_this_run();
    const std::filesystem::path folder = path("data") / "anna";
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of the statement, so the file is fully written before
    // it is set aside.
    std::ofstream(folder / "config.ini") << "x";
    const Result<std::filesystem::path> kept = DamagedFile::set_aside(folder / "config.ini", "不是设置文件");
    ASSERT_TRUE(kept.ok());
    DamagedFilesNotice* notice = DamagedFilesNotice::show_if_any(tree);
    ASSERT_NE(notice, nullptr);
    // Showing the notice empties the list, which is why the last call below finds nothing to show
    // and returns null.
    EXPECT_TRUE(DamagedFile::set_asides_this_run().empty());
    const std::string& text = notice->dialog().label().text();
    EXPECT_NE(text.find("anna/config.ini：不是设置文件"), std::string::npos) << text;
    EXPECT_NE(text.find((std::filesystem::path("anna") / kept->filename()).string()), std::string::npos)
        << text;
    run_for(0.11);
    ASSERT_TRUE(notice->dialog().is_shown());
    WeakRef<DamagedFilesNotice> alive = notice;
    click(notice->dialog().close_button());
    run_for(0.11);
    driver.frame(SceneTree::kPhysicsStep);
    EXPECT_FALSE(alive);
    EXPECT_EQ(DamagedFilesNotice::show_if_any(tree), nullptr);
}

}  // namespace

}  // namespace lk::game::test
