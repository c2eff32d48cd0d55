#pragma once
// Reads sound and music recipes. Errors name the source, the line and the key:
// "tap.sound:7: key 'wave': unknown wave 'sqaure' (sine, square, saw, triangle, noise)".
#include <string_view>

#include "engine/core/result.h"
#include "tools/synth/recipe.h"

namespace lk::synth {

Result<Recipe> parse_recipe(std::string_view text, std::string_view source);

}  // namespace lk::synth
