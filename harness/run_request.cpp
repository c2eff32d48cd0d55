/*
 * Pulls the runner's flags out of the argument list and turns them into a Scenario in two phases.
 * take() looks at each flag by itself and erases what it used, leaving the rest of the list for
 * others to read. scenario() then judges how the flags go together, which has to wait because it
 * needs the engine's options and the level file. A refusal in either phase comes back as an Error.
 */
#include "harness/run_request.h"

#include <algorithm>
#include <charconv>

#include "game/resources/level_date_resource/level_data_codec.h"
#include "harness/scenario_reader.h"

namespace lk::harness {

namespace {

// Removes the flag and gives its value; the error names the flag when the value is missing.
Result<std::optional<std::string>> take_value(std::vector<std::string_view>& args, std::string_view flag) {
    // Only the first occurrence is looked for: from {"--script", "a.json", "--bot"} the value is
    // "a.json" and {"--bot"} stays behind.
    auto at = std::ranges::find(args, flag);
    if (at == args.end())
        return std::optional<std::string>{};
    if (at + 1 == args.end())
        return Error{std::string(flag) + " needs a value"};
    // Copied out before the erase, which moves later elements down and invalidates at.
    std::string value(*(at + 1));
    args.erase(at, at + 2);
    return std::optional<std::string>{std::move(value)};
}

}  // namespace

Result<RunRequest> RunRequest::take(std::vector<std::string_view>& args) {
    RunRequest request;
    Result<std::optional<std::string>> script = take_value(args, "--script");
    if (!script)
        return Error{script.error()};
    request.script = script->value_or("");
    if (auto bot = std::ranges::find(args, std::string_view("--bot")); bot != args.end()) {
        request.bot = true;
        args.erase(bot);
    }
    if (auto adventure = std::ranges::find(args, std::string_view("--adventure")); adventure != args.end()) {
        request.whole_adventure = true;
        args.erase(adventure);
    }
    Result<std::optional<std::string>> end = take_value(args, "--end-step");
    if (!end)
        return Error{end.error()};
    if (*end) {
        int64_t n = 0;
        const std::string& text = **end;
        auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), n);
        // from_chars stops at the first character it cannot use, so "12x" parses as 12 and is
        // refused only because rest is not at the end. An empty text or a number beyond int64_t
        // sets error instead.
        if (error != std::errc() || rest != text.data() + text.size() || n < 1 || n > Scenario::kMaxEndStep)
            return Error{"--end-step must be a whole number from 1 to " + std::to_string(Scenario::kMaxEndStep)};
        request.end_step = n;
    }
    return request;
}

std::string RunRequest::usage() {
    return "  --script FILE       with --headless: run a scenario file (see README.md)\n"
           "  --bot               with --headless: a scripted player plays the --script or --level battle\n"
           "  --end-step N        with --bot and --level: stop after N physics steps\n"
           "  --adventure         with --bot: play the adventure's levels in order from a new profile\n";
}

Result<Scenario> RunRequest::scenario(const AppOptions& options, const std::string& level_file) const {
    if (!options.headless)
        return Error{"--script and --bot run only with --headless"};
    if (whole_adventure) {
        if (!script.empty() || !level_file.empty() || !bot)
            return Error{"--adventure goes with --bot alone, without --script or --level"};
        // The level stays null here: this scenario carries only the seed and the step limit for
        // the adventure's levels.
        Scenario scenario;
        scenario.seed = options.seed.value_or(0);
        scenario.end_step = end_step.value_or(kDefaultEndStep);
        return scenario;
    }
    // A script brings its own seed and end step, so options.seed and end_step are not consulted on
    // this path.
    if (!script.empty())
        return ScenarioReader::read_file(script);
    if (level_file.empty())
        return Error{"--bot needs a --script or a --level file"};
    Result<Ref<game::ResourceLevelData>> level = game::LevelDataCodec::load_file(level_file);
    if (!level)
        return Error{level.error()};
    Scenario scenario;
    scenario.file = level_file;
    scenario.level = *level;
    scenario.seed = options.seed.value_or(0);
    scenario.end_step = end_step.value_or(kDefaultEndStep);
    return scenario;
}

}  // namespace lk::harness
