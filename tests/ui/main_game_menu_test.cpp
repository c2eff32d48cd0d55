// The in-game menu, opened and used with the mouse and the keyboard in a running battle: pausing and
// resuming, the speed and zombie rate, the volumes written to the profile's settings, and leaving the
// battle by restart or return.
#include <gtest/gtest.h>

#include "engine/io/ini_file.h"
#include "game/almanac/main_almanac.h"
#include "game/core/sound_manager.h"
#include "game/core/tree_pause_manager.h"
#include "ui/battle_ui_fixture.h"

namespace lk::game::test {

namespace {

using Progress = MainGameManager::E_MainGameProgress;

// The menu is worked in a running battle, and each test follows one of its controls to the state
// behind it. Opening and closing go through the pause manager's Menu factor, which stops and
// resumes the battle's steps. The sliders set the tree's and Global's speed, the difficulty, and
// the sound buses, whose volumes are also read back from the profile's config.ini. Leaving by
// restart or return must undo the speed, the difficulty and the pauses, since these are kept
// outside the battle.
class MenuTest : public BattleUiTest {
  protected:
    void open_in_main_game(std::string_view extra = {}) {
        open(extra);
        run_for(3.0);
        ASSERT_EQ(battle().main_game_progress(), Progress::MAIN_GAME);
    }
    MainGameMenuOptionDialog& menu() const { return ui().menu(); }
    void open_menu() {
        click(ui().menu_button());
        run_for(0.11);
        // Fatal only inside this helper: the calling test goes on to its next line even when the
        // menu did not open.
        ASSERT_TRUE(menu().is_shown());
    }
    // A click on a slider at a share (0..1) of its track.
    void click_slider(const HSlider& slider, double share) {
        const Rect2 r = slider.get_screen_rect();
        // The track is inset by 8 pixels at each end. On a slider 216 wide, a share of 0.3 lands 8
        // + 0.3 * 200 = 68 pixels in, and a share of 1 lands 8 before the right edge.
        click({r.position.x + 8.0 + share * (r.size.x - 16.0), r.center().y});
    }
    IniFile settings_file() const {
        IniFile ini;
        // EXPECT and not ASSERT, as a fatal check can't be used in a function that returns a
        // value.
        EXPECT_TRUE(ini.load(path("data") / "anna" / "config.ini").ok());
        return ini;
    }
    // Asks for the Menu factor alone; tree.paused() may also be true for another reason.
    bool menu_paused() const {
        return TreePauseManager::singleton()->is_pause_factor_set(TreePauseManager::E_PauseFactor::Menu);
    }
};

TEST_F(MenuTest, TheMenuButtonPausesTheBattleWhichResumesOnTheStepItStoppedAt) {
    open_in_main_game();
    click(ui().menu_button());
    run_for(0.05);
    // The pause comes with the dialog and not with the click: not yet at 0.05 seconds, but there
    // at 0.11.
    EXPECT_FALSE(tree.paused());
    run_for(0.06);
    ASSERT_TRUE(tree.paused());
    EXPECT_TRUE(menu().is_shown());
    EXPECT_TRUE(menu_paused());
    // This counter stands still while paused, so two seconds of running leave it unchanged.
    const uint64_t stopped_at = tree.game_physics_frames();
    run_for(2.0);
    EXPECT_EQ(tree.game_physics_frames(), stopped_at);
    click(menu().button("Return"));
    // Exactly the tenth of a second and no more: extra time could run battle steps after the
    // resume and break the equality below.
    run_for(0.1);
    EXPECT_FALSE(tree.paused());
    EXPECT_FALSE(menu().is_shown());
    EXPECT_EQ(tree.game_physics_frames(), stopped_at);
    // One step by hand shows that the count goes on from where it stopped, with none skipped or
    // made up.
    driver.step_physics();
    EXPECT_EQ(tree.game_physics_frames(), stopped_at + 1);
    // Two of each sound over one opening and one closing.
    EXPECT_EQ(count_played("pause"), 2u);
    EXPECT_EQ(count_played("gravebutton"), 2u);
}

TEST_F(MenuTest, EscapeOpensAndClosesTheMenu) {
    open_in_main_game();
    // The first Escape is taken with no dialog open, so here the battle itself answers it by
    // opening the menu.
    EXPECT_TRUE(key(SDLK_ESCAPE));
    run_for(0.11);
    EXPECT_TRUE(menu().is_shown());
    EXPECT_TRUE(tree.paused());
    EXPECT_TRUE(key(SDLK_ESCAPE));
    run_for(0.11);
    EXPECT_FALSE(menu().is_shown());
    EXPECT_FALSE(tree.paused());
}

TEST_F(MenuTest, ClosingClearsOnlyTheMenusReason) {
    open_in_main_game();
    open_menu();
    // A second reason is added while the menu holds its own. Return removes only Menu, and the
    // tree stays paused as long as one factor remains.
    TreePauseManager::singleton()->start_tree_pause(TreePauseManager::E_PauseFactor::GameOver);
    click(menu().button("Return"));
    run_for(0.11);
    EXPECT_FALSE(menu().is_shown());
    EXPECT_TRUE(tree.paused());
}

TEST_F(MenuTest, VolumesAreWrittenToTheProfilesSettingsAtOnce) {
    open_in_main_game();
    open_menu();
    struct Case {
        const char* row;
        // The name in the file's audio section, which differs from the row's name in the menu:
        // Music is kept as bgm, SoundEffect as sfx.
        const char* key;
        SoundManager::Bus bus;
        double share;
    };
    const Case cases[] = {
        {"Music", "bgm", SoundManager::Bus::BGM, 0.3},
        {"SoundEffect", "sfx", SoundManager::Bus::SFX, 0.8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        click_slider(menu().slider(c.row), c.share);
        EXPECT_NEAR(SoundManager::singleton()->get_volum(c.bus), c.share, 0.026);
        EXPECT_NEAR(settings_file().get_value("audio", c.key).to_real(), c.share, 0.026);
    }
}

TEST_F(MenuTest, SpeedAndZombieRateFollowTheirSlidersAndTheirLabels) {
    open_in_main_game();
    open_menu();
    EXPECT_EQ(menu().time_scale_label().text(), "倍速 1.0 倍");
    // The far end of the track is the top speed, 3.0; it must reach both the tree and Global,
    // which each hold a copy.
    click_slider(menu().slider("TimeScale"), 1.0);
    EXPECT_EQ(tree.time_scale(), 3.0);
    EXPECT_EQ(Global::singleton()->time_scale(), 3.0);
    EXPECT_EQ(menu().time_scale_label().text(), "倍速 3.0 倍");
    HSlider& rate = menu().slider("Difficulty");
    // The arrow keys go to the focused slider, so the focus has to be set first.
    rate.grab_focus();
    for (int i = 0; i < 3; ++i)
        key(SDLK_RIGHT);
    EXPECT_EQ(rate.value(), 2.5);
    // The slider can stand between whole numbers, but the difficulty and its label take the whole
    // part: 2.5 gives 2. The speed's label keeps its decimal.
    EXPECT_EQ(Global::singleton()->difficulty(), 2);
    EXPECT_EQ(menu().difficulty_label().text(), "2倍出怪");
    EXPECT_EQ(MainGameMenuOptionDialog::time_scale_text(2.5), "倍速 2.5 倍");
}

TEST_F(MenuTest, AFastZombieLevelHidesTheSpeedRow) {
    // Opened directly, without the three seconds: the row must be hidden and the speed set by the
    // end of the first frame.
    open(R"("is_fast_zombie": true)");
    EXPECT_FALSE(menu().time_scale_row().visible());
    EXPECT_EQ(tree.time_scale(), 2.0);
}

TEST_F(MenuTest, RestartAndReturnPutTheSpeedBackAndClearEveryPause) {
    struct Case {
        const char* button;
        bool same_level;  // the battle scene again, else the start menu
        bool round_save_kept;
    };
    const Case cases[] = {
        {"Restart", true, false},
        {"MainMenu", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        open_in_main_game(R"("game_round": 2)");
        battle().save_game_main_game();
        // Taken by value while the battle still exists, because the file is checked after the
        // battle has gone.
        const std::optional<std::filesystem::path> save = battle().game_para->get_save_game_path();
        ASSERT_TRUE(save && std::filesystem::exists(*save));
        // Used only to compare addresses later, never to reach the old battle, which the scene
        // change removes.
        const MainGameManager* before = &battle();
        open_menu();
        click_slider(menu().slider("TimeScale"), 1.0);
        Global::singleton()->set_difficulty(3);
        // Speed, difficulty and a second pause factor are all moved off their defaults first, so
        // each check below has something to see put back.
        TreePauseManager::singleton()->start_tree_pause(TreePauseManager::E_PauseFactor::GameOver);
        click(menu().button(c.button));
        driver.frame(SceneTree::kPhysicsStep);
        EXPECT_FALSE(tree.paused());
        EXPECT_EQ(tree.time_scale(), 1.0);
        EXPECT_EQ(Global::singleton()->time_scale(), 1.0);
        EXPECT_EQ(Global::singleton()->difficulty(), 1);
        EXPECT_EQ(std::filesystem::exists(*save), c.round_save_kept);
        // Not battle(), which dereferences its result: after MainMenu there is no battle and this
        // pointer is null.
        const MainGameManager* after = Global::singleton()->main_game_as<MainGameManager>();
        EXPECT_EQ(after != nullptr, c.same_level);
        EXPECT_NE(after, before);
        const std::string* start_menu =
            Global::singleton()->main_scene_registry().get_main_scene(MainScenes::StartMenu);
        // The start menu must be the current scene exactly when the same level was not opened
        // again.
        EXPECT_EQ(std::string(tree.current_scene_path()) == *start_menu, !c.same_level);
        // MainMenu leaves the save behind, so it is cleared here; after Restart it is already
        // gone, which remove() accepts.
        std::filesystem::remove(*save);
    }
}

// The almanac opens over the paused battle and works there; Escape closes it and leaves the menu open.
TEST_F(MenuTest, TheAlmanacOpensOverThePausedBattleAndEscapeClosesIt) {
    open_in_main_game();
    open_menu();
    click(menu().button("Encyclopedia"));
    run_for(0.11);
    auto* almanac = ui().get_node_as<MainAlmanac>("CanvasLayerAlmanac/MainAlmanac");
    ASSERT_NE(almanac, nullptr);
    EXPECT_TRUE(tree.paused()) << "the battle stays paused";
    // Clicking this button while the tree is paused shows that the almanac handles input and time
    // on its own side of the pause.
    click(*almanac->start_page().get_node_as<Control>("ZombieButton"));
    run_for(0.11);
    EXPECT_TRUE(almanac->zombie_page().visible()) << "its buttons work while paused";
    // Escape frees the almanac, so only a weak reference can be asked about it afterwards.
    const WeakRef<MainAlmanac> open_almanac = almanac;
    key(SDLK_ESCAPE);
    run_for(0.11);
    EXPECT_FALSE(open_almanac.is_alive());
    EXPECT_TRUE(menu().is_shown());
}

}  // namespace

}  // namespace lk::game::test
