/*
 * Derives the spawn and vase lists from the known kinds minus fixed blacklists, and parses the
 * almanac on demand. The lists are empty until _ready fills them. ensure_almanac_loaded checks the
 * file's root and hands each section to read_section, which has read_entry validate one entry at a
 * time, so a bad entry does not cost the others. Faults go to the log, and the caller sees them
 * only as missing entries.
 */
#include "game/core/global_read_data.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "game/core/character_registry.h"
#include "game/core/resource_file.h"

namespace lk::game {

namespace {

using Json = nlohmann::ordered_json;  // the parameters are shown in the file's order

// Matched exactly, including case: "day" would be refused.
constexpr std::array<std::string_view, 6> kBackgrounds = {"Day", "Ice", "Night", "Pool", "Fog", "Roof"};

template <class Array, class T>
bool contains(const Array& array, T value) {
    return std::find(array.begin(), array.end(), value) != array.end();
}

// Reads one entry; reports the first fault (file: section: name: key) and gives false.
bool read_entry(const Json& json, const std::string& where, AlmanacEntry& out) {
    if (!json.is_object()) {
        print_error(where + ": expected an object");
        return false;
    }
    struct Text {
        const char* key;
        std::string* field;
        bool required;
    };
    // One loop checks all the text fields. Only the hint may be absent, and a hint that is present
    // must still be a text.
    for (const Text& t : {Text{"背景", &out.background, true}, Text{"名字", &out.name, true},
                          Text{"描述", &out.description, true}, Text{"提示", &out.hint, false},
                          Text{"简介", &out.introduction, true}}) {
        auto it = json.find(t.key);
        if (it == json.end() && !t.required)
            continue;
        if (it == json.end() || !it->is_string()) {
            print_error(where + ": " + t.key + ": expected a text");
            return false;
        }
        *t.field = it->get<std::string>();
    }
    if (!contains(kBackgrounds, std::string_view(out.background))) {
        print_error(where + ": 背景: \"" + out.background + "\" is not Day, Ice, Night, Pool, Fog or Roof");
        return false;
    }
    auto params = json.find("参数");
    if (params == json.end() || !params->is_object()) {
        print_error(where + ": 参数: expected an object of label to text");
        return false;
    }
    for (const auto& [label, value] : params->items()) {
        if (!value.is_string()) {
            print_error(where + ": 参数: " + label + ": expected a text");
            return false;
        }
        out.parameters.emplace_back(label, value.get<std::string>());
    }
    return true;
}

// Serves plants and zombies alike: rows supplies the valid kinds, and name_of picks the name
// column that the JSON keys are compared with.
template <class Rows, class NameOf>
void read_section(const Json& root, const char* section, const std::string& file, const Rows& rows,
                  NameOf name_of, std::map<std::string, AlmanacEntry, std::less<>>& out) {
    auto it = root.find(section);
    // An absent section is not reported; its map just gains nothing.
    if (it == root.end())
        return;
    if (!it->is_object()) {
        print_error(file + ": " + section + ": expected an object of kind name to entry");
        return;
    }
    for (const auto& item : it->items()) {
        const std::string& name = item.key();
        const auto& json = item.value();
        const std::string where = file + ": " + section + ": " + name;
        const bool known =
            std::any_of(rows.begin(), rows.end(), [&](const auto& r) { return name_of(r) == name; });
        if (!known) {
            print_warning(where + ": no kind has this name; the entry is refused");
            continue;
        }
        // Fresh for each item, because read_entry can fail after filling some fields; the
        // half-filled entry is then dropped here.
        AlmanacEntry entry;
        if (read_entry(json, where, entry))
            out.emplace(name, std::move(entry));
    }
}

}  // namespace

// Only the reference is stored and the rows are read later, so the registry must outlive this
// service.
GlobalReadData::GlobalReadData(const CharacterRegistry& registry)
    : Node("GlobalReadData"), registry_(registry) {}

void GlobalReadData::_ready() {
    update_whitelist_refresh_zombie_types_with_zombie_row_type();
    update_whitelist_plant_types_with_pot();
}

void GlobalReadData::update_whitelist_refresh_zombie_types_with_zombie_row_type() {
    // The enumerator's value is the array index, so the three lane kinds must stay within 0 to 2.
    // Assignment replaces the old list, which makes a repeated call harmless.
    for (ZombieRowType row_type : {ZombieRowType::Land, ZombieRowType::Pool, ZombieRowType::Both})
        whitelist_refresh_zombie_types_with_zombie_row_type[size_t(row_type)] =
            get_whitelist_refresh_zombie_types_on_zombie_row_type(row_type);
}

std::vector<ZombieType> GlobalReadData::get_whitelist_refresh_zombie_types_on_zombie_row_type(
    ZombieRowType row_type) const {
    std::vector<ZombieType> kinds;
    for (const ZombieInfoRow& row : registry_.ZombieInfo) {
        // Checked before the lane kind, so even the list for Both leaves these kinds out.
        if (contains(blacklist_refresh_zombie_types, row.kind))
            continue;
        if (row_type == ZombieRowType::Both || row.zombie_row_type == ZombieRowType::Both ||
            row.zombie_row_type == row_type)
            kinds.push_back(row.kind);
    }
    return kinds;
}

void GlobalReadData::update_whitelist_plant_types_with_pot() {
    // Without this a second call would list each kind twice.
    whitelist_plant_types_with_pot.clear();
    for (PlantType kind : kAllPlantTypes) {
        if (!contains(blacklist_plant_types_with_pot, kind))
            whitelist_plant_types_with_pot.push_back(kind);
    }
}

void GlobalReadData::ensure_almanac_loaded() {
    // Emptiness doubles as the "not loaded yet" mark: a single accepted entry in either section
    // stops further reads, while a file that yields none is read and reported again on the next
    // call.
    if (!data_almanac.empty())
        return;
    // Used for messages; the read itself takes the path without "res/".
    const std::string file = "res/" + std::string(PATH_DATA_ALMANAC);
    Result<std::string> text = read_resource_text(PATH_DATA_ALMANAC);
    if (!text) {
        print_error("almanac: " + text.error());
        return;
    }
    Json root;
    // The parser throws on malformed text; catching it here leaves the almanac empty instead of
    // ending the caller's work.
    try {
        root = Json::parse(*text);
    } catch (const Json::parse_error& e) {
        print_error(file + ": not JSON: " + e.what());
        return;
    }
    if (!root.is_object()) {
        print_error(file + ": expected an object with \"Plant\" and \"Zombie\"");
        return;
    }
    // The two sections are independent: if "Plant" is not an object, that is logged and "Zombie"
    // is still read.
    read_section(
        root, "Plant", file, registry_.PlantInfo, [](const PlantInfoRow& r) { return r.plant_name; },
        data_almanac.Plant);
    read_section(
        root, "Zombie", file, registry_.ZombieInfo, [](const ZombieInfoRow& r) { return r.zombie_name; },
        data_almanac.Zombie);
}

}  // namespace lk::game
