/*
 * Pins down how a JSON level text becomes a LevelDataFields value: the defaults, the accepted
 * forms, the refusals with their messages, and the mistakes that bring just a warning. The first
 * tests pass short texts through read() and look at two results side by side, the returned Result
 * and the log lines caught by a LogCapture. Later tests load the shipped level files through
 * LevelDataCodec and run check_level_files over them, comparing its exit status and standard
 * output. A LogCapture has to exist before the call it observes, and a Result is dereferenced
 * after an ASSERT has shown that it holds a value.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/resources/level_date_resource/level_check.h"
#include "game/resources/level_date_resource/level_data_codec.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace lk::game {
namespace {

namespace fs = std::filesystem;
using Fields = LevelDataFields;
using Bg = ConstLevelData::GameBg;
using Bgm = ConstLevelData::GameBGM;
using Monsters = ConstLevelData::E_MonsterMode;
using Cards = ConstLevelData::E_CardMode;
using Pots = ConstLevelData::E_PotMode;
using Z = ZombieType;

// The fixed name "f.json" becomes the prefix of the messages, so the expected strings below can be
// plain literals. The level text itself needs no file on disk, though a dialog named inside it is
// still looked up among the resources.
Result<Fields> read(std::string_view json) {
    return LevelDataCodec::from_json(json, "f.json");
}

// Collects the .json files at any depth below the level folder of the source tree. A missing
// folder makes the iterator throw, which fails the calling test instead of handing it an empty
// list.
std::vector<fs::path> shipped_levels() {
    std::vector<fs::path> files;
    for (const auto& entry :
         fs::recursive_directory_iterator(fs::path(LAWNKEEPER_SOURCE_RES) / LevelDataCodec::kFolder)) {
        if (entry.path().extension() == ".json")
            files.push_back(entry.path());
    }
    // Directory iteration has no specified order; sorting makes the order of loads, and so of any
    // failures, the same on each run.
    std::ranges::sort(files);
    return files;
}

// An empty object is a valid level, so a key left out of a level file takes the value listed here.
// Changing one of these defaults changes the levels that rely on it, and this test is where that
// shows.
TEST(LevelRecord, AnEmptyFileGivesEveryDefault) {
    test::LogCapture log;
    Result<Fields> read_back = read("{}");
    // ASSERT leaves the test at once; with EXPECT the dereference two lines further on would run
    // on a failed result.
    ASSERT_TRUE(read_back.ok()) << read_back.error();
    EXPECT_TRUE(log.empty());
    const Fields& f = *read_back;

    // A single-round front-lawn day level with falling sun, mowers and the house.
    EXPECT_EQ(f.game_sences, MainScenes::MainGameFront);
    EXPECT_EQ(f.game_BG, Bg::FrontDay);
    EXPECT_EQ(f.game_BGM, Bgm::FrontDay);
    // Grouped flags fail as one expression: the failure tells that some flag in the group is
    // wrong, not which one.
    EXPECT_FALSE(f.is_fog || f.is_rain);
    EXPECT_TRUE(f.is_day && f.is_day_sun && f.is_lawn_mover && f.is_zombie_can_home);
    EXPECT_TRUE(f.all_pre_plant_data.empty());
    EXPECT_EQ(f.game_round, 1);

    // Zombies shown, free card choice, no shopkeeper, no boss.
    EXPECT_FALSE(f.crazy_ulbo_dialog.has_value());
    EXPECT_TRUE(f.look_show_zombie && f.can_choosed_card);
    EXPECT_FALSE(f.is_zombieboss_appear);

    // 30 waves of ordinary, cone, pole-vaulting and bucket zombies.
    EXPECT_EQ(f.monster_mode, Monsters::Norm);
    EXPECT_FALSE(f.is_mini_zombie || f.is_big_zombie || f.is_fast_zombie || f.not_zombie_power_limit ||
                 f.plenty_of_zombies || f.banana_zombie || f.is_zombie_disappear || f.is_bungi);
    EXPECT_TRUE(f.zombie_level_limit);
    EXPECT_EQ(f.start_time, 20);
    EXPECT_EQ(f.zombie_multy, 1);
    EXPECT_EQ(f.max_wave, 30);
    EXPECT_EQ(f.zombie_refresh_types,
              (std::vector<Z>{Z::Z001Norm, Z::Z003Cone, Z::Z004PoleVaulter, Z::Z005Bucket}));
    EXPECT_EQ(f.must_be_chosen_zombie, Z::Null);
    EXPECT_TRUE(f.update_zombie.empty());
    EXPECT_EQ(f.range_num_bungi, (std::array<int, 2>{3, 5}));
    EXPECT_EQ(f.zombie_multy_hammer, 1);
    EXPECT_EQ(f.max_wave_hammer_zombie, 10);
    EXPECT_DOUBLE_EQ(f.speed_zombie_init, 1.0);
    EXPECT_DOUBLE_EQ(f.speed_zombie_add, 0.15);
    EXPECT_DOUBLE_EQ(f.speed_zombie_max, 2.0);
    EXPECT_FALSE(f.is_have_tombston);
    EXPECT_EQ(f.init_tombstone_num, 0);

    // A seed bank of the profile's bought slots (10), 50 sun, the shovel.
    EXPECT_EQ(f.card_mode, Cards::Norm);
    EXPECT_FALSE(f.forbid_sun_produce_plant || f.is_seed_rain || f.is_mode_column);
    // This default also limits the pre-chosen cards: a level that lists more of them than
    // max_choosed_card_num is refused, so a longer list has to raise the number too.
    EXPECT_EQ(f.max_choosed_card_num, 10);
    EXPECT_EQ(f.start_sun, 50);
    EXPECT_TRUE(f.pre_choosed_card_list_plant.empty() && f.pre_choosed_card_list_zombie.empty());
    EXPECT_EQ(f.get_card, PlantType::Null);
    EXPECT_TRUE(f.is_shovel);
    EXPECT_TRUE(f.all_card_plant_type_probability.empty() && f.all_card_zombie_type_probability.empty() &&
                f.card_order_plant.empty() && f.card_order_zombie.empty());
    EXPECT_TRUE(f.all_card_plant_type_probability_seed_rain.empty() &&
                f.all_card_zombie_type_probability_seed_rain.empty() &&
                f.card_order_plant_seed_rain.empty() && f.card_order_zombie_seed_rain.empty());
    EXPECT_DOUBLE_EQ(f.create_new_card_speed, 1.0);

    // No vases.
    EXPECT_FALSE(f.is_pot_mode || f.is_can_look_random_res_pot || f.is_save_plant_on_pot_mode);
    EXPECT_EQ(f.pot_mode, Pots::Null);
    // The second number is left out when cells are counted: 4 to 9 gives columns 4, 5, 6, 7 and 8.
    // On five rows that is 5 x 5 = 25 cells, the figure in the refusal for the fixed vase layout
    // further down.
    EXPECT_EQ(f.pot_col_range, (std::array<int, 2>{4, 9}));
    EXPECT_DOUBLE_EQ(f.weight_res_fiexd, 1.0);
    EXPECT_EQ(f.weight_pot_type, (std::array<int, 3>{6, 2, 2}));
    EXPECT_EQ(f.random_pot_num_on_fixed_mode, (std::array<int, 3>{0, 0, 0}));
    EXPECT_TRUE(f.candidate_plant_pot.empty() && f.candidate_zombie_pot.empty() &&
                f.random_pot_plant.empty() && f.random_pot_zombie.empty() && f.plant_pot.empty() &&
                f.zombie_pot.empty());

    // No zombie side, no bowling line, no hammer.
    EXPECT_FALSE(f.is_zombie_mode || f.is_bowling_stripe || f.is_hammer);
    EXPECT_EQ(f.plant_col_on_zombie_mode, 4);
    EXPECT_TRUE(f.all_plants_weight_on_zombie_mode.empty() && f.all_must_plants_on_zombie_mode.empty());
    EXPECT_EQ(f.plant_cell_col_j, 2);
    // A level that gives this table must give all four keys; one with left_can_plant alone is
    // refused below, not filled up from these defaults.
    EXPECT_EQ(f.plant_cell_can_use, (std::map<std::string, bool, std::less<>>{{"left_can_plant", true},
                                                                              {"right_can_plant", true},
                                                                              {"left_can_zombie", true},
                                                                              {"right_can_zombie", true}}));

    // Without a place: mode Null, id "test", no save name; the preparation's tables are empty.
    EXPECT_EQ(f.game_mode, MainScenes::Null);
    EXPECT_EQ(f.level_page, 0);
    EXPECT_EQ(f.level_id, "test");
    EXPECT_EQ(f.save_game_name, "");
    EXPECT_FALSE(f.save_game_data_main_game.has_value());
    // Both row types are present with empty counts. An empty outer map would not compare equal, so
    // a change that drops the keys shows up here.
    EXPECT_EQ(f.candidate_zombie_pot_with_zombie_row_type,
              (Fields::ZombieCountsByRowType{{ZombieRowType::Land, {}}, {ZombieRowType::Pool, {}}}));
    // Agrees with the default weight_pot_type above: 6 + 2 + 2 = 10.
    EXPECT_EQ(f.weight_pot_type_sum, 10);
    EXPECT_TRUE(f.random_pot_zombie_with_zombie_row_type.empty() &&
                f.zombie_pot_with_zombie_row_type.empty());
    EXPECT_EQ(f.pot_num_on_fixed_mode, 0);
}

// Covers the forms a value may take. Enumerations are given by number, and tables keyed by a kind
// or a card number use JSON strings as keys, since JSON allows no other: {"3": 500} becomes
// Z003Cone with 500. A whole number written as 40.0 counts as the integer 40, while 20.5 is
// refused in the table of broken rules.
TEST(LevelRecord, SettingsAreReadByNameInTheirForms) {
    test::LogCapture log;
    Result<Fields> f = read(R"({
        "type": "ResourceLevelData", "game_sences": 1, "game_BG": 3, "max_wave": 40.0,
        "weight_res_fiexd": 0.25, "zombie_refresh_types": [1, 12, 12],
        "update_zombie": {"3": 500}, "card_order_zombie_seed_rain": {"2": 30},
        "all_plants_weight_on_zombie_mode": {"62": 1.5}, "pot_col_range": [9, 4],
        "all_pre_plant_data": [{"plant_type": 62, "plant_cell_pos": [6, 0], "is_imitater_plant": true}, null],
        "crazy_ulbo_dialog": {"dialog_detail_list": [{"text": "a\nb", "is_choosed": true}], "is_grab": true}})");
    ASSERT_TRUE(f.ok()) << f.error();
    // The message is evaluated on failure alone, that is when the log has at least one line, so
    // front() is not called on an empty list.
    EXPECT_TRUE(log.empty()) << log.lines().front();
    EXPECT_EQ(f->game_sences, MainScenes::MainGameBack);
    EXPECT_EQ(f->game_BG, Bg::Fog) << "3 is Fog";
    EXPECT_EQ(f->max_wave, 40);
    EXPECT_DOUBLE_EQ(f->weight_res_fiexd, 0.25);
    // The repeated 12 survives: the list is kept as written, with its order and duplicates, and is
    // not reduced to a set.
    EXPECT_EQ(f->zombie_refresh_types, (std::vector<Z>{Z::Z001Norm, Z::Z012Snorkle, Z::Z012Snorkle}));
    EXPECT_EQ(f->update_zombie, (Fields::ZombieCounts{{Z::Z003Cone, 500}}));
    // The key is a card number and stays a plain int, while the value is a zombie kind. The number
    // in an enumerator's name is not its value: 30 is Z026Zombieboss here, and 62 is P066Banana in
    // the next check. Level files must use the value.
    EXPECT_EQ(f->card_order_zombie_seed_rain, (std::map<int, Z>{{2, Z::Z026Zombieboss}}));
    EXPECT_EQ(f->all_plants_weight_on_zombie_mode,
              (std::map<PlantType, double>{{PlantType::P066Banana, 1.5}}));
    EXPECT_EQ(f->pot_col_range, (std::array<int, 2>{9, 4}))
        << "put in order by the preparation, not the reading";
    // The null entry still takes a place in the list, so the size is 2 and the positions match
    // those in the file. That keeps an index in a message, such as all_pre_plant_data[1], pointing
    // at the right entry.
    ASSERT_EQ(f->all_pre_plant_data.size(), 2u);
    EXPECT_EQ(f->all_pre_plant_data[0], (PrePlantResource{PlantType::P066Banana, {6, 0}, true}))
        << "the back yard has six rows";
    EXPECT_FALSE(f->all_pre_plant_data[1].has_value()) << "an empty entry stays for the lawn to report";
    ASSERT_TRUE(f->crazy_ulbo_dialog.has_value());
    // The raw string literal hands the two characters \n to the JSON parser, which turns them into
    // a line break, so the expected text holds a real one. The keys left out of the line take
    // their defaults, among them -1 for the item in the hand.
    EXPECT_EQ(f->crazy_ulbo_dialog->dialog_detail_list,
              (std::vector<CrazyUlboDialogDetailResource>{{"a\nb", false, false, -1, true}}));
    EXPECT_TRUE(f->crazy_ulbo_dialog->is_grab);
}

// A misspelt key must not pass silently: max_wav leaves max_wave at its default of 30, and the
// warning is the one hint the level's author gets. Fields that the game fills in itself are
// ignored as well, so level_id and save_game_name keep their defaults, while the valid start_sun
// beside them is still taken.
TEST(LevelRecord, UnknownKeysAndTheGamesOwnFieldsAreIgnoredWithAWarning) {
    test::LogCapture log;
    Result<Fields> f =
        read(R"({"max_wav": 20, "level_id": "x", "save_game_name": "../../evil", "start_sun": 75,
                                "all_pre_plant_data": [{"plant_type": 1, "colour": "red"}],
                                "crazy_ulbo_dialog": {"dialog_detail_list": [{"txt": "hi"}]}})");
    ASSERT_TRUE(f.ok()) << f.error();
    EXPECT_EQ(f->start_sun, 75);
    EXPECT_EQ(f->max_wave, 30);
    EXPECT_EQ(f->level_id, "test");
    EXPECT_EQ(f->save_game_name, "");
    // Nested problems are reported with the path to the key, list positions included, so that a
    // wrong key inside a long list can be found.
    for (const char* line :
         {"warning: f.json: max_wav: unknown key, ignored", "warning: f.json: level_id: set by the game",
          "warning: f.json: save_game_name: set by the game",
          "warning: f.json: all_pre_plant_data[0]: colour: unknown key",
          "warning: f.json: crazy_ulbo_dialog: dialog_detail_list[0]: txt: unknown key"})
        EXPECT_TRUE(log.contains(line)) << line;
    EXPECT_EQ(log.error_count(), 0);
}

// Each row breaks a rule, and the message has to name the key and the rule. A refusal covers the
// whole file: no partly filled record comes back, even when the other keys are fine.
TEST(LevelRecord, BrokenRulesRefuseTheFileNamingKeyAndRule) {
    struct Case {
        // A view with its own length can hold a text with a NUL inside. Built from a plain C
        // string it would end at the NUL, and what is left, {"start_sun": 50}, is a valid level
        // that would not be refused.
        std::string_view json;
        // The start of the expected message. The rest is left open, because some messages go on
        // with details, such as those of a parse error.
        std::string_view error;
    };
    // Several rows depend on more than one key, and defaults take part in those checks. card_mode
    // 2 alone fails because both card weight tables are empty by default. The fixed vase layout
    // asks for 20 + 3 + 2 + 1 = 26 vases, one more than the 25 cells of the default columns. The
    // cap of 1000000 on a vase weight keeps the sum of three at 3000000 or less, where two weights
    // of 2147483647 would exceed a 32-bit int.
    const Case cases[] = {
        {"{", "f.json: parse error"},
        {"[1]", "f.json: expected a JSON object"},
        {R"({"type": "ResourceSaveGameMainGame"})", "f.json: type: not a level record"},
        {R"({"game_sences": 6})", "f.json: game_sences: expected a battle scene 0 to 5"},
        {R"({"game_sences": 100})", "f.json: game_sences: expected a battle scene 0 to 5"},
        {R"({"game_BG": 9})", "f.json: game_BG: expected a background 0 to 8"},
        {R"({"game_BGM": -1})", "f.json: game_BGM: expected a music track 0 to 10"},
        {R"({"monster_mode": 3})", "f.json: monster_mode: expected a zombie mode 0 to 2"},
        {R"({"card_mode": 5})", "f.json: card_mode: expected a card mode 0 to 4"},
        {R"({"pot_mode": "Weight"})", "f.json: pot_mode: expected an integer"},
        {R"({"is_fog": 1})", "f.json: is_fog: expected true or false"},
        {R"({"max_wave": 25})", "f.json: max_wave: must be a multiple of 10 from 10 to 1000000"},
        {R"({"max_wave": 0})", "f.json: max_wave: must be a multiple of 10 from 10 to 1000000"},
        {R"({"max_wave": -10})", "f.json: max_wave: must be a multiple of 10 from 10 to 1000000"},
        {R"({"max_wave": 20.5})", "f.json: max_wave: expected an integer"},
        {R"({"max_wave": 1000010})", "f.json: max_wave: must be a multiple of 10 from 10 to 1000000"},
        {R"({"max_wave_hammer_zombie": 5})",
         "f.json: max_wave_hammer_zombie: must be a multiple of 10 from 10"},
        {R"({"max_wave_hammer_zombie": 15})",
         "f.json: max_wave_hammer_zombie: must be a multiple of 10 from 10"},
        {R"({"zombie_refresh_types": [1, 11]})",
         "f.json: zombie_refresh_types: kind 11 cannot come in waves"},
        {R"({"zombie_refresh_types": [30]})", "f.json: zombie_refresh_types: kind 30 cannot come in waves"},
        {R"({"must_be_chosen_zombie": 39})", "f.json: must_be_chosen_zombie: kind 39 cannot come in waves"},
        {R"({"max_choosed_card_num": 0})", "f.json: max_choosed_card_num: expected 1 to 15 seed slots"},
        {R"({"max_choosed_card_num": 16})", "f.json: max_choosed_card_num: expected 1 to 15 seed slots"},
        {R"({"game_round": 0})", "f.json: game_round: expected rounds from 1 to 1000000"},
        {R"({"weight_res_fiexd": 1.01})", "f.json: weight_res_fiexd: expected a chance from 0 to 1"},
        {R"({"weight_res_fiexd": -0.1})", "f.json: weight_res_fiexd: expected a chance from 0 to 1"},
        {R"({"all_pre_plant_data": [{"plant_type": 1, "plant_cell_pos": [1, 2.5]}]})",
         "f.json: all_pre_plant_data[0]: plant_cell_pos[1]: expected an integer"},
        {R"({"start_sun": 1e999})", "f.json: number overflow"},
        {std::string_view("{\"start_sun\": 50}\0junk", 21), "f.json: a NUL byte at line 1"},
        {R"({"all_pre_plant_data": [{"plant_cell_pos": [1, 1]}]})",
         "f.json: all_pre_plant_data[0]: plant_type: an entry names the plant to place"},
        {R"({"all_pre_plant_data": {"plant_type": 1}})", "f.json: all_pre_plant_data: expected a list"},
        {R"({"zombie_refresh_types": [1, 40]})", "f.json: zombie_refresh_types[1]: 40 is no zombie kind"},
        {R"({"get_card": 66})", "f.json: get_card: 66 is no plant kind"},
        {R"({"zombie_refresh_types": [1, 0]})",
         "f.json: zombie_refresh_types[1]: 0 (Null) names no zombie here"},
        {R"({"all_card_plant_type_probability": {"0": 3}})",
         "f.json: all_card_plant_type_probability: 0: 0 (Null) names no plant here"},
        {R"({"card_order_zombie": {"4": 0}})", "f.json: card_order_zombie: 4: 0 (Null) names no zombie here"},
        {R"({"plant_pot": {"70": 1}})", "f.json: plant_pot: 70: 70 is no plant kind"},
        {R"({"plant_pot": {"pea": 1}})", "f.json: plant_pot: pea: expected a plant kind number"},
        {R"({"plant_pot": {"1": -1}})", "f.json: plant_pot: 1: expected a number from 0 to 1000000"},
        {R"({"weight_pot_type": [2147483647, 2147483647, 0]})",
         "f.json: weight_pot_type[0]: expected weights from 0 to 1000000"},
        {R"({"card_order_plant": {"-1": 1}})", "f.json: card_order_plant: -1: expected a card number >= 0"},
        {R"({"pre_choosed_card_list_plant": [1, 2, 3], "max_choosed_card_num": 2})",
         "f.json: pre_choosed_card_list_plant: holds more cards than max_choosed_card_num"},
        {R"({"card_mode": 2})",
         "f.json: all_card_plant_type_probability: a conveyor-belt level needs a card weight above 0"},
        {R"({"is_seed_rain": true, "all_card_plant_type_probability_seed_rain": {"1": 0}})",
         "f.json: all_card_plant_type_probability_seed_rain: a seed-rain level needs a card weight above 0"},
        {R"({"pot_mode": 1, "weight_pot_type": [0, 0, 0]})",
         "f.json: weight_pot_type: the weighted vase layout needs a look weight above 0"},
        {R"({"pot_mode": 2, "plant_pot": {"1": 20}, "random_pot_num_on_fixed_mode": [3, 2, 1]})",
         "f.json: pot_col_range: the fixed vase layout asks for 26 vases but its columns hold 25 cells"},
        {R"({"plant_cell_can_use": {"left_can_plant": false}})",
         "f.json: plant_cell_can_use: must give exactly left_can_plant"},
        {R"({"plant_cell_col_j": 9})", "f.json: plant_cell_col_j: must be a column of the 5 x 9 lawn"},
        {R"({"plant_col_on_zombie_mode": 10})",
         "f.json: plant_col_on_zombie_mode: must be at most the 9 columns"},
        {R"({"range_num_bungi": [3]})", "f.json: range_num_bungi: expected a list of 2 integers"},
        {R"({"create_new_card_speed": 0})", "f.json: create_new_card_speed: expected a number above 0"},
        {R"({"zombie_multy": 0})", "f.json: zombie_multy: expected a multiplier from 1 to 1000000"},
        {R"({"crazy_ulbo_dialog": {"dialog_detail_list": []}})",
         "f.json: crazy_ulbo_dialog: a dialog before the battle has at least one line"},
        {R"({"crazy_ulbo_dialog": {"dialog_detail_list": [{"text": 3}]}})",
         "f.json: crazy_ulbo_dialog: dialog_detail_list[0]: text: expected a text"},
        {R"({"crazy_ulbo_dialog": {"dialog_detail_list": [{}], "all_hand_itmes_scene": [""]}})",
         "f.json: crazy_ulbo_dialog: all_hand_itmes_scene[0]: names no scene"},
        {R"({"crazy_ulbo_dialog": "resources/crazy_ulbo_dialog/none"})",
         "f.json: crazy_ulbo_dialog: resource not found"},
        {R"({"crazy_ulbo_dialog": "../../etc/passwd"})", "f.json: crazy_ulbo_dialog: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // A fresh capture for each row, so that a warning from an earlier text cannot satisfy the
        // check for a later one.
        test::LogCapture log;
        Result<Fields> f = read(c.json);
        // A text that is accepted by mistake has no error to compare, so the test stops there, and
        // the trace shows which text it was.
        ASSERT_FALSE(f.ok());
        // rfind with position 0 can match at the very start only, which makes this a test for a
        // prefix: the message has to begin with the expected text, not merely contain it.
        EXPECT_EQ(f.error().rfind(c.error, 0), 0u) << f.error();
        // Picks the rows with an unknown kind number: 40, 66 and 70. The lookup of a kind logs a
        // warning of its own next to the returned error, and that line must name the level file
        // too. The space after "no" keeps a message with "is not" from matching.
        if (c.error.find("is no ") != std::string_view::npos) {
            EXPECT_TRUE(log.has(LogLevel::Warning, "f.json: ")) << "the registry's warning names the file";
        }
    }
}

// A plant placed off the lawn costs that entry alone, unlike the broken rules above, which refuse
// the level. Rows are accepted from 0 up to the number of rows and columns from 0 to 9, both ends
// included. The limit for rows follows the scene: row 6 is outside on the 5-row front lawn but
// valid with game_sences 1, where row 7 is the first one outside.
TEST(LevelRecord, PrePlantedEntriesOffTheLawnAreSkippedWithAWarning) {
    struct Case {
        std::string_view json;
        std::vector<std::array<int, 2>> kept;  // the cells left, in order
        const char* warning;
    };
    // The third text has a null in front, and its warning still says [1], so empty entries count
    // in the numbering. The last one uses the lowest 32-bit integer, which must be reported
    // unchanged and not wrap into the valid range.
    const Case cases[] = {
        {R"({"all_pre_plant_data": [{"plant_type": 1, "plant_cell_pos": [6, 1]},
                                    {"plant_type": 2, "plant_cell_pos": [1, 1]}]})",
         {{1, 1}},
         "f.json: all_pre_plant_data[0]: plant_cell_pos: (6, 1) is outside the 5 x 9 lawn"},
        {R"({"game_sences": 1, "all_pre_plant_data": [{"plant_type": 1, "plant_cell_pos": [7, 1]}]})",
         {},
         "f.json: all_pre_plant_data[0]: plant_cell_pos: (7, 1) is outside the 6 x 9 lawn"},
        {R"({"all_pre_plant_data": [null, {"plant_type": 1, "plant_cell_pos": [1, 10]},
                                    {"plant_type": 1, "plant_cell_pos": [0, 9]}]})",
         {{0, 9}},
         "f.json: all_pre_plant_data[1]: plant_cell_pos: (1, 10) is outside"},
        {R"({"all_pre_plant_data": [{"plant_type": 1, "plant_cell_pos": [-1, 0]},
                                    {"plant_type": 1, "plant_cell_pos": [2, -2147483648]}]})",
         {},
         "f.json: all_pre_plant_data[1]: plant_cell_pos: (2, -2147483648) is outside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        test::LogCapture log;
        Result<Fields> f = read(c.json);
        ASSERT_TRUE(f.ok()) << "the rest of the level stands: " << f.error();
        std::vector<std::array<int, 2>> kept;
        for (const auto& entry : f->all_pre_plant_data) {
            // Entries without a value are passed over, so the comparison holds whether a skipped
            // entry stays in the list as an empty one or is taken out. The code under test is free
            // to do either.
            if (entry)
                kept.push_back(entry->plant_cell_pos);
        }
        EXPECT_EQ(kept, c.kept);
        EXPECT_TRUE(log.has(LogLevel::Warning, c.warning));
        EXPECT_TRUE(log.has(LogLevel::Warning, "the entry is skipped"));
    }
}

// The counterpart of the refusals: values exactly on a limit must pass, so that a check written
// with < in place of <= is noticed.
TEST(LevelRecord, ValuesAtTheEdgesOfTheRulesAreAccepted) {
    // The vase rows fill their columns exactly: 20 + 3 + 1 + 1 = 25 cells on five rows, and 30 on
    // the six rows of game_sences 1. The pre-chosen lists hold two cards apiece with a limit of 2,
    // so the limit does not apply to their sum of 4. Column 8 is the last for plant_cell_col_j,
    // where 9 is refused, while plant_col_on_zombie_mode may be 9, the number of columns. One
    // table with a weight above 0 is enough for a conveyor belt, here the zombies'.
    const std::string_view cases[] = {
        R"({"max_wave": 10, "max_choosed_card_num": 1, "game_round": 1, "weight_res_fiexd": 0})",
        R"({"max_choosed_card_num": 15, "weight_res_fiexd": 1, "max_wave": 1000000})",
        R"({"all_pre_plant_data": [{"plant_type": 1, "plant_cell_pos": [5, 9]}, {"plant_type": 1}]})",
        R"({"game_sences": 1, "all_pre_plant_data": [{"plant_type": 17, "plant_cell_pos": [6, 0]}]})",
        R"({"pre_choosed_card_list_plant": [1, 2], "pre_choosed_card_list_zombie": [0, 3],
            "max_choosed_card_num": 2})",
        R"({"pot_mode": 2, "plant_pot": {"1": 20}, "random_pot_num_on_fixed_mode": [3, 1, 1]})",
        R"({"pot_mode": 2, "plant_pot": {"36": 5, "1": 25}})",  // the coffee bean never takes a vase
        R"({"pot_mode": 2, "game_sences": 1, "zombie_pot": {"12": 30}})",
        R"({"card_mode": 2, "all_card_zombie_type_probability": {"1": 1}})",
        R"({"plant_cell_col_j": 8, "plant_col_on_zombie_mode": 9})",
        R"({"pot_mode": 1, "candidate_plant_pot": {"0": 1}, "candidate_zombie_pot": {"0": 1}})",  // blacklisted
    };
    for (std::string_view json : cases) {
        SCOPED_TRACE(json);
        Result<Fields> f = read(json);
        // EXPECT lets the loop go on, so one run reports all the texts that are wrongly refused.
        EXPECT_TRUE(f.ok()) << f.error();
    }
}

// A level may name a dialog in place of writing it out. The name in the level has no .json ending,
// while load() is given the file with it; both ways must lead to the same content.
TEST(LevelRecord, ShippedDialogsAreNamedByTheirResourceName) {
    test::LogCapture log;
    Result<Fields> by_name = read(R"({"crazy_ulbo_dialog": "resources/crazy_ulbo_dialog/test_level_intro"})");
    ASSERT_TRUE(by_name.ok()) << by_name.error();
    Result<CrazyUlboDialogResource> file =
        CrazyUlboDialogResource::load("resources/crazy_ulbo_dialog/test_level_intro.json");
    ASSERT_TRUE(file.ok()) << file.error();
    // Compares an optional with a plain value: an empty optional is unequal, so a dialog that was
    // not found fails here without being dereferenced.
    EXPECT_EQ(by_name->crazy_ulbo_dialog, *file);
    ASSERT_EQ(file->dialog_detail_list.size(), 3u);
    EXPECT_TRUE(file->dialog_detail_list[0].is_hand);
    // 0 is a real item here, distinct from the -1 that a line without an item carries. Code that
    // asks whether an item is held must not test the number for being nonzero.
    EXPECT_EQ(file->dialog_detail_list[0].hand_item_id, 0);
    EXPECT_TRUE(file->dialog_detail_list[2].is_crazy);
    EXPECT_EQ(file->all_hand_itmes_scene.size(), 1u);
    EXPECT_TRUE(log.empty());
}

TEST(LevelRecord, EveryShippedLevelLoadsWithoutAWord) {
    const std::vector<fs::path> files = shipped_levels();
    // Without a lower bound an empty or moved folder would pass, because the loops below would
    // have nothing to check.
    ASSERT_GE(files.size(), 7u);
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        test::LogCapture log;
        Result<Ref<ResourceLevelData>> level = LevelDataCodec::load_file(file);
        EXPECT_TRUE(level.ok()) << level.error();
        EXPECT_TRUE(log.empty()) << log.lines().front();
    }

    // The second pass looks at the levels as a set: together they must use all five card modes, 0
    // to 4, and contain a multi-round level and a vase level. Removing or changing a level can
    // break this even when the remaining files are valid.
    std::set<Cards> modes;
    bool multi_round = false, vases = false;
    for (const fs::path& file : files) {
        Result<Ref<ResourceLevelData>> level = LevelDataCodec::load_file(file);
        ASSERT_TRUE(level.ok());
        modes.insert((*level)->card_mode);
        multi_round |= (*level)->game_round > 1;
        // Both settings are needed for a vase level: is_pot_mode with the layout left at Null does
        // not count.
        vases |= (*level)->is_pot_mode && (*level)->pot_mode != Pots::Null;
    }
    EXPECT_EQ(modes.size(), 5u) << "a level for every card mode";
    EXPECT_TRUE(multi_round);
    EXPECT_TRUE(vases);
}

// Loading a record gives it no place in the level selection, so its mode stays Null and its save
// name empty. With an empty save name no round save is written, which suits a battle of a single
// round.
TEST(LevelRecord, TheTwoPlayerRecordIsPlayedWithoutAPlace) {
    Result<Ref<ResourceLevelData>> level = LevelDataCodec::load_resource(LevelDataCodec::kMultiplayerDay);
    ASSERT_TRUE(level.ok()) << level.error();
    EXPECT_EQ((*level)->card_mode, Cards::MultiPlayer);
    EXPECT_EQ((*level)->game_mode, MainScenes::Null) << "a won two-player battle returns to the start menu";
    EXPECT_EQ((*level)->save_game_name, "");
    EXPECT_EQ((*level)->game_round, 1);
}

// Runs the level check as a command would: on real files, judged by its exit status and its
// standard output. Broken files are written to the test's temporary folder, away from the shipped
// ones.
class LevelCheckTest : public test::TempFolderTest {
  protected:
    std::string write(std::string_view name, std::string_view text) {
        // The stream is a temporary that is destroyed at the end of the statement, which flushes
        // and closes the file before the path is handed out for reading.
        std::ofstream(path(name)) << text;
        return path(name).string();
    }

    // The exit status and what went to standard output.
    std::pair<int, std::string> check(const std::vector<std::string>& files) {
        test::LogCapture quiet;
        // Only one capture of standard output may be open at a time, and it has to be ended by
        // GetCapturedStdout(). An early return between the two would leave it open and disturb the
        // next capture.
        testing::internal::CaptureStdout();
        int status = check_level_files(files);
        return {status, testing::internal::GetCapturedStdout()};
    }
};

TEST_F(LevelCheckTest, AcceptsEveryShippedLevelAndRefusesABrokenOne) {
    std::vector<std::string> files;
    // Grows in step with the list of files, one "ok: " line per file in the same order, and is
    // compared as a whole, so an extra, missing or reordered line fails the first check.
    std::string want;
    for (const fs::path& file : shipped_levels()) {
        files.push_back(file.string());
        want += "ok: " + file.string() + "\n";
    }
    EXPECT_EQ(check(files), std::make_pair(0, want));

    const std::string broken = write("broken.json", R"({"max_wave": 25})");
    const std::string missing = path("missing.json").string();
    files.push_back(broken);
    files.push_back(missing);
    auto [status, out] = check(files);
    // One bad file is enough for status 1, yet the check does not stop at it: the missing file
    // after the broken one is reported as well.
    EXPECT_EQ(status, 1);
    EXPECT_NE(out.find(want), std::string::npos) << "the good files still pass";
    // The message starts with the full path of the file here, in the place where read() puts
    // "f.json".
    EXPECT_NE(out.find("refused: " + broken + ": max_wave: must be a multiple of 10 from 10 to 1000000\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("refused: cannot open " + missing), std::string::npos) << out;

    // No files gives a status of its own, so a caller with an empty list cannot mistake it for
    // success (0) or for a refused level (1).
    EXPECT_EQ(check({}).first, 2) << "no file to check";
}

}  // namespace
}  // namespace lk::game
