#pragma once
// LevelDataFields: the data of one level record: its settings, each with the default that a level file
// that does not name it gets, then the fields that no file sets (the level's place and save name, the
// loaded round save and the tables the preparation makes). A plain value: ResourceLevelData adds the
// record's identity and operations, LevelDataCodec fills the settings from a file, and tests compare
// two records with ==.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/consts/const_level_data.h"
#include "game/core/character_kinds.h"
#include "game/core/main_scene_registry.h"
#include "game/resources/crazy_ulbo_dialog/crazy_ulbo_dialog_resource.h"
#include "game/resources/level_date_resource/pre_plant_resource.h"
#include "game/resources/save_game/resource_save_game_main_game.h"

namespace lk::game {

struct LevelDataFields {
    using GameBg = ConstLevelData::GameBg;
    using GameBGM = ConstLevelData::GameBGM;
    using E_MonsterMode = ConstLevelData::E_MonsterMode;
    using E_CardMode = ConstLevelData::E_CardMode;
    using E_PotMode = ConstLevelData::E_PotMode;
    using PlantCounts = std::map<PlantType, int>;
    using ZombieCounts = std::map<ZombieType, int>;
    using ZombieCountsByRowType = std::map<ZombieRowType, ZombieCounts>;

    // Scene, look and sound.
    MainScenes game_sences = MainScenes::MainGameFront;  // one of the six battle scenes
    GameBg game_BG = GameBg::FrontDay;
    GameBGM game_BGM = GameBGM::FrontDay;
    bool is_fog = false;
    bool is_rain = false;
    bool is_day = true;
    bool is_day_sun = true;  // suns fall from the sky
    bool is_lawn_mover = true;
    bool is_zombie_can_home = true;  // false switches the house off
    // An entry that the file gives as null stays none: the lawn reports it and skips it.
    std::vector<std::optional<PrePlantResource>> all_pre_plant_data;

    // Flow before the battle.
    std::optional<CrazyUlboDialogResource> crazy_ulbo_dialog;
    bool look_show_zombie = true;
    bool can_choosed_card = true;
    bool is_zombieboss_appear = false;

    // Zombies and waves.
    E_MonsterMode monster_mode = E_MonsterMode::Norm;
    bool is_mini_zombie = false;
    bool is_big_zombie = false;
    bool is_fast_zombie = false;
    bool zombie_level_limit = true;
    bool not_zombie_power_limit = false;
    int start_time = 20;  // seconds to the first wave
    int zombie_multy = 1;
    int max_wave = 30;  // a multiple of 10
    bool plenty_of_zombies = false;
    bool banana_zombie = false;
    bool is_zombie_disappear = false;
    std::vector<ZombieType> zombie_refresh_types = {ZombieType::Z001Norm, ZombieType::Z003Cone,
                                                    ZombieType::Z004PoleVaulter, ZombieType::Z005Bucket};
    ZombieType must_be_chosen_zombie = ZombieType::Null;
    ZombieCounts update_zombie;  // replaces starting draw weights
    bool is_bungi = false;
    std::array<int, 2> range_num_bungi{3, 5};  // stored, read by nothing

    // Whack-a-zombie.
    int zombie_multy_hammer = 1;
    int max_wave_hammer_zombie = 10;
    double speed_zombie_init = 1.0;
    double speed_zombie_add = 0.15;
    double speed_zombie_max = 2.0;

    // Tombstones.
    bool is_have_tombston = false;
    int init_tombstone_num = 0;

    // Cards and seed bank.
    E_CardMode card_mode = E_CardMode::Norm;
    bool forbid_sun_produce_plant = false;
    bool is_seed_rain = false;
    int max_choosed_card_num = 10;  // 1..15; 10 means the profile's bought slots (6 without)
    int start_sun = 50;
    std::vector<PlantType> pre_choosed_card_list_plant;
    std::vector<ZombieType> pre_choosed_card_list_zombie;
    PlantType get_card = PlantType::Null;
    bool is_mode_column = false;
    bool is_shovel = true;
    // MultiPlayer: the plants' side wins once it has held this many seconds of the main game (0: never).
    int plants_hold_time = 0;

    // Conveyor belt and seed rain: draw weights and fixed cards by sequence number.
    PlantCounts all_card_plant_type_probability;
    ZombieCounts all_card_zombie_type_probability;
    std::map<int, PlantType> card_order_plant;
    std::map<int, ZombieType> card_order_zombie;
    double create_new_card_speed = 1.0;  // divides the belt's interval
    PlantCounts all_card_plant_type_probability_seed_rain;
    ZombieCounts all_card_zombie_type_probability_seed_rain;
    std::map<int, PlantType> card_order_plant_seed_rain;
    std::map<int, ZombieType> card_order_zombie_seed_rain;

    // Vases.
    bool is_pot_mode = false;
    E_PotMode pot_mode = E_PotMode::Null;
    std::array<int, 2> pot_col_range{4, 9};  // columns from the first (included) to the second (excluded)
    bool is_can_look_random_res_pot = false;
    bool is_save_plant_on_pot_mode = false;
    double weight_res_fiexd = 1.0;  // 0..1
    PlantCounts candidate_plant_pot;
    ZombieCounts candidate_zombie_pot;
    std::array<int, 3> weight_pot_type{6, 2, 2};  // any-content, plant and zombie look
    PlantCounts random_pot_plant;
    ZombieCounts random_pot_zombie;
    PlantCounts plant_pot;
    ZombieCounts zombie_pot;
    std::array<int, 3> random_pot_num_on_fixed_mode{0, 0, 0};

    // Zombie side.
    bool is_zombie_mode = false;
    int plant_col_on_zombie_mode = 4;
    std::map<PlantType, double> all_plants_weight_on_zombie_mode;
    PlantCounts all_must_plants_on_zombie_mode;

    // Bowling line and hammer.
    bool is_bowling_stripe = false;
    int plant_cell_col_j = 2;
    std::map<std::string, bool, std::less<>> plant_cell_can_use = {{"left_can_plant", true},
                                                                   {"right_can_plant", true},
                                                                   {"left_can_zombie", true},
                                                                   {"right_can_zombie", true}};
    bool is_hammer = false;

    // Rounds: 1 is an ordinary level.
    int game_round = 1;

    // Not settings: never read from a level file.
    MainScenes game_mode = MainScenes::Null;
    int level_page = 0;
    std::string level_id = "test";
    std::string save_game_name;
    std::optional<ResourceSaveGameMainGame> save_game_data_main_game;
    ZombieCountsByRowType candidate_zombie_pot_with_zombie_row_type = {{ZombieRowType::Land, {}},
                                                                       {ZombieRowType::Pool, {}}};
    int weight_pot_type_sum = 10;
    ZombieCountsByRowType random_pot_zombie_with_zombie_row_type;
    ZombieCountsByRowType zombie_pot_with_zombie_row_type;
    int pot_num_on_fixed_mode = 0;

    bool operator==(const LevelDataFields&) const = default;
};

}  // namespace lk::game
