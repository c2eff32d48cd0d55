#pragma once
// The game's name and version, as the program and the save files report them.
#include <string_view>

namespace lk::game {

constexpr std::string_view kGameName = "lawnkeeper";
std::string_view game_version();

}  // namespace lk::game
