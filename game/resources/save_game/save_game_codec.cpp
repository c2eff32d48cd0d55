/*
 * Turns a round save into JSON text and back. Encoding nests plants in slots, slots in cells and
 * cells in the cell manager; decoding mirrors this with one read function per record. Each of
 * those fills a fresh value through a RecordReader and returns either the finished value or an
 * error, so one bad plant deep inside refuses the whole save. The key strings appear separately on
 * the writing and the reading side and must be changed together. Whether the numbers suit a level
 * is left to RoundSaveCheck.
 */
#include "game/resources/save_game/save_game_codec.h"

#include <algorithm>
#include <cstdint>

#include "engine/io/json_io.h"
#include "game/resources/record_reader.h"

namespace lk::game {

namespace {

using Json = nlohmann::json;
using Cell = ResourceSaveGamePlantCell;
using CellManager = ResourceSaveGamePlantCellManager;
using SlotEntry = std::pair<PlacePlantInCell, PlantStateMap>;

// Upper bound for the integer fields, several of which land in an int, such as the counts of
// curr_plant_num.
constexpr int64_t kIntMax = INT32_MAX;

Json encode_plant(const PlantStateMap& plant) {
    Json json = {{"is_sleeping", plant.is_sleeping},
                 {"plant_type", int(plant.plant_type)},
                 {"curr_hp", plant.curr_hp},
                 {"is_imitater_material", plant.is_imitater_material}};
    // The key is written only when the optional holds a value, so "not set" stays distinct from
    // false after a round trip through read_plant.
    if (plant.is_grow)
        json["is_grow"] = *plant.is_grow;
    return json;
}

Json encode_cell(const Cell& cell) {
    // Starting from an explicit array makes a cell without plants come out as [] rather than null,
    // and makes each braced pair below append as one object.
    Json slots = Json::array();
    for (const auto& [slot, plant] : cell.plant_type_in_cell)
        slots.push_back({{"slot", int(slot)}, {"plant", encode_plant(plant)}});
    return {{SaveGameCodec::kTypeKey, SaveGameCodec::kPlantCellType},
            {"row_col", cell.row_col},
            {"plant_type_in_cell", std::move(slots)},
            {"is_ladder", cell.is_ladder},
            {"can_produce_sun", cell.can_produce_sun}};
}

Json encode_cell_manager(const CellManager& manager) {
    Json cells = Json::array();
    for (const Cell& cell : manager.all_plant_cells_datas)
        cells.push_back(encode_cell(cell));
    // JSON object keys are strings, so a kind is written as its number: kind 1 with count 4
    // becomes "1": 4. Starting from an object keeps an empty map as {} instead of null.
    Json counts = Json::object();
    for (const auto& [kind, count] : manager.curr_plant_num)
        counts[std::to_string(int(kind))] = count;
    return {{SaveGameCodec::kTypeKey, SaveGameCodec::kPlantCellManagerType},
            {"all_plant_cells_datas", std::move(cells)},
            {"curr_plant_num", std::move(counts)},
            {"tomb_stone_manager_data", variant_to_json(Variant(manager.tomb_stone_manager_data))}};
}

// Refuses an object whose "type" is not the wanted record kind.
Status check_type(const Json& json, std::string_view want, const std::string& where) {
    if (!json.is_object())
        return Error{where + ": expected a JSON object"};
    auto tag = json.find(SaveGameCodec::kTypeKey);
    // The is_string() test has to come before get<std::string>(), which throws on a value of
    // another type.
    if (tag == json.end() || !tag->is_string())
        return Error{where + ": not a " + std::string(want) + " (no \"type\")"};
    if (tag->get<std::string>() != want)
        return Error{where + ": not a " + std::string(want) + " (\"type\" is \"" + tag->get<std::string>() +
                     "\")"};
    return {};
}

// A list of truth values, or a list of such lists when `nested`.
bool is_bool_list(const Variant& value, bool nested) {
    const VariantList* list = value.get_list();
    if (!list)
        return false;
    // Only the type of an entry counts, so false passes as well as true. An empty list passes too,
    // since all_of holds for no elements; with nested set, [[], [true]] is accepted, and uneven or
    // missing rows are left for RoundSaveCheck to measure.
    return std::ranges::all_of(*list, [nested](const Variant& v) {
        return nested ? is_bool_list(v, false) : v.get_bool() != nullptr;
    });
}

// A manager's map; the one key its reader relies on must have its form.
Result<VariantMap> read_manager_map(const Json& json, const std::string& where, std::string_view key,
                                    bool (*valid)(const Variant&), std::string_view form) {
    if (!json.is_object())
        return Error{where + ": expected an object"};
    Variant value = json_to_variant(json);
    // Dereferencing get_map() relies on the object test above. The map is then moved out of the
    // local value instead of being copied.
    VariantMap map = std::move(*value.get_map());
    auto it = map.find(key);
    // A missing key is accepted and the other entries pass through unchecked; only a present key
    // of the wrong form is an error.
    if (it != map.end() && !valid(it->second))
        return Error{where + ": " + std::string(key) + ": expected " + std::string(form)};
    return map;
}

Result<PlantStateMap> read_plant(const Json& json, const std::string& where) {
    PlantStateMap plant;
    RecordReader reader(json, where);
    reader.read("is_sleeping", plant.is_sleeping, RecordReader::boolean());
    reader.read("plant_type", plant.plant_type, RecordReader::plant_kind());
    reader.read("curr_hp", plant.curr_hp, RecordReader::integer(0, kIntMax, "expected hit points >= 0"));
    reader.read("is_imitater_material", plant.is_imitater_material, RecordReader::boolean());
    // The optional must hold a value before read can write through the reference. Without the key
    // it stays empty, and encode_plant will leave the key out again.
    if (json.is_object() && json.contains("is_grow")) {
        plant.is_grow = false;
        reader.read("is_grow", *plant.is_grow, RecordReader::boolean());
    }
    reader.require("curr_hp");
    // The kind has no require call of its own; instead the stored value is tested, so a plant left
    // with the kind Null is refused. The test is skipped once another field has failed.
    if (!reader.failed() && plant.plant_type == PlantType::Null)
        reader.fail("plant_type", "a saved plant names its kind");
    if (Status status = reader.status(); !status)
        return Error{status.error()};
    // Unknown keys are reported only after the error return above, so a record refused here brings
    // no such warnings of its own.
    reader.warn_unknown_keys();
    return plant;
}

Result<SlotEntry> read_slot(const Json& json, const std::string& where) {
    int slot = 0;
    PlantStateMap plant;
    RecordReader reader(json, where);
    // The range makes the cast in the return statement land on a real enumerator: 3 is Float,
    // while 4 is refused here.
    reader.read("slot", slot,
                RecordReader::integer(0, int(PlacePlantInCell::Float),
                                      "expected a slot 0 to 3 (Norm, Shell, "
                                      "Down, Float)"));
    reader.require("slot");
    reader.read("plant", plant, RecordReader::Parse<PlantStateMap>(read_plant));
    reader.require("plant");
    if (Status status = reader.status(); !status)
        return Error{status.error()};
    reader.warn_unknown_keys();
    return SlotEntry{static_cast<PlacePlantInCell>(slot), plant};
}

Result<Cell> read_cell(const Json& json, const std::string& where) {
    // The type is checked before any field, so a foreign object is named as such instead of
    // failing on some field it lacks.
    if (Status type = check_type(json, SaveGameCodec::kPlantCellType, where); !type)
        return Error{type.error()};
    Cell cell;
    RecordReader reader(json, where);
    // The type is already checked, so it must not turn up among the unknown keys.
    reader.ignore(SaveGameCodec::kTypeKey);
    reader.read("row_col", cell.row_col,
                RecordReader::ints<2>(0, kIntMax, "expected a cell (row, column) >= 0"));
    reader.read("plant_type_in_cell", cell.plant_type_in_cell, RecordReader::list<SlotEntry>(read_slot));
    reader.read("is_ladder", cell.is_ladder, RecordReader::boolean());
    reader.read("can_produce_sun", cell.can_produce_sun, RecordReader::boolean());
    // Compares each entry with those before it: for slots 0, 2, 0 the entry at i = 2 matches j = 0
    // and fails. The outer loop then stops, so one duplicate is reported. With four possible slots
    // a duplicate is met at i = 4 at the latest, so a long list costs little.
    for (size_t i = 0; !reader.failed() && i < cell.plant_type_in_cell.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            if (cell.plant_type_in_cell[j].first == cell.plant_type_in_cell[i].first)
                reader.fail(
                    "plant_type_in_cell",
                    "slot " + std::to_string(int(cell.plant_type_in_cell[i].first)) + " is given twice");
        }
    }
    if (Status status = reader.status(); !status)
        return Error{status.error()};
    reader.warn_unknown_keys();
    return cell;
}

Result<CellManager> read_cell_manager(const Json& json, const std::string& where) {
    if (Status type = check_type(json, SaveGameCodec::kPlantCellManagerType, where); !type)
        return Error{type.error()};
    CellManager manager;
    RecordReader reader(json, where);
    reader.ignore(SaveGameCodec::kTypeKey);
    reader.read("all_plant_cells_datas", manager.all_plant_cells_datas, RecordReader::list<Cell>(read_cell));
    reader.read("curr_plant_num", manager.curr_plant_num,
                RecordReader::map<PlantType, int>(
                    RecordReader::plant_kind(), RecordReader::integer(0, kIntMax, "expected a count >= 0")));
    reader.read("tomb_stone_manager_data", manager.tomb_stone_manager_data,
                RecordReader::Parse<VariantMap>([](const Json& value, const std::string& at) {
                    // The inner lambda must stay free of captures, because read_manager_map takes
                    // a plain function pointer.
                    return read_manager_map(
                        value, at, CellManager::kAllIsTombstone,
                        [](const Variant& v) { return is_bool_list(v, true); },
                        "a list per row of lists of true or false");
                }));
    if (Status status = reader.status(); !status)
        return Error{status.error()};
    reader.warn_unknown_keys();
    return manager;
}

}  // namespace

