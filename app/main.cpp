// lawnkeeper: reads the command line, starts the services and the first screen, and runs the scene
// tree in a window or, with --headless, with no window and no sound device as fast as it can.
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_server.h"
#include "engine/core/log.h"
#include "engine/io/paths.h"
#include "engine/platform/app_options.h"
#include "engine/platform/display_state.h"
#include "engine/platform/sdl_context.h"
#include "engine/platform/test_screen.h"
#include "engine/platform/window.h"
#include "engine/render/canvas.h"
#include "engine/render/software_renderer.h"
#include "engine/scene/scene_library.h"
#include "engine/time/headless_driver.h"
#include "engine/time/realtime_driver.h"
#include "engine/time/scene_tree.h"
#include "engine/ui/gui.h"
#include "game/core/first_scene.h"
#include "game/core/game_info.h"
#include "game/core/random_source.h"
#include "game/core/services.h"
#include "game/manager/main_game_scenes.h"
#include "game/register_scenes.h"
#include "game/resources/level_date_resource/level_check.h"
#include "game/ui/damaged_files_notice.h"
#include "harness/adventure_run.h"
#include "harness/run_request.h"
#include "harness/scenario_runner.h"

namespace {

// Screenshots show the screen as the default window would.
constexpr int kShotWidth = lk::Window::kDefaultWidth;
constexpr int kShotHeight = lk::Window::kDefaultHeight;
// Frames per second when the display does not pace them.
constexpr double kFallbackFrameRate = 60.0;

bool write_screenshot(const lk::SceneTree& tree, const std::string& path) {
    lk::SoftwareRenderer out(kShotWidth, kShotHeight);
    lk::Canvas canvas;
    canvas.draw(tree, out);
    if (lk::Status written = out.save_png(path); !written) {
        lk::print_error(written.error());
        return false;
    }
    lk::print_line("screenshot written to " + path);
    return true;
}

// The --scene screen, else the game's first screen, else the engine's test screen; empty when the
// screen asked for does not exist.
std::string first_screen(const lk::AppOptions& options) {
    const lk::SceneLibrary& library = lk::SceneLibrary::singleton();
    if (!options.scene.empty()) {
        if (library.has(options.scene))
            return options.scene;
        lk::print_error("no screen is registered under " + options.scene);
        return {};
    }
    const std::string game_first = lk::game::first_scene_path();
    return !game_first.empty() && library.has(game_first) ? game_first : std::string(lk::kTestScreenPath);
}

}  // namespace

int main(int argc, char** argv) {
    // --level FILE plays that level file in its battle scene; the engine's options do not know it.
    std::vector<std::string_view> args(argv + 1, argv + argc);
    std::string level_file;
    if (auto at = std::ranges::find(args, std::string_view("--level"));
        at != args.end() && at + 1 != args.end()) {
        level_file = std::string(*(at + 1));
        args.erase(at, at + 2);
    }
    lk::Result<lk::harness::RunRequest> request = lk::harness::RunRequest::take(args);
    lk::Result<lk::AppOptions> parsed = request ? lk::AppOptions::parse(args) : lk::Error{request.error()};
    if (!parsed) {
        lk::print_error(parsed.error());
        std::fputs(lk::AppOptions::usage().c_str(), stderr);
        return 2;
    }
    lk::AppOptions options = std::move(*parsed);
    if (options.help) {
        std::fputs(lk::AppOptions::usage().c_str(), stdout);
        std::fputs(lk::harness::RunRequest::usage().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("%s %s\n", lk::game::kGameName.data(), std::string(lk::game::game_version()).c_str());
        return 0;
    }
    if (options.check_levels)
        return lk::game::check_level_files(*options.check_levels);
    // A scenario is read whole before anything runs; a refused one ends the program with 2.
    std::optional<lk::harness::Scenario> scenario;
    if (request->wanted()) {
        lk::Result<lk::harness::Scenario> read = request->scenario(options, level_file);
        if (!read) {
            lk::print_error(read.error());
            return 2;
        }
        scenario = std::move(*read);
    }
    if (!options.screenshot.empty() && !options.frames)
        options.frames = 1;
    lk::AppOptions::set_current(options);
    if (!options.data_dir.empty())
        lk::set_data_dir_override(options.data_dir);
    if (options.seed)
        lk::game::RandomSource::global().set_seed(*options.seed);

    lk::SdlContext sdl(!options.headless);
    if (!sdl.ok())
        return 1;
    if (!options.headless)
        lk::AudioServer::singleton().open_device();
    // The sound device closes before SDL does, whichever way main returns.
    struct CloseSound {
        ~CloseSound() {
            if (lk::AudioServer* audio = lk::AudioServer::if_alive())
                audio->close_device();
        }
    } close_sound;
    lk::SceneTree tree;
    lk::Gui gui(tree);
    lk::game::start_services(tree);
    lk::register_test_screen(lk::SceneLibrary::singleton());
    lk::game::register_scenes(lk::SceneLibrary::singleton());
    if (scenario && request->adventure())
        return lk::harness::AdventureRun(tree, std::cout, scenario->seed, scenario->end_step).run();
    if (scenario) {
        // A screenshot shows the screen as the scenario left it; without one the program ends at the result.
        lk::harness::ScenarioRunner runner(tree, *scenario, std::cout, request->bot);
        runner.set_quit_at_result(options.screenshot.empty());
        const int code = runner.run();
        if (!options.screenshot.empty() && !write_screenshot(tree, options.screenshot))
            return 1;
        return code;
    }
    const std::string screen =
        level_file.empty() ? first_screen(options) : lk::game::MainGameScenes::open_level_file(level_file);
    if (screen.empty())
        return 2;
    tree.change_scene(screen);
    lk::game::DamagedFilesNotice::show_if_any(tree);
    lk::DisplayState::singleton().set_fullscreen(options.fullscreen);

    int64_t frame = 0;
    auto more = [&] { return !options.frames || frame < *options.frames; };
    if (options.headless) {
        lk::HeadlessDriver driver(tree);
        for (; more() && !tree.quit_requested(); ++frame)
            driver.frame(lk::SceneTree::kPhysicsStep);
    } else {
        std::unique_ptr<lk::Window> window = lk::Window::open(std::string(lk::game::kGameName));
        if (!window)
            return 1;
        lk::RealtimeDriver driver(tree);
        driver.run(
            [&] {
                if (!more())
                    return false;
                ++frame;
                window->pump_events(tree);
                gui.refresh_hover();
                window->draw(tree);
                return true;
            },
            window->vsync() ? 0.0 : kFallbackFrameRate);
    }
    if (!options.screenshot.empty() && !write_screenshot(tree, options.screenshot))
        return 1;
    return tree.exit_code();
}
