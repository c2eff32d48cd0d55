#pragma once
// Reading a shipped file of res/ by its resource name ("data/almanac_data.json"), through the engine's
// resource roots (tests point them at a folder of their own).
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/result.h"

namespace lk::game {

// The file's bytes, or an error naming the resource and the cause.
Result<std::string> read_resource_text(std::string_view name);
// The file parsed as JSON; errors name the resource, as read_resource_text and parse_json do.
Result<nlohmann::json> read_resource_json(std::string_view name);

}  // namespace lk::game
