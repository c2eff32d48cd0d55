// Screenshots of the battle's interface, rendered with the software renderer into the build folder
// (ui_screenshots/): the bar half way with a flag raised, the in-game menu open, the console open. Each
// is checked for the piece it shows (the menu's and console's wooden sliders and check boxes too).
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/canvas.h"
#include "engine/render/software_renderer.h"
#include "game/core/scene_registry.h"
#include "game/ui/trophy.h"
#include "game/ui/ui_look.h"
#include "ui/battle_ui_fixture.h"

namespace lk::game::test {

namespace {

class ScreenshotTest : public BattleUiTest {
  protected:
    void SetUp() override {
        BattleUiTest::SetUp();
        open();
        run_for(3.0);
        WaveProgressDisplay& display = *battle().wave_progress_display();
        display.init_flag_from_wave(20);
        display.set_bar_visible(true);
        display.set_progress(wave_progress_at(9, 20), 0);
        run_for(6.0);
    }
    // Renders the screen into ui_screenshots/<name>.png.
    SoftwareRenderer shoot(const std::string& name) {
        SoftwareRenderer screen(800, 600);
        Canvas canvas;
        canvas.draw(tree, screen);
        std::filesystem::create_directories("ui_screenshots");
        EXPECT_TRUE(screen.save_png("ui_screenshots/" + name + ".png").ok());
        return screen;
    }
    // A point of a check box's picture (drawn 24 units square as an 18 pixel box) on the screen.
    static Vector2 in_box(const CheckBox& box, Vector2 at) {
        const Rect2 r = box.get_screen_rect();
        return {r.position.x + at.x * 0.75, r.position.y + std::floor((r.size.y - 18.0) / 2.0) + at.y * 0.75};
    }
    static Color pixel(const SoftwareRenderer& screen, Vector2 at) {
        return screen.pixel(int(at.x), int(at.y));
    }
    static bool near(Color a, Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.2f;
    }
};

TEST_F(ScreenshotTest, TheBarHalfWayWithItsFirstFlagRaised) {
    const FlagProgressBar& bar = ui().flag_progress_bar();
    ASSERT_NEAR(bar.chase_value(), wave_progress_at(9, 20), 1e-9);
    const SoftwareRenderer screen = shoot("battle_wave_bar");
    const Rect2 flag = bar.flag_arr()[0]->flag().get_screen_rect();
    EXPECT_LT(flag.position.y, bar.get_screen_rect().position.y - 10.0);
    const Vector2 cloth = flag.center();
    EXPECT_TRUE(near(screen.pixel(int(cloth.x), int(cloth.y)), {0.75f, 0.22f, 0.17f, 1.0f}));
    const Vector2 filled = bar.get_screen_rect().position + Vector2{150.0, 11.0};
    EXPECT_GT(screen.pixel(int(filled.x), int(filled.y)).g, 0.5f);
}

TEST_F(ScreenshotTest, TheMenuOpen) {
    click(ui().menu_button());
    run_for(0.11);
    ASSERT_TRUE(ui().menu().is_shown());
    const SoftwareRenderer screen = shoot("battle_menu");
    const Vector2 paper = ui().menu().panel().get_screen_rect().position + Vector2{40.0, 100.0};
    const Color seen = screen.pixel(int(paper.x), int(paper.y));
    // The paper's upper left, lit: near its light stop, well off the shaded lower right.
    EXPECT_TRUE(near(seen, {0.96f, 0.92f, 0.81f, 1.0f})) << seen.r << " " << seen.g << " " << seen.b;
    // The sliders and the check box are dressed in wood: a green fill, a wooden grabber, a paper box.
    const HSlider& music = ui().menu().slider("Music");
    const Rect2 bar = music.get_screen_rect();
    const double grab = bar.position.x + (bar.size.x - 16.0) * music.ratio();
    EXPECT_TRUE(near(pixel(screen, bar.position + Vector2{20.0, 10.0}), UiLook::kGreen));
    EXPECT_TRUE(near(pixel(screen, {grab + 5.0, bar.center().y}), {0.64f, 0.42f, 0.21f, 1.0f}));
    EXPECT_TRUE(near(pixel(screen, in_box(ui().menu().full_screen(), {12.0, 12.0})), UiLook::kPaper));
}

TEST_F(ScreenshotTest, TheConsoleOpen) {
    click(ui().menu_button());
    run_for(0.11);
    click(ui().menu().button("Console"));
    click(ui().console().check_box(5));
    move(ui().console().check_box(10).get_screen_rect().center());
    ASSERT_TRUE(ui().console().is_shown());
    ASSERT_TRUE(ui().console().tooltip().is_visible_in_tree());
    const SoftwareRenderer screen = shoot("battle_console");
    // A green tick in the checked box, bare paper in an unchecked one, greyed paper in a disabled one.
    EXPECT_TRUE(near(pixel(screen, in_box(ui().console().check_box(5), {14.5, 11.5})), UiLook::kGreen));
    EXPECT_TRUE(near(pixel(screen, in_box(ui().console().check_box(1), {12.0, 12.0})), UiLook::kPaper));
    EXPECT_TRUE(
        near(pixel(screen, in_box(ui().console().check_box(10), {12.0, 12.0})), {0.81f, 0.78f, 0.7f, 1.0f}));
}

TEST_F(ScreenshotTest, TheFinalWaveBannerAndTheGameOverDialog) {
    battle().run(battle().wave_progress_display()->zombie_approach(true));
    run_for(4.0);
    ASSERT_TRUE(ui().ui_remind_word().final_wave().visible());
    shoot("battle_final_wave");
    ui().ui_remind_word().zombie_won_word_appear();
    run_for(1.0);
    shoot("battle_zombies_won");
    run_for(4.0);
    ASSERT_TRUE(ui().game_over_dialog().is_shown());
    shoot("battle_game_over");
}

TEST_F(ScreenshotTest, TheTrophyTaken) {
    std::unique_ptr<Node> made = SceneLibrary::singleton().instance(SceneRegistry::TROPHY.path());
    auto* trophy = static_cast<Trophy*>(battle().add_child(std::move(made)));
    trophy->set_global_position({500.0, 350.0});
    run_for(0.5);
    shoot("battle_trophy");
    click(trophy->trophy_button().get_screen_rect().center());
    run_for(2.5);
    shoot("battle_trophy_taken");
}

}  // namespace

}  // namespace lk::game::test
