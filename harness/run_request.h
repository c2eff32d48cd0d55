#pragma once
// RunRequest: the scenario runner's part of the command line. take() removes its flags from the
// arguments before the engine reads the rest:
//   --script FILE   run the scenario file (needs --headless)
//   --bot           the scenario's bot plays too; without --script it plays the --level file, seeded
//                   by --seed, to its end or to --end-step
//   --end-step N    the bot's last step without a script (default kDefaultEndStep)
//   --adventure     with --bot: the bot plays the adventure's levels in order from a new profile
//                   (AdventureRun), each level to its end or to --end-step
// scenario() then reads what was asked for; a refusal is the reason, to print before exiting with 2.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "engine/platform/app_options.h"
#include "harness/scenario.h"

namespace lk::harness {

class RunRequest {
  public:
    static constexpr int64_t kDefaultEndStep = 60 * 60 * 60;  // an hour of game time

    static Result<RunRequest> take(std::vector<std::string_view>& args);
    static std::string usage();

    // Whether the program is to run a scenario rather than the game.
    bool wanted() const { return !script.empty() || bot || whole_adventure; }
    // Whether the bot is to play the adventure rather than one battle.
    bool adventure() const { return bot && whole_adventure; }
    // The scenario asked for, with the engine's options and the --level file.
    Result<Scenario> scenario(const AppOptions& options, const std::string& level_file) const;

    std::string script;
    bool bot = false;
    bool whole_adventure = false;
    std::optional<int64_t> end_step;
};

}  // namespace lk::harness
