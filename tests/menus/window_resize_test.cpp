// The start menu in a real window (SDL's dummy video driver) while the player resizes it and toggles
// full screen: every size draws its text at a new scale, so fonts are opened at many sizes at once.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <memory>

#include "engine/platform/display_state.h"
#include "engine/platform/window.h"
#include "engine/render/font.h"
#include "tests/menus/menus_fixture.h"

namespace lk::game::test {
namespace {

class WindowResizeTest : public MenusTest {
  protected:
    void SetUp() override {
        MenusTest::SetUp();
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        DisplayState::singleton().set_fullscreen(false);
        window = Window::open("lawnkeeper");
        ASSERT_NE(window, nullptr);
        make_profiles({"anna"});
        open(MainScenes::StartMenu);
    }
    void TearDown() override {
        window.reset();
        DisplayState::singleton().set_fullscreen(false);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        unsetenv("SDL_VIDEODRIVER");
        MenusTest::TearDown();
    }

    // One frame of the program's window loop.
    void frame() {
        window->pump_events(tree);
        gui.refresh_hover();
        driver.frame(1.0 / 60.0);
        window->draw(tree);
    }
    void press_f11() {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = SDLK_F11;
        e.key.keysym.scancode = SDL_SCANCODE_F11;
        e.key.state = SDL_PRESSED;
        SDL_PushEvent(&e);
        e.type = SDL_KEYUP;
        e.key.state = SDL_RELEASED;
        SDL_PushEvent(&e);
    }

    std::unique_ptr<Window> window;
};

TEST_F(WindowResizeTest, ThirtySizesAndFullScreenKeepDrawingTheStartMenu) {
    for (int i = 0; i < 30; ++i) {
        SCOPED_TRACE(i);
        // The window manager's resize, as dragging the window's corner gives it.
        const int w = 400 + 47 * i, h = 300 + 29 * i;
        SDL_SetWindowSize(window->sdl_window(), w, h);
        frame();
        int got_w = 0, got_h = 0;
        SDL_GetWindowSize(window->sdl_window(), &got_w, &got_h);
        EXPECT_EQ(got_w, w);
        EXPECT_EQ(got_h, h);
        if (i % 10 == 9) {
            press_f11();
            frame();
            EXPECT_TRUE(window->fullscreen());
            press_f11();
            frame();
            EXPECT_FALSE(window->fullscreen());
        }
    }
    EXPECT_FALSE(tree.quit_requested());
    EXPECT_NE(tree.current_scene(), nullptr);
    EXPECT_LE(Font::default_font().cached_faces(), Font::kMaxFaces);
}

}  // namespace
}  // namespace lk::game::test
