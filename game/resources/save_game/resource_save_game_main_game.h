#pragma once
// ResourceSaveGameMainGame: the round save of a multi-round level, written by the battle at the end of
// each round but the last and read back by the level record's preparation. Each manager fills and
// restores its own part; the record only carries the data. Encoded by SaveGameCodec.
#include <optional>
#include <string_view>

#include "engine/core/variant.h"
#include "game/resources/save_game/resource_save_game_plant_cell_manager.h"

namespace lk::game {

struct ResourceSaveGameMainGame {
    // card_manager_data: the seed bank's sun, in levels whose card mode is Norm (else the map is empty).
    static constexpr std::string_view kCurrSunValue = "curr_sun_value";
    // lawn_mover_manager_data: per lane from the top, true while its mower is there and unused; an
    // empty list in a level without mowers.
    static constexpr std::string_view kIsHasAllLawnMover = "is_has_all_lawn_mover";

    int curr_game_round = 0;  // the round that has just ended
    std::optional<ResourceSaveGamePlantCellManager> plant_cell_manager_data;
    int curr_max_wave = -1;  // the waves of all rounds played so far
    int curr_wave = -1;      // the index of the last wave started
    int day_sun_curr_sun_sum_value = 0;
    VariantMap card_manager_data;
    VariantMap lawn_mover_manager_data;

    bool operator==(const ResourceSaveGameMainGame&) const = default;
};

}  // namespace lk::game
