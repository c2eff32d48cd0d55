#pragma once
// ScenarioReader: reads and checks a scenario file before anything runs. The first broken rule refuses
// the file with "<file>: <key>: <reason>" or, inside the list of actions, "<file>: action <i>: <reason>"
// (i counted from 0 in the file): malformed JSON, an unknown key or action, a kind that is no kind, a
// cell off the level's lawn, a step below 0 or beyond end_step, a value of the wrong form. The level
// is read here too (a refused level refuses the scenario), so a scenario that reads runs.
#include <filesystem>
#include <string_view>

#include "engine/core/result.h"
#include "harness/scenario.h"

namespace lk::harness {

class ScenarioReader {
  public:
    static Result<Scenario> read_file(const std::filesystem::path& file);
    // The text of a scenario file; `file` names it in errors and relative level paths are read from
    // its folder.
    static Result<Scenario> from_json(std::string_view text, const std::filesystem::path& file);
};

}  // namespace lk::harness
