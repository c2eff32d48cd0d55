#pragma once
// The game's services on a temporary data folder with the menus registered, a GUI on the tree and a
// player's mouse and keyboard at screen points, for the start menu, profile and level-choice tests.
#include <SDL2/SDL_keyboard.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/render/canvas.h"
#include "engine/render/software_renderer.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/control.h"
#include "engine/ui/gui.h"
#include "game/core/global.h"
#include "game/register_scenes.h"
#include "support/services_fixture.h"

namespace lk::game::test {

class MenusTest : public lk::test::ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        boot();
        register_scenes(SceneLibrary::singleton());
        log.clear();
    }

    Global& global() { return *Global::singleton(); }
    UserManager& users() { return *global().user_manager(); }

    // Profiles made through the service (the screens under test come after), the first one current.
    void make_profiles(const std::vector<std::string>& names, bool first_current = true) {
        for (const std::string& name : names)
            ASSERT_EQ(users().add_user(name), "");
        if (first_current && !names.empty()) {
            users().set_current_user(names.front());
            global().reload_session_for_current_user();
        }
    }

    // Changes to a screen and runs a frame so it is in place.
    Node* open(MainScenes screen) { return open(*global().main_scene_registry().get_main_scene(screen)); }
    Node* open(const std::string& path) {
        tree.change_scene(path);
        run_frames(1);
        return tree.current_scene();
    }
    std::string_view current_path() const { return tree.current_scene_path(); }
    template <class T>
    T* find(std::string_view path) const {
        return tree.current_scene() ? tree.current_scene()->get_node_as<T>(path) : nullptr;
    }

    static Vector2 middle(const Control& control) { return control.get_screen_rect().center(); }
    void click(Vector2 at) {
        InputEventMouseMotion motion;
        motion.position = at;
        tree.push_input(motion);
        InputEventMouseButton down(MouseButton::Left, true, at);
        down.button_mask = mouse_button_bit(MouseButton::Left);
        tree.push_input(down);
        InputEventMouseButton up(MouseButton::Left, false, at);
        tree.push_input(up);
    }
    void click(const Control& control) { click(middle(control)); }
    void wheel_down(Vector2 at) {
        InputEventMouseButton e(MouseButton::WheelDown, true, at);
        tree.push_input(e);
    }
    void key(SDL_Keycode code) {
        InputEventKey down(code, SDL_GetScancodeFromKey(code), true);
        tree.push_input(down);
        InputEventKey up(code, SDL_GetScancodeFromKey(code), false);
        tree.push_input(up);
    }
    void type(std::string text) {
        InputEventText e(std::move(text));
        tree.push_input(e);
    }
    // Lets the menus' 0.1 s waits and the scene changes run out.
    void settle() { driver.advance(0.25); }

    // Renders the screen to the build folder's menus-screenshots/<name>.png; the number of colours seen.
    size_t screenshot(const std::string& name) {
        SoftwareRenderer out(800, 600);
        Canvas canvas;
        canvas.draw(tree, out);
        std::filesystem::create_directories("menus-screenshots");
        EXPECT_TRUE(out.save_png("menus-screenshots/" + name + ".png"));
        std::vector<uint32_t> colours;
        for (int y = 5; y < 600; y += 25)
            for (int x = 5; x < 800; x += 25)
                colours.push_back(out.argb(x, y));
        std::sort(colours.begin(), colours.end());
        return size_t(std::unique(colours.begin(), colours.end()) - colours.begin());
    }

    Gui gui{tree};
};

}  // namespace lk::game::test
