#pragma once
// LevelStateTable: the current profile's level-state table (its progress file's
// "curr_all_level_state_data"), as the level record writes it. Keyed by a level's save name, each entry
// is a map of the keys below; a missing entry or key reads as not won, no round save, round 1. The
// progress service implements it; writes go through ResourceLevelData::update_level_state_data, which
// refuses to write without a current profile or a usable save name.
#include <string_view>

#include "engine/core/variant.h"

namespace lk::game {

class LevelStateTable {
  public:
    static constexpr std::string_view kIsSuccess = "IsSuccess";
    static constexpr std::string_view kIsHaveMultiRoundSaveGameData = "IsHaveMultiRoundSaveGameData";
    static constexpr std::string_view kCurrGameRound = "CurrGameRound";

    virtual ~LevelStateTable() = default;

    // The level's entry; an empty map when it has none.
    virtual VariantMap get_level_state(std::string_view save_game_name) const = 0;
    // Replaces the level's entry and saves the profile's progress at once.
    virtual void set_level_state(std::string_view save_game_name, VariantMap entry) = 0;
};

}  // namespace lk::game
