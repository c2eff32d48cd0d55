#pragma once
// AppOptions: what the program was told on its command line. main() parses it once and publishes it
// with set_current(); engine and game code read current() (the game seeds its random source from
// `seed`). Before that, current() holds the defaults.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"

namespace lk {

struct AppOptions {
    bool headless = false;          // no window, no sound device, frames as fast as possible
    std::optional<int64_t> frames;  // stop after this many frames
    std::string screenshot;         // a PNG of the last frame, through the software renderer
    std::optional<uint64_t> seed;   // the game's random seed
    std::string data_dir;           // the per-user data folder instead of the usual one
    bool fullscreen = false;        // start in full screen
    std::string scene;              // open this screen first
    std::optional<std::vector<std::string>> check_levels;  // check these level files and stop
    bool help = false;                                     // print usage() and stop
    bool version = false;                                  // print the version and stop

    // The arguments after the program's name. An unknown flag, a missing value or a value of the wrong
    // form is an error naming the flag.
    static Result<AppOptions> parse(const std::vector<std::string_view>& args);
    static Result<AppOptions> parse(int argc, char** argv);
    // Every flag, one line each.
    static std::string usage();

    static const AppOptions& current();
    static void set_current(AppOptions options);
};

}  // namespace lk