std::string SaveGameCodec::encode(const ResourceSaveGameMainGame& save) {
    // A save without a cell manager gets a null under "plant_cell_manager_data", which decode
    // reads back as an empty optional.
    Json json = {
        {kTypeKey, kMainGameType},
        {"curr_game_round", save.curr_game_round},
        {"curr_max_wave", save.curr_max_wave},
        {"curr_wave", save.curr_wave},
        {"day_sun_curr_sun_sum_value", save.day_sun_curr_sun_sum_value},
        {"card_manager_data", variant_to_json(Variant(save.card_manager_data))},
        {"lawn_mover_manager_data", variant_to_json(Variant(save.lawn_mover_manager_data))},
        {"plant_cell_manager_data",
         save.plant_cell_manager_data ? encode_cell_manager(*save.plant_cell_manager_data) : Json()}};
    return dump_json(json);
}

Result<ResourceSaveGameMainGame> SaveGameCodec::decode(std::string_view text, std::string_view source) {
    const std::string where(source);
    Result<Json> parsed = parse_json(text, source);
    if (!parsed)
        return Error{parsed.error()};
    if (Status type = check_type(*parsed, kMainGameType, where); !type)
        return Error{type.error()};

    ResourceSaveGameMainGame save;
    RecordReader reader(*parsed, where);
    reader.ignore(kTypeKey);
    // Round 0 is well-formed here although RoundSaveCheck later refuses it: this parser knows
    // nothing of the level.
    reader.read("curr_game_round", save.curr_game_round,
                RecordReader::integer(0, kIntMax, "expected a round >= 0"));
    // Each wave field is bounded on its own. A curr_wave of 25 with a curr_max_wave of 20 decodes,
    // and the comparison of the two is made in RoundSaveCheck.
    reader.read("curr_max_wave", save.curr_max_wave,
                RecordReader::integer(-1, kIntMax, "expected a count >= -1"));
    reader.read("curr_wave", save.curr_wave,
                RecordReader::integer(-1, kIntMax, "expected a wave index >= -1"));
    reader.read("day_sun_curr_sun_sum_value", save.day_sun_curr_sun_sum_value,
                RecordReader::integer(0, kIntMax, "expected a sum of sun >= 0"));
    // Of this map only the sun value is checked, and only if present; it must be an integer, so a
    // text or a truth value there refuses the save.
    reader.read("card_manager_data", save.card_manager_data,
                RecordReader::Parse<VariantMap>([](const Json& value, const std::string& at) {
                    return read_manager_map(
                        value, at, ResourceSaveGameMainGame::kCurrSunValue,
                        [](const Variant& v) { return v.get_int() != nullptr; }, "an integer");
                }));
    reader.read("lawn_mover_manager_data", save.lawn_mover_manager_data,
                RecordReader::Parse<VariantMap>([](const Json& value, const std::string& at) {
                    return read_manager_map(
                        value, at, ResourceSaveGameMainGame::kIsHasAllLawnMover,
                        [](const Variant& v) { return is_bool_list(v, false); }, "a list of true or false");
                }));
    // Taken by hand because null is a legal value here, and it leaves the optional empty just as a
    // missing key does. An error inside the manager returns at once, before the reader's own
    // status is looked at.
    if (const Json* cells = reader.take("plant_cell_manager_data"); cells && !cells->is_null()) {
        Result<CellManager> manager = read_cell_manager(*cells, where + ": plant_cell_manager_data");
        if (!manager)
            return Error{manager.error()};
        save.plant_cell_manager_data = std::move(*manager);
    }
    if (Status status = reader.status(); !status)
        return Error{status.error()};
    reader.warn_unknown_keys();
    return save;
}

}  // namespace lk::game
