#pragma once
// ResourceLevelData: one level's complete description (LevelDataFields) and the operations on it. A
// level-choice screen gives the record its place and save name (set_choose_level); the battle root
// prepares it in place with init_para at the start of every battle, before any sub-manager reads it,
// and later writes, reads and deletes the level's round save through it. A record is shared (Global's
// game_para keeps the last one played) and may be played again without being read anew: preparing it
// again gives the same record.
//
// init_para reads the kind lists and registries of Global and must run with the services booted.
// Round saves and level-state entries belong to the current profile (UserManager, through Global):
// without a current profile, or when save_game_name is empty (the two-player battle, test levels) or
// could not name a file (a path separator, a NUL, a leading "."), nothing is written and no path is made.
// Round saves lie in <data folder>/<profile>/main_game_saves_data/<save_game_name>.json and are written
// atomically; the folder is made with its parents when missing.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/result.h"
#include "engine/core/variant.h"
#include "game/resources/level_date_resource/level_data_fields.h"
#include "game/resources/level_date_resource/level_state_table.h"

namespace lk::game {

class ResourceLevelData : public RefCounted, public LevelDataFields {
  public:
    static constexpr std::string_view kSaveGameExtension = ".json";

    ResourceLevelData() = default;
    explicit ResourceLevelData(LevelDataFields fields) : LevelDataFields(std::move(fields)) {}

    const LevelDataFields& fields() const { return *this; }

    // Gives the record its place: the level-choice screen, the page and the level's id ("0003", or a
    // custom level's file name); save_game_name becomes "<mode number>_<page>_<id>".
    void set_choose_level(MainScenes curr_game_mode, int curr_level_page, std::string_view curr_level_id);

    // Prepares the record for a battle: card-source rules, padded pre-chosen cards, the zombie kinds
    // this scene may send, the vase columns and tables, the zombie side's house, and for a multi-round
    // level its round save. Prints the game's console lines on the way.
    void init_para();

    // Reads the level's round save anew into save_game_data_main_game, or sets it to none.
    void update_data_with_save_game_data();

    // The round save's path, making its folder when missing; none when no round save can be kept.
    std::optional<std::filesystem::path> get_save_game_path() const;

    // Forgets the loaded round save and deletes its file: true when deleted, false when that failed,
    // none when there was no file.
    std::optional<bool> delete_game_data();

    // Writes the round save atomically; false (reported) when it cannot be kept or written.
    bool write_save_game_data(const ResourceSaveGameMainGame& save) const;

    // Sets the keys `changes` in the level's entry, keeping its other keys, and saves the profile;
    // false, writing nothing, when no profile is current or the save name is empty or unusable.
    bool update_level_state_data(LevelStateTable& table, const VariantMap& changes) const;

    // The kinds of `zombie_types` that the whitelist admits, in order and with repeats; the bungee
    // zombie is dropped and sets is_bungi instead. Prints a warning for each dropped kind.
    std::vector<ZombieType> filter_invalid_zombie_refresh_types(
        const std::vector<ZombieType>& zombie_types,
        const std::vector<ZombieType>& curr_whitelist_refresh_zombie_types);

    // Splits counts by their kinds' lane kind; Land, Pool and Both are always present.
    static ZombieCountsByRowType get_pot_zombie_with_row_type_pot_on_fiexd_mode(
        const ZombieCounts& pot_zombie_dic);

    // Whether a name may be used as one file or folder name: not empty, no "/" or "\", no NUL, no
    // leading ".".
    static bool is_usable_file_name(std::string_view name);

  private:
    // The current profile's name when this level's progress may be kept for it, or the reason not.
    Result<std::string> profile_for_saves() const;
    // The round save's path, or the reason there is none.
    Result<std::filesystem::path> round_save_file() const;

    void prepare_card_source();
    void prepare_pre_chosen_cards();
    void prepare_zombie_refresh_types();
    void prepare_pot_columns();
    void prepare_weight_pots();
    void prepare_fixed_pots();
};

}  // namespace lk::game
