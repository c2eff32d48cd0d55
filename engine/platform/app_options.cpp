/*
 * Turns the command line into an AppOptions value and holds one such value for the whole process.
 * Parsing goes left to right and ends at the first error, without touching the held value; a
 * caller has to pass the result to set_current, and until then current() gives the defaults.
 */
#include "engine/platform/app_options.h"

#include <charconv>

namespace lk {

namespace {

// Built on the first call, so it is ready even for code that runs during static initialisation.
// set_current assigns into this same object, so references from current() stay valid and see the
// new values.
AppOptions& current_options() {
    static AppOptions options;
    return options;
}

// The whole text must be the number: "12x" stops before the end and is refused, as are an empty
// text, a leading plus sign and a number too large for T. A minus sign is refused for unsigned
// types.
template <class T>
bool parse_number(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

std::string AppOptions::usage() {
    return "usage: lawnkeeper [options]\n"
           "  --help              show this help and exit\n"
           "  --version           show the version and exit\n"
           "  --headless          run with no window and no sound, as fast as possible\n"
           "  --frames N          stop after N frames\n"
           "  --screenshot FILE   after the frames (1 unless given), write the screen to FILE as a PNG\n"
           "  --seed N            seed the game's random numbers with N\n"
           "  --data-dir DIR      keep profiles, saves and settings in DIR\n"
           "  --fullscreen        start in full screen (F11 toggles it)\n"
           "  --scene PATH        open the screen registered under PATH first\n"
           "  --check-level FILE...  check level files, one line each; exit 1 if any is refused\n";
}

Result<AppOptions> AppOptions::parse(const std::vector<std::string_view>& args) {
    AppOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view flag = args[i];
        // Moves i past the value so that the loop does not read it as an option. The next argument
        // is taken even if it starts with a dash, which is how -1 reaches the range check of
        // --frames.
        auto value = [&](std::string_view& out) -> bool {
            if (i + 1 >= args.size())
                return false;
            out = args[++i];
            return true;
        };
        std::string_view v;
        if (flag == "--help" || flag == "-h") {
            o.help = true;
        } else if (flag == "--version") {
            o.version = true;
        } else if (flag == "--headless") {
            o.headless = true;
        } else if (flag == "--fullscreen") {
            o.fullscreen = true;
        } else if (flag == "--frames") {
            int64_t n = 0;
            if (!value(v) || !parse_number(v, n) || n < 0)
                return Error{"--frames wants a whole number of frames, 0 or more"};
            o.frames = n;
        } else if (flag == "--seed") {
            uint64_t n = 0;
            if (!value(v) || !parse_number(v, n))
                return Error{"--seed wants a whole number, 0 or more"};
            o.seed = n;
        } else if (flag == "--check-level") {
            // Every argument after it is a file.
            o.check_levels = std::vector<std::string>(args.begin() + std::ptrdiff_t(i) + 1, args.end());
            // Without this the loop would go on to refuse the file names as unknown options. Other
            // options therefore count only when they stand before this one.
            break;
        } else if (flag == "--screenshot" || flag == "--data-dir" || flag == "--scene") {
            if (!value(v) || v.empty())
                return Error{std::string(flag) + " wants a value"};
            (flag == "--screenshot" ? o.screenshot
             : flag == "--data-dir" ? o.data_dir
                                    : o.scene) = std::string(v);
        } else {
            return Error{"unknown option " + std::string(flag)};
        }
    }
    return o;
}

// Skips argv[0], the program name. The views point into argv, but the values kept are copied into
// strings, so the result does not depend on it.
Result<AppOptions> AppOptions::parse(int argc, char** argv) {
    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    return parse(args);
}

const AppOptions& AppOptions::current() {
    return current_options();
}

void AppOptions::set_current(AppOptions options) {
    current_options() = std::move(options);
}

}  // namespace lk
