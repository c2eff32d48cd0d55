#pragma once
// BossFamily: the robot boss's own numbers, read from the "boss" family of its entry in
// res/data/characters/zombies.json (keys in res/data/README.md): the zombie kinds each of its four
// phases summons. A bad key is reported with the kind and keeps the boss's built-in list.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/variant.h"
#include "game/core/character_kinds.h"

namespace lk::game {

struct BossFamily {
    static constexpr std::string_view kName = "boss";
    static constexpr size_t kPhases = 4;
    static constexpr size_t kMaxKindsPerPhase = 16;

    // Each phase's kinds, when the entry names them.
    std::array<std::optional<std::vector<ZombieType>>, kPhases> phase_zombie_types;

    static BossFamily read(const VariantMap& numbers);
};

}  // namespace lk::game
