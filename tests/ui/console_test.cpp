// The console, opened from the in-game menu and used with the mouse and the keyboard: its switches
// applied at once and kept in the profile's settings, the switches without effect shown as such, the
// early-progress box that asks first, and coins under endless suns.
#include <gtest/gtest.h>

#include "engine/io/file_ops.h"
#include "engine/io/ini_file.h"
#include "engine/platform/display_state.h"
#include "game/core/early_progress_marker.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "ui/battle_ui_fixture.h"

namespace lk::game::test {

namespace {

using S = ConfigService::Switch;

// Every test starts with the console open over the in-game menu of a running battle. A click on a
// numbered check box goes through the console to a ConfigService switch, and for the stored ones
// on to the profile's config.ini, which saved() reads back from disk. The tests look at both ends,
// the live switch and the file. The box numbers are split among the tests by kind: stored,
// run-only or full screen, disabled, and the one that asks first.
class ConsoleTest : public BattleUiTest {
  protected:
    void SetUp() override {
        BattleUiTest::SetUp();
        open();
        run_for(3.0);
        click(ui().menu_button());
        run_for(0.11);
        click(ui().menu().button("Console"));
        // Checked without running time: the console is shown as soon as its button is clicked,
        // while the menu before it needed the wait.
        ASSERT_TRUE(console().is_shown());
    }
    void TearDown() override {
        // The display state is a singleton and would carry full screen from one test into the
        // next. It is reset whether or not the test switched it on.
        DisplayState::singleton().set_fullscreen(false);
        BattleUiTest::TearDown();
    }
    CanvasLayerConsole& console() const { return ui().console(); }
    ConfigService& settings() const { return *Global::singleton()->config_service(); }
    std::filesystem::path settings_path() const { return path("data") / "anna" / "config.ini"; }
    // Loads the file anew on each call, so it sees what is on disk and not what the service holds.
    // A file that can't be loaded gives an empty Variant, the same as a null value to the caller.
    Variant saved(std::string_view key) const {
        IniFile ini;
        if (!ini.load(settings_path()))
            return {};
        return ini.get_value("user_control", key);
    }
};

TEST_F(ConsoleTest, EachStoredSwitchIsAppliedAndSavedAtOnce) {
    struct Case {
        int box;
        S which;
        const char* key;
    };
    const Case cases[] = {
        {1, S::auto_collect_sun, "auto_collect_sun"},
        {2, S::auto_collect_coin, "auto_collect_coin"},
        {3, S::disappear_spare_card_Placeholder, "disappear_spare_card_Placeholder"},
        {5, S::display_plant_HP_label, "display_plant_HP_label"},
        {6, S::display_zombie_HP_label, "display_zombie_HP_label"},
        {7, S::card_slot_top_mouse_focus, "card_slot_top_mouse_focus"},
        {8, S::fog_is_static, "fog_is_static"},
        {9, S::plant_be_shovel_front, "plant_be_shovel_front"},
        {11, S::track_bullet_mouse, "track_bullet_mouse"},
    };
    std::vector<bool> plant_labels;
    // Connected before the clicks. The list must end as exactly one true: the switch starts off,
    // flips once, and none of the other eight boxes sets off this signal.
    settings().signal_change_display_plant_HP_label.connect([&](bool on) { plant_labels.push_back(on); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The test flips whatever value it finds, so it does not depend on the defaults, and the
        // box must agree with the switch before the click.
        const bool before = settings().get(c.which);
        EXPECT_EQ(console().check_box(c.box).button_pressed(), before);
        click(console().check_box(c.box));
        EXPECT_EQ(settings().get(c.which), !before);
        EXPECT_EQ(saved(c.key).to_bool(), !before);
    }
    EXPECT_EQ(plant_labels, std::vector<bool>{true});
}

TEST_F(ConsoleTest, TheRunOnlySwitchesAndFullScreenAreNotWritten) {
    struct Case {
        int box;
        // A function, since the values come from two places: the config service for two boxes and
        // the display state for the third.
        std::function<bool()> value;
    };
    const Case cases[] = {
        {12, [this] { return settings().get(S::endless_suns); }},
        {13, [this] { return settings().get(S::endless_cooling); }},
        {4, [] { return DisplayState::singleton().fullscreen(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        click(console().check_box(c.box));
        // A single click must turn each on, which also requires that each started off.
        EXPECT_TRUE(c.value());
    }
    EXPECT_TRUE(saved("endless_suns").is_null());
    EXPECT_TRUE(saved("endless_cooling").is_null());
}

TEST_F(ConsoleTest, ClosingWritesTheSettingsEvenWithoutAChange) {
    // Opening the console must not have written the file, or its presence after closing would
    // prove nothing.
    ASSERT_FALSE(std::filesystem::exists(settings_path()));
    std::vector<bool> mouse_visible;
    // Subscribed before Escape, as closing is what sends the event; it must come once, with false
    // as its first argument.
    EventBus::singleton()->subscribe(
        events::kChangeIsMouseVisibelOnHammer,
        {tree.root(), "record", [&](const VariantList& a) { mouse_visible.push_back(a[0].to_bool()); }});
    key(SDLK_ESCAPE);
    EXPECT_FALSE(console().is_shown());
    EXPECT_TRUE(std::filesystem::exists(settings_path()));
    EXPECT_EQ(mouse_visible, std::vector<bool>{false});
}

TEST_F(ConsoleTest, LoadingAProfilesSettingsSetsEveryBoxAgain) {
    IniFile ini;
    ini.set_value("user_control", "fog_is_static", true);
    // One value is true and the other false, so a box stuck either way fails one of the checks.
    ini.set_value("user_control", "plant_be_shovel_front", false);
    // The profile's folder may not exist yet, so it is made before the file is saved into it.
    ASSERT_TRUE(make_dirs(settings_path().parent_path()).ok());
    ASSERT_TRUE(ini.save(settings_path()).ok());
    // The console is already open here: its boxes have to follow the load, not just the state at
    // opening.
    settings().load_and_apply_config();
    EXPECT_TRUE(console().check_box(8).button_pressed());
    EXPECT_FALSE(console().check_box(9).button_pressed());
}

TEST_F(ConsoleTest, SwitchesWithoutEffectAreDisabledAndSaySo) {
    for (int box : {10, 15}) {
        SCOPED_TRACE(box);
        CheckBox& check = console().check_box(box);
        EXPECT_TRUE(check.disabled());
        const bool before = check.button_pressed();
        click(check);
        EXPECT_EQ(check.button_pressed(), before);
        // A disabled box ignores the click but must still answer the pointer with a tooltip that
        // has text.
        move(middle(check));
        EXPECT_TRUE(console().tooltip().visible());
        EXPECT_FALSE(console().tooltip_text().text().empty());
        // A point near the screen's corner, off the box, to end the hover.
        move({5.0, 5.0});
        EXPECT_FALSE(console().tooltip().visible());
    }
    EXPECT_FALSE(settings().get(S::open_all_level));
}

TEST_F(ConsoleTest, EarlyProgressAsksBeforeWritingItsMarker) {
    CheckBox& box = console().check_box(14);
    click(box);
    EXPECT_TRUE(console().marker_confirm().is_shown());
    // The click alone writes nothing; the marker waits for the answer.
    EXPECT_FALSE(EarlyProgressMarker::exists());
    click(console().marker_confirm().cancel_button());
    run_for(0.11);
    // Cancelling takes the tick back as well, so the box does not claim something that was not
    // done.
    EXPECT_FALSE(box.button_pressed());
    EXPECT_FALSE(EarlyProgressMarker::exists());
    EXPECT_FALSE(settings().get(S::success));

    // The second round opens the question from the keyboard and confirms it.
    box.grab_focus();
    key(SDLK_SPACE);
    ASSERT_TRUE(console().marker_confirm().is_shown());
    click(console().marker_confirm().confirm_button());
    run_for(0.11);
    EXPECT_TRUE(EarlyProgressMarker::exists());
    EXPECT_TRUE(settings().get(S::success));
    // The box outlives the answer for a moment: still visible 0.11 seconds after the click, gone
    // by 0.11 + 0.21 = 0.32.
    EXPECT_TRUE(box.visible());
    run_for(0.21);
    EXPECT_FALSE(box.visible());

    // A new battle builds a new interface, so the console is fetched again; with the marker
    // present the box is hidden from the start.
    open();
    EXPECT_FALSE(ui().console().check_box(14).visible());
}

TEST_F(ConsoleTest, EndlessSunsNeverLeaveCoinsBelowZero) {
    click(console().check_box(12));
    ASSERT_TRUE(settings().get(S::endless_suns));
    GlobalGameState& state = Global::singleton()->global_game_state();
    state.set_coin_value(30);
    // A balance of 30 less 500 asks for -470, which must be held at 0 even with endless suns on.
    state.set_coin_value(state.coin_value() - 500);
    EXPECT_EQ(state.coin_value(), 0);
    // The file is read straight after, so the save has to be complete when this returns.
    ASSERT_TRUE(Global::singleton()->save_service()->save_now());
    const Result<std::string> file = read_file(path("data") / "anna" / "GlobalSaveGame.json");
    ASSERT_TRUE(file.ok());
    EXPECT_NE(file->find("\"coin_value\": 0"), std::string::npos) << *file;
}

}  // namespace

}  // namespace lk::game::test
