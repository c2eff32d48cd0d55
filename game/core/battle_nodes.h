#pragma once
// The children of the battle root that characters, projectiles and pickups reach through Global's
// main_game (they may not name the battle's own types): containers that outlive the character that
// adds to them, and the battle-wide detector that homing shooters share.
#include <string_view>

namespace lk::game::battle_nodes {

inline constexpr std::string_view kBullets = "Bullets";
inline constexpr std::string_view kBombs = "Bombs";
inline constexpr std::string_view kSuns = "Suns";
inline constexpr std::string_view kDetectComponentGlobal = "DetectComponentGlobal";

}  // namespace lk::game::battle_nodes
