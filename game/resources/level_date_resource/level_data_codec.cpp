/*
 * Turns the JSON text of a level record into a ResourceLevelData, or into an error. load_file()
 * and load_resource() differ in where the text comes from; both pass it to from_json(). There
 * read_settings() fills a LevelDataFields key by key, check_rules() then tests the settings
 * against each other, and drop_off_lawn_pre_plants() removes entries that do not fit the lawn. One
 * RecordReader goes through the first two steps and collects their failures, so its status decides
 * whether the fields are returned.
 */
#include "game/resources/level_date_resource/level_data_codec.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "engine/core/log.h"
#include "engine/io/file_ops.h"
#include "engine/io/json_io.h"
#include "game/consts/zombie_wave_tables.h"
#include "game/core/global_read_data.h"
#include "game/core/resource_file.h"
#include "game/resources/record_reader.h"

namespace lk::game {

namespace {

using Json = nlohmann::json;
using R = RecordReader;
using Fields = LevelDataFields;

// The settings are stored as int, so this is the largest number a key may give where no tighter
// limit applies.
constexpr int64_t kIntMax = INT32_MAX;
// Counts, weights and sun stay far from the integer limit, so that the preparation's and the waves'
// sums of them cannot overflow.
constexpr int64_t kCountMax = 1'000'000;
constexpr double kRealMax = 1.0e9;
constexpr std::string_view kMaxWaveRule = "must be a multiple of 10 from 10 to 1000000";
// Begins with a space because it is added after the kind's number, as in "kind 7 cannot come in
// waves".
constexpr const char* kNoWavePower = " cannot come in waves (it has no wave power)";

// The record's fields that only the game sets.
constexpr std::array<std::string_view, 10> kNotSettings = {
    "game_mode",
    "level_page",
    "level_id",
    "save_game_name",
    "save_game_data_main_game",
    "candidate_zombie_pot_with_zombie_row_type",
    "weight_pot_type_sum",
    "random_pot_zombie_with_zombie_row_type",
    "zombie_pot_with_zombie_row_type",
    "pot_num_on_fixed_mode",
};

// plant_cell_can_use must give all of these and nothing else; read_settings() compares against
// this list.
constexpr std::array<std::string_view, 4> kCellUseKeys = {"left_can_plant", "right_can_plant",
                                                          "left_can_zombie", "right_can_zombie"};

R::Parse<int> count() {
    return R::integer(0, kCountMax, "expected a number from 0 to 1000000");
}

// Counts or weights by kind. The vase tables may name Null, which the preparation's blacklist drops;
// anywhere else a Null kind would be drawn or placed, so it is refused.
R::Parse<Fields::PlantCounts> plant_counts(R::NullKind null = R::NullKind::Refused) {
    return R::map<PlantType, int>(R::plant_kind(null), count());
}

R::Parse<Fields::ZombieCounts> zombie_counts(R::NullKind null = R::NullKind::Refused) {
    return R::map<ZombieType, int>(R::zombie_kind(null), count());
}

const R::NullKind kVaseTable = R::NullKind::Allowed;

R::Parse<int> card_number() {
    return R::integer(0, kIntMax, "expected a card number >= 0");
}

// A null entry is accepted and becomes an empty optional, which is not an error. It keeps its
// place in the list, so [null, {...}] yields two entries and the second is still number 1 in
// messages.
Result<std::optional<PrePlantResource>> read_pre_plant(const Json& json, const std::string& where) {
    if (json.is_null())
        return std::optional<PrePlantResource>();
    PrePlantResource entry;
    R reader(json, where);
    reader.read("plant_type", entry.plant_type, R::plant_kind());
    // A cell off the lawn is no reason to refuse the level: the entry is skipped (drop_off_lawn_pre_plants).
    reader.read("plant_cell_pos", entry.plant_cell_pos,
                R::ints<2>(INT32_MIN, kIntMax, "expected (row, column)"));
    reader.read("is_imitater_plant", entry.is_imitater_plant, R::boolean());
    // Tested only when the reads went well, so that a plant_type that could not be read is not
    // also reported as naming no plant.
    if (!reader.failed() && entry.plant_type == PlantType::Null)
        reader.fail("plant_type", "an entry names the plant to place");
    if (Status status = reader.status(); !status)
        return Error{status.error()};
    reader.warn_unknown_keys();
    return std::optional<PrePlantResource>(entry);
}

// Takes three forms: null for no dialog, a string naming a shipped dialog, or the dialog object
// itself.
Result<std::optional<CrazyUlboDialogResource>> read_dialog(const Json& json, const std::string& where) {
    if (json.is_null())
        return std::optional<CrazyUlboDialogResource>();
    Result<CrazyUlboDialogResource> dialog = json.is_string()
                                                 ? CrazyUlboDialogResource::load(json.get<std::string>())
                                                 : CrazyUlboDialogResource::from_json(json, where);
    // An error from load() begins with the dialog's file, so the place in the level is put in
    // front of it. An error from from_json() begins with that place already and is passed on
    // unchanged.
    if (!dialog)
        return Error{json.is_string() ? where + ": " + dialog.error() : dialog.error()};
    // An object without lines is a valid dialog for from_json(); the rule that there must be
    // something to say belongs to levels and is checked here.
    if (dialog->dialog_detail_list.empty())
        return Error{where + ": a dialog before the battle has at least one line"};
    return std::optional<CrazyUlboDialogResource>(std::move(*dialog));
}

// Reads each setting into its field and returns nothing: failures stay in r, and the caller must
// ask it before using f. Rules that need two settings wait for check_rules(), because the other
// setting may not have been read yet.
void read_settings(R& r, Fields& f) {
    r.read("game_sences", f.game_sences, R::enumeration<MainScenes>(5, "a battle scene"));
    r.read("game_BG", f.game_BG, R::enumeration<Fields::GameBg>(8, "a background"));
    r.read("game_BGM", f.game_BGM, R::enumeration<Fields::GameBGM>(10, "a music track"));
    // The first element spells out std::pair because that gives the whole list its type; the plain
    // braces after it could not be deduced alone. Holding pointers to the fields lets one loop
    // fill them all.
    for (auto [key, field] : {std::pair{"is_fog", &f.is_fog},
                              {"is_rain", &f.is_rain},
                              {"is_day", &f.is_day},
                              {"is_day_sun", &f.is_day_sun},
                              {"is_lawn_mover", &f.is_lawn_mover},
                              {"is_zombie_can_home", &f.is_zombie_can_home}})
        r.read(key, *field, R::boolean());
    r.read("all_pre_plant_data", f.all_pre_plant_data,
           R::list<std::optional<PrePlantResource>>(read_pre_plant));

    r.read("crazy_ulbo_dialog", f.crazy_ulbo_dialog,
           R::Parse<std::optional<CrazyUlboDialogResource>>(read_dialog));
    for (auto [key, field] : {std::pair{"look_show_zombie", &f.look_show_zombie},
                              {"can_choosed_card", &f.can_choosed_card},
                              {"is_zombieboss_appear", &f.is_zombieboss_appear}})
        r.read(key, *field, R::boolean());

    r.read("monster_mode", f.monster_mode, R::enumeration<Fields::E_MonsterMode>(2, "a zombie mode"));
    for (auto [key, field] : {std::pair{"is_mini_zombie", &f.is_mini_zombie},
                              {"is_big_zombie", &f.is_big_zombie},
                              {"is_fast_zombie", &f.is_fast_zombie},
                              {"zombie_level_limit", &f.zombie_level_limit},
                              {"not_zombie_power_limit", &f.not_zombie_power_limit},
                              {"plenty_of_zombies", &f.plenty_of_zombies},
                              {"banana_zombie", &f.banana_zombie},
                              {"is_zombie_disappear", &f.is_zombie_disappear},
                              {"is_bungi", &f.is_bungi}})
        r.read(key, *field, R::boolean());
    r.read("start_time", f.start_time, R::integer(0, kCountMax, "expected seconds from 0 to 1000000"));
    r.read("zombie_multy", f.zombie_multy,
           R::integer(1, kCountMax, "expected a multiplier from 1 to 1000000"));
    // Only the range is tested here. That the number is a multiple of 10 is tested in
    // check_rules() with the same message: 5 is refused here, 25 passes here and is refused there.
    r.read("max_wave", f.max_wave, R::integer(10, kCountMax, kMaxWaveRule));
    r.read("zombie_refresh_types", f.zombie_refresh_types,
           R::list<ZombieType>(R::zombie_kind(R::NullKind::Refused)));
    // Null is a possible value here: check_rules() asks for wave power only when another kind is
    // named.
    r.read("must_be_chosen_zombie", f.must_be_chosen_zombie, R::zombie_kind());
    r.read("update_zombie", f.update_zombie, zombie_counts());
    r.read("range_num_bungi", f.range_num_bungi, R::ints<2>(0, kIntMax, "expected numbers >= 0"));

    r.read("zombie_multy_hammer", f.zombie_multy_hammer,
           R::integer(1, kCountMax, "expected a multiplier from 1 to 1000000"));
    r.read("max_wave_hammer_zombie", f.max_wave_hammer_zombie, R::integer(10, kCountMax, kMaxWaveRule));
    for (auto [key, field] : {std::pair{"speed_zombie_init", &f.speed_zombie_init},
                              {"speed_zombie_add", &f.speed_zombie_add},
                              {"speed_zombie_max", &f.speed_zombie_max}})
        r.read(key, *field, R::real(0.0, kRealMax, "expected a speed factor >= 0"));

    r.read("is_have_tombston", f.is_have_tombston, R::boolean());
    r.read("init_tombstone_num", f.init_tombstone_num, count());

    r.read("card_mode", f.card_mode, R::enumeration<Fields::E_CardMode>(4, "a card mode"));
    for (auto [key, field] : {std::pair{"forbid_sun_produce_plant", &f.forbid_sun_produce_plant},
                              {"is_seed_rain", &f.is_seed_rain},
                              {"is_mode_column", &f.is_mode_column},
                              {"is_shovel", &f.is_shovel}})
        r.read(key, *field, R::boolean());
    // This number is also the limit for the two lists of pre-chosen cards, which check_rules()
    // compares with it.
    r.read("max_choosed_card_num", f.max_choosed_card_num, R::integer(1, 15, "expected 1 to 15 seed slots"));
    r.read("start_sun", f.start_sun, count());
    r.read("plants_hold_time", f.plants_hold_time,
           R::integer(0, kCountMax, "expected seconds from 0 to 1000000"));
    r.read("pre_choosed_card_list_plant", f.pre_choosed_card_list_plant, R::list<PlantType>(R::plant_kind()));
    r.read("pre_choosed_card_list_zombie", f.pre_choosed_card_list_zombie,
           R::list<ZombieType>(R::zombie_kind()));
    r.read("get_card", f.get_card, R::plant_kind());

    r.read("all_card_plant_type_probability", f.all_card_plant_type_probability, plant_counts());
    r.read("all_card_zombie_type_probability", f.all_card_zombie_type_probability, zombie_counts());
    r.read("card_order_plant", f.card_order_plant,
           R::map<int, PlantType>(card_number(), R::plant_kind(R::NullKind::Refused)));
    r.read("card_order_zombie", f.card_order_zombie,
           R::map<int, ZombieType>(card_number(), R::zombie_kind(R::NullKind::Refused)));
    // The lower limit is itself an accepted value, so "above 0" is expressed by a very small
    // number instead of 0.
    r.read("create_new_card_speed", f.create_new_card_speed,
           R::real(1.0e-6, kRealMax, "expected a number above 0"));
    r.read("all_card_plant_type_probability_seed_rain", f.all_card_plant_type_probability_seed_rain,
           plant_counts());
    r.read("all_card_zombie_type_probability_seed_rain", f.all_card_zombie_type_probability_seed_rain,
           zombie_counts());
    r.read("card_order_plant_seed_rain", f.card_order_plant_seed_rain,
           R::map<int, PlantType>(card_number(), R::plant_kind(R::NullKind::Refused)));
    r.read("card_order_zombie_seed_rain", f.card_order_zombie_seed_rain,
           R::map<int, ZombieType>(card_number(), R::zombie_kind(R::NullKind::Refused)));

    for (auto [key, field] : {std::pair{"is_pot_mode", &f.is_pot_mode},
                              {"is_can_look_random_res_pot", &f.is_can_look_random_res_pot},
                              {"is_save_plant_on_pot_mode", &f.is_save_plant_on_pot_mode}})
        r.read(key, *field, R::boolean());
    r.read("pot_mode", f.pot_mode, R::enumeration<Fields::E_PotMode>(2, "a vase layout"));
    // The two columns may come in either order and may lie past the lawn; check_rules() sorts and
    // caps them when it counts the cells of the fixed layout.
    r.read("pot_col_range", f.pot_col_range, R::ints<2>(0, kIntMax, "expected columns >= 0"));
    r.read("weight_res_fiexd", f.weight_res_fiexd, R::real(0.0, 1.0, "expected a chance from 0 to 1"));
    r.read("candidate_plant_pot", f.candidate_plant_pot, plant_counts(kVaseTable));
    r.read("candidate_zombie_pot", f.candidate_zombie_pot, zombie_counts(kVaseTable));
    r.read("weight_pot_type", f.weight_pot_type,
           R::ints<3>(0, kCountMax, "expected weights from 0 to 1000000"));
    r.read("random_pot_plant", f.random_pot_plant, plant_counts(kVaseTable));
    r.read("random_pot_zombie", f.random_pot_zombie, zombie_counts(kVaseTable));
    r.read("plant_pot", f.plant_pot, plant_counts(kVaseTable));
    r.read("zombie_pot", f.zombie_pot, zombie_counts(kVaseTable));
    r.read("random_pot_num_on_fixed_mode", f.random_pot_num_on_fixed_mode,
           R::ints<3>(0, kCountMax, "expected numbers of vases from 0 to 1000000"));

    r.read("is_zombie_mode", f.is_zombie_mode, R::boolean());
    r.read("plant_col_on_zombie_mode", f.plant_col_on_zombie_mode, count());
    r.read("all_plants_weight_on_zombie_mode", f.all_plants_weight_on_zombie_mode,
           R::map<PlantType, double>(R::plant_kind(R::NullKind::Refused),
                                     R::real(0.0, kRealMax, "expected a weight >= 0")));
    r.read("all_must_plants_on_zombie_mode", f.all_must_plants_on_zombie_mode, plant_counts());

    r.read("is_bowling_stripe", f.is_bowling_stripe, R::boolean());
    r.read("plant_cell_col_j", f.plant_cell_col_j, count());
    // Needs its own parser because the set of keys is part of the rule. The general map reader
    // first checks that the value maps strings to booleans, and the exact key check follows.
    r.read(
        "plant_cell_can_use", f.plant_cell_can_use,
        R::Parse<std::map<std::string, bool, std::less<>>>(
            [](const Json& value,
               const std::string& where) -> Result<std::map<std::string, bool, std::less<>>> {
                Result<std::map<std::string, bool>> map =
                    R::map<std::string, bool>(R::text(), R::boolean())(value, where);
                if (!map)
                    return Error{map.error()};
                // Keys in a map are unique, so four entries that include all four names leave no
                // room for another. Three names, or four with one misspelled, are refused.
                const bool exact = map->size() == kCellUseKeys.size() &&
                                   std::ranges::all_of(kCellUseKeys, [&](std::string_view k) {
                                       return map->contains(std::string(k));
                                   });
                if (!exact)
                    return Error{where +
                                 ": must give exactly left_can_plant, right_can_plant, left_can_zombie and "
                                 "right_can_zombie"};
                // The field's map uses a different comparator, which makes it another type, so the
                // entries are copied over.
                return std::map<std::string, bool, std::less<>>(map->begin(), map->end());
            }));
    r.read("is_hammer", f.is_hammer, R::boolean());

    r.read("game_round", f.game_round, R::integer(1, kCountMax, "expected rounds from 1 to 1000000"));
}

// Adds up the counts but leaves out the blacklisted kinds, which never become vases. With counts
// {A: 3, B: 2} and B on the blacklist the result is 3. The sum is 64-bit, so many large counts
// cannot overflow it.
template <class Kind, size_t N>
int64_t counted_vases(const std::map<Kind, int>& counts, const std::array<Kind, N>& blacklist) {
    int64_t total = 0;
    for (const auto& [kind, n] : counts) {
        if (std::ranges::find(blacklist, kind) == blacklist.end())
            total += n;
    }
    return total;
}

// True when neither table has an entry above 0, which includes two empty tables. One positive
// weight in either table is enough to make it false.
template <class A, class B>
bool no_weight(const A& plants, const B& zombies) {
    auto positive = [](const auto& entry) { return entry.second > 0; };
    return std::ranges::none_of(plants, positive) && std::ranges::none_of(zombies, positive);
}

// Leaves out, with a warning, the pre-planted entries whose cell is off the lawn or has a negative
// number; the rest of the level stands.
void drop_off_lawn_pre_plants(Fields& f, const std::string& where) {
    const std::array<int, 2> lawn = LevelDataCodec::lawn_row_col(f.game_sences);
    const int rows = lawn[0];
    const int cols = lawn[1];
    // Captured by reference, so the count carries on even if the algorithm copies the predicate.
    // It advances before the empty test, so the number in a warning is the entry's position in the
    // file: in [null, off-lawn entry] the warning names [1].
    size_t index = 0;
    std::erase_if(f.all_pre_plant_data, [&](const std::optional<PrePlantResource>& entry) {
        const size_t i = index++;
        if (!entry)
            return false;
        const auto [row, col] = entry->plant_cell_pos;
        // Both ends are included, since cells count from 1 and 0 stands for a whole row or column.
        // On a 5 x 9 lawn (5, 9) and (0, 3) stay and (6, 1) goes; on the 6-row lawn (6, 1) stays
        // too.
        if (row >= 0 && col >= 0 && row <= rows && col <= cols)
            return false;
        print_warning(where + ": all_pre_plant_data[" + std::to_string(i) + "]: plant_cell_pos: (" +
                      std::to_string(row) + ", " + std::to_string(col) + ") is outside the " +
                      std::to_string(rows) + " x " + std::to_string(cols) +
                      " lawn of this battle scene (cells count from 1, 0 is every row or column); the entry "
                      "is skipped");
        return true;
    });
}

// The rules that tie settings together; run once every key has been read.
void check_rules(R& r, const Fields& f) {
    const auto [rows, cols] = LevelDataCodec::lawn_row_col(f.game_sences);
    const std::string lawn =
        std::to_string(rows) + " x " + std::to_string(cols) + " lawn of this battle scene";

    if (f.max_wave % 10 != 0)
        r.fail("max_wave", kMaxWaveRule);
    if (f.max_wave_hammer_zombie % 10 != 0)
        r.fail("max_wave_hammer_zombie", kMaxWaveRule);
    for (ZombieType kind : f.zombie_refresh_types) {
        if (!ZombieWaveTables::has_power(kind)) {
            r.fail("zombie_refresh_types", "kind " + std::to_string(int(kind)) + kNoWavePower);
            // One kind without power is enough to refuse the level, so the remaining ones are not
            // reported.
            break;
        }
    }
    if (f.must_be_chosen_zombie != ZombieType::Null && !ZombieWaveTables::has_power(f.must_be_chosen_zombie))
        r.fail("must_be_chosen_zombie",
               "kind " + std::to_string(int(f.must_be_chosen_zombie)) + kNoWavePower);

    // The cast cannot wrap, because reading has already limited the number to 1 to 15.
    const size_t slots = size_t(f.max_choosed_card_num);
    if (f.pre_choosed_card_list_plant.size() > slots)
        r.fail("pre_choosed_card_list_plant", "holds more cards than max_choosed_card_num");
    if (f.pre_choosed_card_list_zombie.size() > slots)
        r.fail("pre_choosed_card_list_zombie", "holds more cards than max_choosed_card_num");

    // Asked only of levels that use the belt, so others may leave these tables empty. A weight in
    // the zombie table satisfies the rule as well, although the failure is filed under the plant
    // key.
    if (f.card_mode == Fields::E_CardMode::ConveyorBelt &&
        no_weight(f.all_card_plant_type_probability, f.all_card_zombie_type_probability))
        r.fail("all_card_plant_type_probability", "a conveyor-belt level needs a card weight above 0");
    if (f.is_seed_rain &&
        no_weight(f.all_card_plant_type_probability_seed_rain, f.all_card_zombie_type_probability_seed_rain))
        r.fail("all_card_plant_type_probability_seed_rain", "a seed-rain level needs a card weight above 0");

    // No weight can be negative after reading, so a sum of 0 means that all three are 0 and there
    // is nothing to draw from.
    if (f.pot_mode == Fields::E_PotMode::Weight &&
        std::accumulate(f.weight_pot_type.begin(), f.weight_pot_type.end(), int64_t(0)) <= 0)
        r.fail("weight_pot_type", "the weighted vase layout needs a look weight above 0");
    if (f.pot_mode == Fields::E_PotMode::Fixd) {
        // The range runs from the smaller column up to, but not including, the larger one, which
        // is capped at the lawn's width. With 5 rows, (4, 9) and (9, 4) both give 5 x 5 = 25
        // cells. For (10, 12) low is 10 and high is 9; max() turns the -1 into 0 cells, so a
        // single vase is already too many.
        const int low = std::min(f.pot_col_range[0], f.pot_col_range[1]);
        const int high = std::min(std::max(f.pot_col_range[0], f.pot_col_range[1]), cols);
        const int64_t cells = int64_t(rows) * std::max(0, high - low);
        // Everything the fixed layout has to place: the four tables without their blacklisted
        // kinds, plus the three plain numbers of random vases. With 25 cells, 25 vases fit and 26
        // are refused.
        const int64_t vases =
            counted_vases(f.random_pot_plant, GlobalReadData::blacklist_plant_types_with_pot) +
            counted_vases(f.plant_pot, GlobalReadData::blacklist_plant_types_with_pot) +
            counted_vases(f.random_pot_zombie, GlobalReadData::blacklist_zombie_types_with_pot) +
            counted_vases(f.zombie_pot, GlobalReadData::blacklist_zombie_types_with_pot) +
            std::accumulate(f.random_pot_num_on_fixed_mode.begin(), f.random_pot_num_on_fixed_mode.end(),
                            int64_t(0));
        if (vases > cells)
            r.fail("pot_col_range", "the fixed vase layout asks for " + std::to_string(vases) +
                                        " vases but its columns hold " + std::to_string(cells) + " cells");
    }

    // This is a column index from 0, so on 9 columns 8 is the last one allowed. The next setting
    // is a number of columns and may therefore be 9.
    if (f.plant_cell_col_j >= cols)
        r.fail("plant_cell_col_j",
               "must be a column of the " + lawn + " (0 to " + std::to_string(cols - 1) + ")");
    if (f.plant_col_on_zombie_mode > cols)
        r.fail("plant_col_on_zombie_mode",
               "must be at most the " + std::to_string(cols) + " columns of the lawn");
}

}  // namespace

// MainGameBack has six rows and any other scene gets five; the width is 9 in both cases. The lawn
// checks in this codec take their size from here, so a scene with another lawn has to be added
// here.
std::array<int, 2> LevelDataCodec::lawn_row_col(MainScenes battle_scene) {
    return {battle_scene == MainScenes::MainGameBack ? 6 : 5, 9};
}

// The order of the steps matters: read all keys, check the rules between them, stop on failure,
// and only then adjust and warn. A refused level thus returns its error without having printed the
// warnings that come after that point.
Result<LevelDataFields> LevelDataCodec::from_json(std::string_view text, std::string_view file) {
    const std::string where(file);
    Result<Json> parsed = parse_json(text, file);
    if (!parsed)
        return Error{parsed.error()};
    const Json& json = *parsed;

    LevelDataFields fields;
    R reader(json, where);
    // A record without "type" is accepted; one that is present must be a string equal to kType.
    // The string test comes first because get<std::string>() throws on any other JSON type.
    if (const Json* type = reader.take("type");
        type && (!type->is_string() || type->get<std::string>() != kType))
        reader.fail("type", "not a level record (expected \"" + std::string(kType) + "\")");
    read_settings(reader, fields);
    // After a failed read some fields do not hold what the file asked for, and the rules would
    // then complain about values that nobody wrote.
    if (!reader.failed())
        check_rules(reader, fields);
    if (Status status = reader.status(); !status)
        return Error{status.error()};
    // Needs the battle scene to have been read, since the scene decides the size of the lawn. It
    // changes the fields rather than the reader, so it cannot refuse the level.
    drop_off_lawn_pre_plants(fields, where);

    for (std::string_view key : kNotSettings) {
        if (json.contains(key)) {
            print_warning(where + ": " + std::string(key) +
                          ": set by the game, not by a level file; ignored");
            // Marks the key as dealt with, so that warn_unknown_keys() below does not report it a
            // second time.
            reader.ignore(key);
        }
    }
    reader.warn_unknown_keys();
    return fields;
}

// Reads a level from a path as given, with kMaxDataFileBytes as the size limit. Errors from
// reading the record carry the whole path, which tells files apart when several are checked in one
// run.
Result<Ref<ResourceLevelData>> LevelDataCodec::load_file(const std::filesystem::path& path) {
    Result<std::string> text = read_file(path, kMaxDataFileBytes);
    if (!text)
        return Error{text.error()};
    Result<LevelDataFields> fields = from_json(*text, path.string());
    if (!fields)
        return Error{fields.error()};
    // The fields are moved into a reference-counted record, so several holders can share the level
    // without copying its tables.
    return Ref<ResourceLevelData>::make(std::move(*fields));
}

// Takes a resource name with or without the ending: "multiplayer_day" becomes
// "multiplayer_day.json", and a name that already ends so is left alone. The text comes from the
// game's resources, and from there the path is the same as in load_file(), so a shipped level has
// to meet the same rules as any other file.
Result<Ref<ResourceLevelData>> LevelDataCodec::load_resource(std::string_view name) {
    std::string file(name);
    if (!file.ends_with(".json"))
        file += ".json";
    Result<std::string> text = read_resource_text(file);
    if (!text)
        return Error{text.error()};
    Result<LevelDataFields> fields = from_json(*text, file);
    if (!fields)
        return Error{fields.error()};
    return Ref<ResourceLevelData>::make(std::move(*fields));
}

}  // namespace lk::game
