// The dialogs over a battle, each opened as a player or the game opens it: while one is open, a click on
// any button under it, a card's key and Escape reach nothing under it; Escape closes only the dialog on
// top.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "game/almanac/main_almanac.h"
#include "game/core/damaged_file.h"
#include "game/core/tree_pause_manager.h"
#include "game/manager/hand_manager.h"
#include "game/manager/plant_cell_manager.h"
#include "game/ui/canvas_layer_console.h"
#include "game/ui/damaged_files_notice.h"
#include "game/ui/game_over_dialog.h"
#include "support/buttons_under_modal.h"
#include "ui/battle_ui_fixture.h"

namespace lk::game::test {
namespace {

using Progress = MainGameManager::E_MainGameProgress;

// Each case opens a battle, puts one dialog over it and aims real clicks and keys at what lies
// beneath. A callback in the case table opens the dialog and returns its frame; ButtonsUnderModal
// then supplies the points to click and counts what each covered button hears. The battle, the
// menu and the hand are compared with their expected state after every click, and Escape comes
// last because it closes the dialog under test. The almanac has its own test, as closing it frees
// it.
class BattleModalsTest : public BattleUiTest {
  public:
    using lk::test::TempFolderTest::path;
    // Pause factors live in a singleton, so one set by an earlier case, such as GameOver, could
    // outlast its battle. They are cleared before the three seconds that must carry the new battle
    // to MAIN_GAME.
    void open_in_main_game() {
        TreePauseManager::singleton()->end_tree_pause_clear_all_pause_factors();
        open();
        run_for(3.0);
        ASSERT_EQ(battle().main_game_progress(), Progress::MAIN_GAME);
    }
    MainGameMenuOptionDialog& menu() const { return ui().menu(); }
    // Waits just over the dialogs' tenth of a second; whether the menu really opened is left for
    // the caller to check.
    void open_menu() {
        click(ui().menu_button());
        run_for(0.11);
    }
    // The cast is unchecked, so the name must stay that of the HandManager. Null here is a status,
    // the empty hand, and not a missing manager.
    HandManager::E_HandManagerStatus hand() const {
        return static_cast<HandManager*>(battle().sub_manager("HandManager"))->curr_hm_status();
    }
};

struct BattleModalCase {
    std::string name;
    // Returns the frame expected on top, which need not be the first one opened: the console case
    // opens the menu on the way.
    std::function<ModalFrame&(BattleModalsTest&)> open;
    bool over_the_menu;  // opened from the in-game menu, which stays open under it
};

TEST_F(BattleModalsTest, NothingUnderAnOpenDialogHearsAClickOrAKey) {
    const BattleModalCase cases[] = {
        {"the in-game menu",
         [](BattleModalsTest& t) -> ModalFrame& {
             t.open_menu();
             return t.menu();
         },
         false},
        {"the console over the menu",
         [](BattleModalsTest& t) -> ModalFrame& {
             t.open_menu();
             t.click(t.menu().button("Console"));
             t.run_for(0.11);
             return t.ui().console();
         },
         true},
        {"the game-over dialog",
         [](BattleModalsTest& t) -> ModalFrame& {
             // The dialog is called up directly here, so the pause factor is set by hand beside
             // it.
             TreePauseManager::singleton()->start_tree_pause(TreePauseManager::E_PauseFactor::GameOver);
             t.ui().game_over_dialog().appear_dialog();
             t.run_for(0.11);
             return t.ui().game_over_dialog();
         },
         false},
        {"the damaged files' notice over the running battle",
         [](BattleModalsTest& t) -> ModalFrame& {
             std::filesystem::create_directories(t.path("data") / "anna");
             // The file has to exist before it is set aside, and must be set aside before
             // show_if_any, which needs something to report.
             std::ofstream(t.path("data") / "anna" / "config.ini") << "x";
             DamagedFile::set_aside(t.path("data") / "anna" / "config.ini", "不是设置文件");
             DamagedFilesNotice* notice = DamagedFilesNotice::show_if_any(t.tree);
             t.run_for(0.11);
             return notice->dialog();
         },
         false},
    };
    for (const BattleModalCase& c : cases) {
        SCOPED_TRACE(c.name);
        open_in_main_game();
        ModalFrame& modal = c.open(*this);
        ASSERT_TRUE(modal.is_shown());
        ASSERT_EQ(gui.modal(), &modal);
        // The menu counts as shown when it is itself the dialog under test (first case) or lies
        // under it (second case); in the other two it must stay closed throughout.
        const bool menu_shown = c.over_the_menu || &modal == &menu();
        ASSERT_EQ(menu().is_shown(), menu_shown);
        // Kept to notice a click that reached a button which leaves or restarts the battle.
        const MainGameManager* fighting = &battle();
        lk::test::ButtonsUnderModal under(*tree.root(), modal, gui);
        // Guards against an empty pass: with no buttons found, the loop below would check nothing.
        ASSERT_GT(under.buttons().size(), 2u);
        for (lk::test::ButtonsUnderModal::Under& button : under.buttons()) {
            SCOPED_TRACE(button.path);
            click(button.at);
            // Lets a delayed reaction come due, so a dialog that a click had wrongly opened or
            // closed would be seen.
            run_for(0.11);
            EXPECT_EQ(button.heard, 0);
            ASSERT_EQ(&battle(), fighting) << "the battle goes on";
            EXPECT_TRUE(modal.is_shown());
            EXPECT_EQ(menu().is_shown(), menu_shown);
            EXPECT_EQ(hand(), HandManager::E_HandManagerStatus::Null) << "no card or shovel in hand";
        }
        key(SDLK_1);
        key(SDLK_s);
        EXPECT_EQ(hand(), HandManager::E_HandManagerStatus::Null) << "the bank's keys are not heard";
        const WeakRef<ModalFrame> open_modal = &modal;  // closing may free it
        key(SDLK_ESCAPE);
        run_for(0.11);
        // The weak reference is tested first, so a dialog already freed counts as closed and is
        // not read.
        EXPECT_TRUE(!open_modal || !open_modal.get()->is_shown()) << "Escape closes the dialog on top";
        EXPECT_EQ(menu().is_shown(), c.over_the_menu) << "and only it";
        // The counters are read again because the keys came after the last check in the loop.
        for (const lk::test::ButtonsUnderModal::Under& button : under.buttons())
            EXPECT_EQ(button.heard, 0) << button.path << " heard a key";
    }
}

// The in-game menu's almanac button opens the almanac over the paused battle; while it is open nothing
// under it hears a click, and its close button frees it and leaves the menu open.
TEST_F(BattleModalsTest, TheAlmanacOverTheMenuTakesAllInputAndClosesToTheMenu) {
    open_in_main_game();
    open_menu();
    click(menu().button("Encyclopedia"));
    run_for(0.11);
    auto* almanac = ui().get_node_as<MainAlmanac>("CanvasLayerAlmanac/MainAlmanac");
    ASSERT_NE(almanac, nullptr);
    ASSERT_EQ(gui.modal(), almanac);
    const WeakRef<MainAlmanac> open_almanac = almanac;
    lk::test::ButtonsUnderModal under(*tree.root(), *almanac, gui);
    ASSERT_GT(under.buttons().size(), 2u);
    for (lk::test::ButtonsUnderModal::Under& button : under.buttons()) {
        SCOPED_TRACE(button.path);
        click(button.at);
        run_for(0.11);
        EXPECT_EQ(button.heard, 0);
        // Fatal on purpose: the next click and the exit button below still need the almanac.
        ASSERT_TRUE(open_almanac.is_alive());
    }
    click(*almanac->start_page().get_node_as<Control>("ExitButton"));
    run_for(0.11);
    EXPECT_FALSE(open_almanac.is_alive()) << "closed";
    EXPECT_TRUE(menu().is_shown()) << "over the menu, which stays";
}

}  // namespace
}  // namespace lk::game::test
