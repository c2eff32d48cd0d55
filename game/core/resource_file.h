#pragma once
// Reading a shipped file of res/ by its resource name ("data/almanac_data.json"), through the engine's
// resource roots (tests point them at a folder of their own).
#include <string>
#include <string_view>

#include "engine/core/result.h"

namespace lk::game {

// The file's bytes, or an error naming the resource and the cause.
Result<std::string> read_resource_text(std::string_view name);

}  // namespace lk::game
