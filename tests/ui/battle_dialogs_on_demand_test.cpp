// The battle's hidden dialogs on a freshly opened level, where none of them is built yet: each is reached
// the way a player reaches it (the menu button, the menu's buttons, a lost battle) and works at once, with
// its sounds, standing where it always stood: a later one draws over an earlier one and takes the mouse.
#include <gtest/gtest.h>

#include "game/battle_seams/zombie_row.h"
#include "game/character/zombie/zombie_000_base.h"
#include "game/core/config_service.h"
#include "game/core/sound_manager.h"
#include "game/manager/zombie_manager.h"
#include "game/ui/canvas_layer_console.h"
#include "game/ui/game_over_dialog.h"
#include "support/scene_absent.h"
#include "ui/battle_ui_fixture.h"

namespace lk::game::test {
namespace {

using Progress = MainGameManager::E_MainGameProgress;

// No mowers, so a zombie in the house loses the battle.
constexpr std::string_view kNoMowers = R"("is_lawn_mover": false)";
// Longer than the loss takes from the zombie's arrival to the zombies-won words.
constexpr double kWordsAtTheLatestSeconds = 10.0;

class DialogsOnDemandTest : public BattleUiTest {
  protected:
    void open_in_main_game(std::string_view extra = {}) {
        open(extra);
        run_for(3.0);
        ASSERT_EQ(battle().main_game_progress(), Progress::MAIN_GAME);
    }
    bool built(std::string_view name) const { return ui().find_child(name, false) != nullptr; }
    // A click at the control's middle on screen, then the time a sound takes to be heard again.
    void click_apart(const Control& control) {
        click(control.get_screen_rect().center());
        run_for((SoundManager::kWindowTicks + 1) * SceneTree::kPhysicsStep);
    }
    void click_menu_button() {
        click_apart(ui().menu_button());
        run_for(MainGameMenuOptionDialog::kDelaySeconds);
    }
    // A common zombie put inside the house of lane 2, which it reaches at the next step.
    void lose_until_the_words() {
        zombie_in_house();
        for (double waited = 0.0; waited < kWordsAtTheLatestSeconds; waited += 0.05) {
            if (ui().ui_remind_word().zombies_won().visible())
                return;
            run_for(0.05);
        }
        FAIL() << "no zombies-won words";
    }
    void zombie_in_house() {
        auto* zombies = dynamic_cast<ZombieManager*>(battle().sub_manager("ZombieManager"));
        ASSERT_NE(zombies, nullptr);
        ZombieRow* row = zombies->zombie_row(2);
        ASSERT_NE(row, nullptr);
        const Vector2 world_in_house{-110.0, row->zombie_create_position().global_position().y};
        ASSERT_NE(
            zombies->create_norm_zombie(ZombieType::Z001Norm, row,
                                        {{Zombie000Base::E_ZInitAttr::Lane, Variant(2)}}, world_in_house),
            nullptr);
    }
};

TEST_F(DialogsOnDemandTest, TheMenuAndItsConsoleWorkFromTheirFirstClick) {
    open_in_main_game();
    ASSERT_FALSE(built("CanvasLayerConsole"));
    ASSERT_EQ(ui().menu().panel().find_child("Return", false), nullptr) << "the menu's rows wait for it";
    click_menu_button();
    MainGameMenuOptionDialog& menu = ui().menu();
    ASSERT_TRUE(menu.is_shown());
    EXPECT_TRUE(tree.paused());
    EXPECT_EQ(menu.slider("Music").value(), SoundManager::singleton()->get_volum(SoundManager::Bus::BGM));
    EXPECT_EQ(menu.time_scale_label().text(), "倍速 1.0 倍");

    click_apart(menu.button("Console"));
    CanvasLayerConsole& console = ui().console();
    ASSERT_TRUE(console.is_shown());
    ConfigService& settings = *Global::singleton()->config_service();
    const bool collected = settings.get(ConfigService::Switch::auto_collect_sun);
    click_apart(console.check_box(1));
    EXPECT_NE(settings.get(ConfigService::Switch::auto_collect_sun), collected)
        << "the console draws over the menu and takes the click";
    click_apart(console.close_button());
    EXPECT_FALSE(console.is_shown());
    EXPECT_TRUE(menu.is_shown());

    click_apart(menu.button("Return"));
    run_for(MainGameMenuOptionDialog::kDelaySeconds + 0.01);
    EXPECT_FALSE(menu.is_shown());
    EXPECT_FALSE(tree.paused());
    EXPECT_EQ(count_played("pause"), 2u);
    EXPECT_EQ(count_played("gravebutton"), 4u) << "the menu button, Console, the console's close, Return";
    EXPECT_EQ(count_played("buttonclick"), 2u) << "the console's box and Return";
}

TEST_F(DialogsOnDemandTest, EscapeOpensTheMenuOfAFreshLevel) {
    open_in_main_game();
    EXPECT_TRUE(key(SDLK_ESCAPE));
    run_for(MainGameMenuOptionDialog::kDelaySeconds + 0.01);
    ASSERT_TRUE(ui().menu().is_shown());
    const MainGameManager* first = &battle();
    click(ui().menu().button("Restart").get_screen_rect().center());
    driver.frame(SceneTree::kPhysicsStep);
    EXPECT_NE(&battle(), first) << "the level opened again";
    EXPECT_FALSE(tree.paused());
}

// Without an almanac screen the menu's almanac button says it is still to come; its dialog closes back to
// the menu.
TEST_F(DialogsOnDemandTest, TheComingSoonDialogOpensOverTheMenuOnItsFirstNeed) {
    open_in_main_game();
    const lk::test::SceneAbsent no_almanac(
        *Global::singleton()->main_scene_registry().get_main_scene(MainScenes::Almanac));
    click_menu_button();
    MainGameMenuOptionDialog& menu = ui().menu();
    ASSERT_EQ(menu.find_child("DialogUnrealized", false), nullptr);
    click_apart(menu.button("Encyclopedia"));
    run_for(0.11);
    DialogError& soon = menu.unrealized_dialog();
    ASSERT_TRUE(soon.is_shown());
    EXPECT_EQ(soon.title().text(), "敬请期待");
    EXPECT_FALSE(built("CanvasLayerAlmanac"));
    const size_t before = count_played("gravebutton");
    click_apart(soon.close_button());
    run_for(0.11);
    EXPECT_FALSE(soon.is_shown());
    EXPECT_TRUE(menu.is_shown());
    EXPECT_EQ(count_played("gravebutton"), before + 1) << "its button sounds as the menu's do";
}

TEST_F(DialogsOnDemandTest, ALostBattleShowsItsGameOverDialogWhoseButtonPlaysAgain) {
    open_in_main_game(kNoMowers);
    lose_until_the_words();
    ASSERT_TRUE(ui().ui_remind_word().zombies_won().visible());
    run_for(GameOverDialog::kAfterWordsSeconds - 0.1);
    ASSERT_TRUE(built("Dialog")) << "made as the words appear";
    EXPECT_FALSE(ui().game_over_dialog().is_shown());
    run_for(0.2);
    ASSERT_TRUE(ui().game_over_dialog().is_shown());
    const MainGameManager* lost = &battle();
    click(ui().game_over_dialog().close_button().get_screen_rect().center());
    driver.frame(SceneTree::kPhysicsStep);
    EXPECT_NE(&battle(), lost);
    EXPECT_FALSE(tree.paused());
}

// The menu opened while the zombies-won words are up stays above the game-over dialog that comes after.
TEST_F(DialogsOnDemandTest, TheMenuOpenedAfterALossStaysOverTheGameOverDialog) {
    open_in_main_game(kNoMowers);
    lose_until_the_words();
    click_menu_button();
    ASSERT_TRUE(ui().menu().is_shown());
    run_for(GameOverDialog::kAfterWordsSeconds);
    ASSERT_TRUE(ui().game_over_dialog().is_shown());
    click_apart(ui().menu().button("Return"));
    run_for(MainGameMenuOptionDialog::kDelaySeconds + 0.01);
    EXPECT_FALSE(ui().menu().is_shown()) << "the menu took the click";
    EXPECT_TRUE(ui().game_over_dialog().is_shown());
}

}  // namespace
}  // namespace lk::game::test
