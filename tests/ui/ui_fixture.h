#pragma once
// The game's services on a temporary data folder with a current profile ("anna"), a GUI on the tree,
// the recording audio backend, and a player's mouse and keyboard at screen points.
#include <SDL2/SDL_keyboard.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_server.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/input/input_event.h"
#include "engine/io/paths.h"
#include "engine/render/canvas_layer.h"
#include "engine/time/headless_driver.h"
#include "engine/time/scene_tree.h"
#include "engine/ui/control.h"
#include "engine/ui/gui.h"
#include "game/core/services.h"
#include "game/core/user_manager.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace lk::game::test {

struct CurrentProfile : UserManager {
    bool load_current_user() override { return true; }
    const std::string& curr_user_name() const override { return name; }
    std::string name = "anna";
};

class UiTest : public lk::test::TempFolderTest {
  public:
    void SetUp() override {
        TempFolderTest::SetUp();
        set_data_dir_override(path("data"));
        audio = &AudioServer::singleton().use_null_backend();
        AudioServer::singleton().reset_buses();
        ServiceImplementations services = ServiceImplementations::standard();
        services.user_manager = std::make_unique<CurrentProfile>();
        lk::test::LogCapture quiet;
        start_services(tree, std::move(services));
    }
    void TearDown() override {
        while (tree.root()->child_count() > 0)
            tree.root()->child(-1)->free_now();
        set_data_dir_override({});
        TempFolderTest::TearDown();
    }

    // A layer above the lawn for the controls under test.
    CanvasLayer* layer() {
        if (!layer_) {
            layer_ = tree.root()->make_child<CanvasLayer>("TestLayer");
            layer_->set_layer(5);
        }
        return layer_;
    }

    // The middle of a control on screen.
    static Vector2 middle(const Control& control) { return control.get_screen_rect().center(); }

    void press(Vector2 at) {
        InputEventMouseButton e(MouseButton::Left, true, at);
        e.button_mask = mouse_button_bit(MouseButton::Left);
        tree.push_input(e);
    }
    void release(Vector2 at) {
        InputEventMouseButton e(MouseButton::Left, false, at);
        tree.push_input(e);
    }
    void click(Vector2 at) {
        press(at);
        release(at);
    }
    void click(const Control& control) { click(middle(control)); }
    void move(Vector2 to, uint32_t held = 0) {
        InputEventMouseMotion e;
        e.position = to;
        e.button_mask = held;
        tree.push_input(e);
    }
    // A key's press and release; returns whether the press was handled.
    bool key(SDL_Keycode code, KeyModifiers modifiers = {}) {
        InputEventKey down(code, SDL_GetScancodeFromKey(code), true, modifiers);
        tree.push_input(down);
        InputEventKey up(code, SDL_GetScancodeFromKey(code), false, modifiers);
        tree.push_input(up);
        return down.handled();
    }
    void run_for(double seconds) { driver.advance(seconds); }

    // The stems of the sound files of a folder ("SFX") started so far, in order.
    std::vector<std::string> played(std::string_view folder = "SFX") const {
        std::vector<std::string> names;
        for (const NullAudioBackend::StartRecord& start : audio->starts()) {
            if (start.path.string().find(folder) != std::string::npos)
                names.push_back(start.path.stem().string());
        }
        return names;
    }
    size_t count_played(std::string_view stem) const {
        const std::vector<std::string> names = played();
        return size_t(std::ranges::count(names, std::string(stem)));
    }

    lk::test::LogCapture log;  // what the game prints stays out of the test output
    SceneTree tree;
    HeadlessDriver driver{tree};
    Gui gui{tree};
    NullAudioBackend* audio = nullptr;

  private:
    CanvasLayer* layer_ = nullptr;
};

}  // namespace lk::game::test
