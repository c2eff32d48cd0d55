#pragma once
// GlobalGameState: the current profile's progress in memory, a child service of Global: coins, the
// garden, the state of every level, the last chosen hand of cards and the plant and zombie kinds on
// offer. SaveService reads it from and writes it to the profile's "GlobalSaveGame.json"; everything here
// but curr_zombie is saved. Numbers nested in the garden data, the level table and the hand may come
// back from the file as whole reals (3.0 for 3): readers take them with Variant::to_int.
//
// The level-state table maps a level's save name ("101_0_0001") to {"IsSuccess", "IsHaveMultiRound
// SaveGameData", "CurrGameRound"}; a level without a record, or a record without a key, reads as not won,
// no round save, round 1 (level_state).
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "game/core/character_kinds.h"
#include "game/resources/level_date_resource/level_state_table.h"

namespace lk::game {

class GlobalGameState : public Node, public LevelStateTable {
  public:
    static constexpr int64_t DEFAULT_COIN_VALUE = 0;
    static constexpr int64_t DEFAULT_CURR_NUM_NEW_GARDEN_PLANT = 3;

    // A fresh copy of the new profile's garden: one page of each of the three backgrounds.
    static VariantMap DEFAULT_GARDEN_DATA();
    // The 65 ordinary plant kinds in display order, and the 40 zombie kinds of the almanac.
    static std::vector<PlantType> default_curr_plant();
    static std::vector<ZombieType> default_curr_zombie();

    struct LevelState {
        bool is_success = false;
        bool is_have_multi_round_save_game_data = false;
        int64_t curr_game_round = 1;
    };

    GlobalGameState();

    int64_t coin_value() const { return coin_value_; }
    // Emits coin_value_changed on every assignment, also of the same value. Coins never go below 0: a
    // negative value (a charge beyond the balance, which endless suns allow) is reported and becomes 0.
    void set_coin_value(int64_t value);
    Signal<int64_t> coin_value_changed;

    int64_t curr_num_new_garden_plant = DEFAULT_CURR_NUM_NEW_GARDEN_PLANT;
    VariantMap garden_data = DEFAULT_GARDEN_DATA();
    VariantMap curr_all_level_state_data;
    // One entry per card in seed-bank order: {"plant_type": kind} (with "is_imitater": true for an
    // imitater card) or {"zombie_type": kind}.
    VariantList selected_cards;
    std::vector<PlantType> curr_plant = default_curr_plant();
    const std::vector<ZombieType> curr_zombie = default_curr_zombie();

    LevelState level_state(std::string_view save_name) const;
    // Sets one key of the level's record, creating the record and keeping its other keys.
    void set_level_state_value(std::string_view save_name, std::string_view key, Variant value);

    // The level record's view of the table: a whole entry, written back with an immediate save.
    VariantMap get_level_state(std::string_view save_game_name) const override;
    void set_level_state(std::string_view save_game_name, VariantMap entry) override;

    // Back to a new profile's progress, except curr_plant, which only the file changes.
    void reset_to_defaults();

  private:
    int64_t coin_value_ = DEFAULT_COIN_VALUE;
};

}  // namespace lk::game
