#pragma once
// ZombieWaveTables: the constant numbers of wave composition. Each zombie kind that can take part in
// waves has a power (what it costs of a wave's budget), a starting draw weight (0 for the kinds that
// never come by drawing: the flag zombie and the imp) and a tier (1 to 4; 0 for the dancer, which
// belongs to no tier). Kinds missing from the table cannot take part in waves: a level that names one
// is refused when it is read. The two base lists give the budget of each wave in the levels with many
// zombies and in the banana challenge levels.
#include <array>

#include "game/core/character_kinds.h"

namespace lk::game {

class ZombieWaveTables {
  public:
    struct Entry {
        ZombieType kind;
        int power;
        int weight;  // the starting draw weight; 0: never drawn
        int tier;    // 1 to 4; 0: no tier
    };

    static const std::array<Entry, 36> kEntries;
    static const std::array<int, 33> reduce_zombie_list;
    static const std::array<int, 29> banana_chalenge_level_zombie_list;

    // The kind's row, or null for a kind that cannot take part in waves.
    static const Entry* find(ZombieType kind);
    static bool has_power(ZombieType kind) { return find(kind) != nullptr; }
};

}  // namespace lk::game
