// The start menu: the first screen, its buttons (clicked where a player clicks), what entering it resets,
// the falling petals, the garden flag and the sign.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/io/paths.h"
#include "engine/platform/display_state.h"
#include "game/choose_level/choose_level.h"
#include "game/core/first_scene.h"
#include "game/core/profile_name.h"
#include "game/start_menu/garden_condition_flag.h"
#include "game/start_menu/start_menu_flower_button.h"
#include "game/start_menu/start_menu_option_dialog.h"
#include "game/start_menu/start_menu_root.h"
#include "game/start_menu/wood_sign.h"
#include "game/ui/dialog_error.h"
#include "game/ui/start_menu/user.h"
#include "tests/menus/menus_fixture.h"

namespace lk::game::test {
namespace {

// Clicks through the start menu by node path and checks the screen that follows, the dialog shown,
// or the state the menu shares with the rest of the game: the global speed, the display, the sound
// and the saved profile. SetUp makes the profile anna and opens the menu. Tests of what entering
// the menu does change that state first and then open the menu once more, since the menu takes it
// up on entering. The garden flag's rule is also tested alone, as a function of garden data and a
// given time, without any scene.
class StartMenuTest : public MenusTest {
  protected:
    void SetUp() override {
        MenusTest::SetUp();
        // The profile has to exist before the menu opens: without one the profile panel would open
        // over the buttons that the tests click.
        make_profiles({"anna"});
        open(MainScenes::StartMenu);
    }
    // A wrong path is reported by name. EXPECT is used because the ASSERT macros work only in
    // functions that return void. The tests ask again after each open() instead of keeping a
    // reference across it.
    Control& control(std::string_view path) {
        auto* c = find<Control>(path);
        EXPECT_NE(c, nullptr) << path;
        return *c;
    }
};

TEST_F(StartMenuTest, IsTheScreenTheProgramOpensFirst) {
    // The first path must agree with the registry's entry for the start menu and also be known to
    // the scene library; agreeing on a path that no scene has would not be enough.
    EXPECT_EQ(first_scene_path(), *global().main_scene_registry().get_main_scene(MainScenes::StartMenu));
    EXPECT_TRUE(SceneLibrary::singleton().has(first_scene_path()));
    EXPECT_NE(dynamic_cast<StartMenuRoot*>(tree.current_scene()), nullptr);
}

// Every button of the menu, clicked: the screen it opens, or the dialog it shows.
TEST_F(StartMenuTest, EachButtonOpensItsScreenOrDialog) {
    struct Case {
        std::string_view button;
        MainScenes screen;       // Null: no screen change
        std::string_view shown;  // a node of the start menu that must show instead
    };
    const Case cases[] = {
        {"Menu/Button1", MainScenes::ChooseLevelAdventure, ""},
        {"Menu/Button2", MainScenes::ChooseLevelMiniGame, ""},
        {"Menu/Button3", MainScenes::ChooseLevelPuzzle, ""},
        {"Menu/Button4", MainScenes::ChooseLevelSurvival, ""},
        {"Menu/ChallengeButton", MainScenes::ChooseLevelChallenge, ""},
        {"Menu/CustomButton", MainScenes::ChooseLevelCustom, ""},
        {"Menu/MultiplayerButton", MainScenes::Null, "Dialog"},
        {"ItemButton1", MainScenes::Null, "Dialog"},
        {"ItemButton2", MainScenes::Almanac, ""},
        {"ItemButton3", MainScenes::Store, ""},
        {"OptionButton1", MainScenes::Null, "StartMenuOptionDialog"},
        {"OptionButton2", MainScenes::Null, "Dialog_Help"},
        {"wood_sign/ButtonUpdateUser", MainScenes::Null, "User"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Opened again for each case, because the click before may have left for another screen or
        // put a dialog over the buttons.
        open(MainScenes::StartMenu);
        click(control(c.button));
        settle();
        if (c.screen != MainScenes::Null) {
            EXPECT_EQ(current_path(), *global().main_scene_registry().get_main_scene(c.screen));
            // The level screens share the class ChooseLevel, so the path alone does not prove the
            // mode and game_mode is compared too. Screens of another class, such as the store,
            // give a null cast and skip this.
            if (auto* screen = dynamic_cast<ChooseLevel*>(tree.current_scene())) {
                EXPECT_EQ(screen->game_mode, c.screen);
            }
        } else {
            EXPECT_NE(dynamic_cast<StartMenuRoot*>(tree.current_scene()), nullptr);
            EXPECT_TRUE(control(c.shown).visible());
        }
    }
}

TEST_F(StartMenuTest, TheDialogsOverTheMenu) {
    click(control("ItemButton1"));
    settle();
    EXPECT_GT(screenshot("dialog_not_implemented"), 8u);
    // control() gives a plain Control, so the cast depends on the node named Dialog really being a
    // DialogError; static_cast does not check it.
    click(static_cast<DialogError&>(control("Dialog")).close_button());
    settle();
    EXPECT_FALSE(control("Dialog").visible());
    click(control("OptionButton2"));
    settle();
    EXPECT_GT(screenshot("dialog_help"), 8u);
    key(SDLK_ESCAPE);
    settle();
    EXPECT_FALSE(control("Dialog_Help").visible()) << "Escape closes it";
    click(control("OptionButton1"));
    settle();
    EXPECT_GT(screenshot("options"), 8u);
}

TEST_F(StartMenuTest, QuitButtonEndsTheGame) {
    click(control("OptionButton3"));
    // The click only raises a request on the tree, which is why the test can go on and read it.
    EXPECT_TRUE(tree.quit_requested());
}

TEST_F(StartMenuTest, OptionsSwitchFullScreenAndSaveTheVolumes) {
    // DisplayState is a singleton and may keep a value from elsewhere, so the test starts
    // windowed. Its two clicks then go on and off again and leave it windowed.
    DisplayState::singleton().set_fullscreen(false);
    click(control("OptionButton1"));
    settle();
    auto& options = static_cast<StartMenuOptionDialog&>(control("StartMenuOptionDialog"));
    click(*options.full_screen());
    EXPECT_TRUE(DisplayState::singleton().fullscreen());
    click(*options.full_screen());
    EXPECT_FALSE(DisplayState::singleton().fullscreen());
    options.music_slider()->set_value(0.25);
    EXPECT_NEAR(SoundManager::singleton()->get_volum(SoundManager::Bus::BGM), 0.25, 1e-6);
    // The file is read while the dialog is still open, so moving the slider must save the volume
    // at once and not wait for Return.
    std::ifstream config(*users().user_file("anna", ConfigService::kConfigFileName));
    // Reads the whole file; the empty braces make the end-of-stream iterator.
    const std::string text((std::istreambuf_iterator<char>(config)), {});
    EXPECT_NE(text.find("bgm = 0.25"), std::string::npos) << text;
    click(control("StartMenuOptionDialog/Return"));
    settle();
    EXPECT_FALSE(options.visible());
}

TEST_F(StartMenuTest, EnteringResetsTheSpeedAndReadsTheEarlyProgressMarker) {
    global().set_time_scale(2.0);
    // The stream is a temporary that closes at the end of this statement, so the marker is
    // complete on disk before the menu opens. It lies beside the profile's folder, with the
    // profile's name as its prefix.
    std::ofstream(*data_dir() / ("anna" + std::string(ProfileName::kEarlyLevelsMarker))) << "=\"\"\n";
    open(MainScenes::StartMenu);
    // The speed is held both by the global object and by the tree; resetting just one of them
    // would leave them apart.
    EXPECT_EQ(global().time_scale(), 1.0);
    EXPECT_EQ(tree.time_scale(), 1.0);
    EXPECT_TRUE(global().config_service()->get(ConfigService::Switch::success));
    std::filesystem::remove(*data_dir() / ("anna" + std::string(ProfileName::kEarlyLevelsMarker)));
    // The marker is looked for on each entry, and its absence has to clear the switch again, not
    // just leave it as it was.
    open(MainScenes::StartMenu);
    EXPECT_FALSE(global().config_service()->get(ConfigService::Switch::success));
}

TEST_F(StartMenuTest, LevelChoiceFromTheMenuStartsOnItsFirstPage) {
    auto level = Ref<ResourceLevelData>::make();
    level->set_choose_level(MainScenes::ChooseLevelAdventure, 3, "0031");
    // Set after SetUp has already entered the menu, so it must be dropped by the click or the
    // change of screen. Otherwise the chooser could take up the place of this old level instead of
    // page 0.
    global().game_para = Ref<RefCounted>(level.get());
    click(control("Menu/Button1"));
    settle();
    EXPECT_FALSE(global().game_para);
    EXPECT_EQ(dynamic_cast<ChooseLevel*>(tree.current_scene())->curr_page, 0);
}

TEST_F(StartMenuTest, AFlowerDropsOnePetalAtATimeAndComesBack) {
    auto& flower = static_cast<StartMenuFlowerButton&>(control("Flower1"));
    // The point is worked out before the first click because the flower hides while its petal
    // falls; the second click has to land on the same spot.
    const Vector2 at = middle(flower);
    click(at);
    ASSERT_TRUE(flower.is_falling);
    Sprite2D* petal = flower.petal_sprite();
    ASSERT_NE(petal, nullptr);
    EXPECT_FALSE(flower.visible());
    click(at);
    EXPECT_EQ(flower.petal_sprite(), petal) << "a second click starts no second petal";
    const Vector2 start = petal->position();
    driver.advance(2.5);
    EXPECT_GT(petal->position().y, start.y) << "the petal falls";
    EXPECT_LT(petal->modulate().a, 0.6f) << "and fades";
    // Makes 5.1 s in all, by when the fall must be over. The old petal pointer is not used after
    // this, since the flower has given up its sprite.
    driver.advance(2.6);
    EXPECT_FALSE(flower.is_falling);
    EXPECT_TRUE(flower.visible());
    EXPECT_EQ(flower.petal_sprite(), nullptr);
}

TEST_F(StartMenuTest, TheSignShowsTheCurrentProfileAndFollowsRenames) {
    auto& sign = static_cast<WoodSign&>(control("wood_sign"));
    EXPECT_NE(sign.label()->text().find("anna"), std::string::npos);
    // Renames through the service, not the panel, and an empty string means success. The sign must
    // follow without the menu being opened again.
    ASSERT_EQ(users().rename_user("anna", "安娜"), "");
    EXPECT_NE(sign.label()->text().find("安娜"), std::string::npos);
}

TEST(GardenFlagTest, SproutWaterOrNothing) {
    // A fixed time keeps the cases independent of the clock and lets them test the exact second.
    const LocalDateTime now{2026, 12, 31, 9, 30, 15};
    // Builds a garden whose one plant sits in cell 1 on page 1 of background kind 2, behind an
    // empty cell 0. The search must therefore pass an empty cell and look beyond the first page.
    auto garden = [](Variant next_update_time) {
        VariantMap plant{{"curr_plant_type", 1}};
        // A null argument leaves the key out altogether, which is a different case from an empty
        // string.
        if (!next_update_time.is_null())
            plant["next_update_time"] = next_update_time;
        return VariantMap{
            {"num_bg_page_0", 1},
            {"num_bg_page_1", 1},
            {"num_bg_page_2", 2},
            {"第2类背景",
             VariantMap{{"第1页", VariantMap{{"第0个植物格子", VariantMap{}}, {"第1个植物格子", plant}}}}}};
    };
    struct Case {
        std::string_view what;
        VariantMap garden;
        bool needs_care;
    };
    // The limit counts as due: with now at 09:30:15 a plant due at :15 needs care and one due at
    // :16 does not. A missing, empty or unreadable time counts as due as well.
    const Case cases[] = {
        {"no plant at all", GlobalGameState::DEFAULT_GARDEN_DATA(), false},
        {"due this very second", garden("2026-12-31 09:30:15"), true},
        {"due a second later", garden("2026-12-31 09:30:16"), false},
        {"due last year", garden("2025-01-31 08:05:09"), true},
        {"no time kept", garden(Variant()), true},
        {"empty time: due at once", garden(""), true},
        {"a time that is no time", garden("soon"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lk::test::LogCapture log;
        EXPECT_EQ(GardenConditionFlag::some_plant_needs_care(c.garden, now), c.needs_care);
    }
    VariantMap beyond_pages = garden("2025-01-31 08:05:09");
    // A count of 1 covers page 0 alone, so the overdue plant on page 1 must be passed over even
    // though its data is still there.
    beyond_pages["num_bg_page_2"] = 1;
    EXPECT_FALSE(GardenConditionFlag::some_plant_needs_care(beyond_pages, now)) << "page 1 is not owned";
}

TEST_F(StartMenuTest, TheFlagShowsTheSproutWhilePlantsWait) {
    struct Case {
        int64_t waiting;
        VariantMap garden;
        bool shown, sprout, water;
    };
    // The plant keeps no next update time, so it counts as needing care. Its one entry only makes
    // the cell not empty.
    const VariantMap due{
        {"num_bg_page_0", 1},
        {"第0类背景", VariantMap{{"第0页", VariantMap{{"第0个植物格子", VariantMap{{"x", 1}}}}}}}};
    // A waiting sprout goes before water: with 3 waiting and a plant due only the sprout shows,
    // and with 0 waiting the same garden shows the water.
    const Case cases[] = {{3, due, true, true, false},
                          {0, due, true, false, true},
                          {0, GlobalGameState::DEFAULT_GARDEN_DATA(), false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.waiting);
        global().global_game_state().curr_num_new_garden_plant = c.waiting;
        global().global_game_state().garden_data = c.garden;
        open(MainScenes::StartMenu);
        auto& flag = control("GardenConditionFlag");
        EXPECT_EQ(flag.visible(), c.shown);
        EXPECT_EQ(control("GardenConditionFlag/Sprout").visible(), c.sprout);
        EXPECT_EQ(control("GardenConditionFlag/Water").visible(), c.water);
    }
}

TEST_F(StartMenuTest, ButtonsGetTheMenuSounds) {
    // Gives the file names, without extension, of the sounds started since the index, so sounds
    // from before the click are not counted.
    auto after = [&](size_t from) {
        std::vector<std::string> stems;
        for (size_t i = from; i < null->starts().size(); ++i)
            stems.push_back(null->starts()[i].path.stem().string());
        return stems;
    };
    const size_t before_grave = null->starts().size();
    click(control("Menu/Button3"));
    const std::vector<std::string> grave = after(before_grave);
    open(MainScenes::StartMenu);
    // Taken after the menu is open again, to keep whatever sounds that started out of the tap
    // check.
    const size_t before_tap = null->starts().size();
    click(control("OptionButton2"));
    const std::vector<std::string> tap = after(before_tap);
    EXPECT_NE(std::ranges::find(grave, "gravebutton"), grave.end()) << "a button of the gravestone";
    EXPECT_EQ(std::ranges::find(grave, "tap"), grave.end());
    EXPECT_NE(std::ranges::find(tap, "tap"), tap.end()) << "any other button";
    EXPECT_EQ(std::ranges::find(tap, "gravebutton"), tap.end());
}

TEST_F(StartMenuTest, PlaysItsMusic) {
    EXPECT_EQ(SoundManager::singleton()->bgm_play().stream()->path().stem(), "start_menu");
}

}  // namespace
}  // namespace lk::game::test
