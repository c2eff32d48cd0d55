// lawnkeeper: parses the command line and runs the game's scene tree.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/time/headless_driver.h"
#include "engine/time/realtime_driver.h"
#include "engine/time/scene_tree.h"
#include "game/core/game_info.h"
#include "game/core/services.h"

namespace {

struct Options {
    bool headless = false;
    long frames = -1;  // headless: stop after this many frames
};

void print_usage() {
    std::printf(
        "usage: lawnkeeper [options]\n"
        "  --headless        run with no window and no sound\n"
        "  --frames N        stop after N frames\n"
        "  --version         print the version and exit\n");
}

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames" && i + 1 < argc) {
            char* end = nullptr;
            o.frames = std::strtol(argv[++i], &end, 10);
            if (!end || *end || o.frames < 0) {
                lk::print_error("--frames wants a whole number of frames");
                return false;
            }
        } else if (a == "--version") {
            std::printf("%s %s\n", lk::game::kGameName.data(), std::string(lk::game::game_version()).c_str());
            std::exit(0);
        } else if (a == "--help" || a == "-h") {
            print_usage();
            std::exit(0);
        } else {
            lk::print_error("unknown option " + std::string(a));
            print_usage();
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options))
        return 2;
    lk::SceneTree tree;
    lk::game::start_services(tree);
    if (options.headless) {
        lk::HeadlessDriver driver(tree);
        for (long f = 0; (options.frames < 0 || f < options.frames) && !tree.quit_requested(); ++f) {
            driver.frame(lk::SceneTree::kPhysicsStep);
        }
        return tree.exit_code();
    }
    lk::RealtimeDriver driver(tree);
    long frame = 0;
    driver.run([&] { return options.frames < 0 || frame++ < options.frames; }, 60.0);
    return tree.exit_code();
}
