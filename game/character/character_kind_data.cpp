#include "game/character/character_kind_data.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <type_traits>

#include "engine/core/log.h"
#include "engine/io/json_io.h"
#include "game/character/resource_body_change.h"
#include "game/core/character_registry.h"
#include "game/core/resource_file.h"
#include "game/resources/kind_entry_reader.h"

namespace lk::game {

namespace {

using json = nlohmann::json;
using Entry = CharacterKindEntry;

constexpr int kMaxHitPoints = 10'000'000;  // keeps every sum and the big zombie's × 4 inside an int
constexpr double kMaxSpeedFactor = 10.0;

constexpr std::array<std::string_view, 16> kCommonKeys = {"name",
                                                          "rig",
                                                          "max_hp",
                                                          "hp_sfx",
                                                          "boundary_value_hp",
                                                          "body_change",
                                                          "random_speed_range",
                                                          "init_be_attack_status",
                                                          "can_attack_plant_status",
                                                          "can_attack_zombie_status",
                                                          "anim",
                                                          "hurt_box_detection",
                                                          "hurt_box_real",
                                                          "shadow",
                                                          "sounds",
                                                          "families"};
constexpr std::array<std::string_view, 15> kZombieKeys = {
    "hp_class",           "max_hp_armor1",      "armor1_sfx",          "boundary_value_hp_armor1",
    "body_change_armor1", "max_hp_armor2",      "armor2_sfx",          "boundary_value_hp_armor2",
    "body_change_armor2", "hurt_box_on_attack", "x_correct_on_attack", "move_speed",
    "move_mode",          "attack_ray",         "bite_per_second"};
constexpr std::array<std::string_view, 4> kAnimKeys = {"adapter", "origin_speed", "clips", "autoplay"};

bool is_listed(std::string_view key, std::span<const std::string_view> keys) {
    return std::ranges::find(keys, key) != keys.end();
}

// Reads one kind's entry, key by key; a refused key is reported and keeps its default.
class EntryReader : public KindEntryReader {
  public:
    using KindEntryReader::KindEntryReader;

    // One bit of a status field, at most highest_bit.
    void bit(std::string_view key, int& out, int highest_bit) const {
        if (!has(key))
            return;
        int value = 0;
        if (Status read = read_int(object_, key, value, context_); !read)
            return print_error(read.error());
        if (value < 1 || value > highest_bit || (value & (value - 1)) != 0)
            return report(key, "expected one status bit from 1 to " + std::to_string(highest_bit));
        out = value;
    }

    void sfx(std::string_view key, Entry::TypeBeAttackSFX& out) const {
        if (!has(key))
            return;
        static constexpr std::array<std::string_view, 3> kNames = {"Null", "Plastic", "Shield"};
        const json& value = at(key);
        auto found = value.is_string() ? std::ranges::find(kNames, value.get<std::string>()) : kNames.end();
        if (found == kNames.end())
            return report(key, "expected \"Null\", \"Plastic\" or \"Shield\"");
        out = static_cast<Entry::TypeBeAttackSFX>(found - kNames.begin());
    }

    // Family name -> that family's numbers, each an object; its builder checks them.
    void families(std::string_view key, std::map<std::string, VariantMap, std::less<>>& out) const {
        if (!has(key))
            return;
        const json& object = at(key);
        if (!object.is_object())
            return report(key, "expected an object of family name -> its numbers");
        std::map<std::string, VariantMap, std::less<>> values;
        for (const auto& [name, numbers] : object.items()) {
            if (!numbers.is_object())
                return report(key, "family \"" + name + "\": expected an object of its numbers");
            values.emplace(name, *json_to_variant(numbers).get_map());
        }
        out = std::move(values);
    }

    void thresholds(std::string_view key, std::vector<int>& out) const {
        if (!has(key))
            return;
        const json& list = at(key);
        if (!list.is_array())
            return report(key, "expected a list of thresholds");
        std::vector<int> values;
        for (const json& item : list) {
            if (!item.is_number_integer() || item.get<int64_t>() < 0 || item.get<int64_t>() > kMaxHitPoints)
                return report(key, "expected whole numbers from 0 to " + std::to_string(kMaxHitPoints));
            if (!values.empty() && item.get<int>() >= values.back())
                return report(key, "expected falling thresholds");
            values.push_back(item.get<int>());
        }
        out = std::move(values);
    }

    // At most max_count changes: one per threshold.
    void changes(std::string_view key, Entry::Changes& out, size_t max_count) const {
        if (!has(key))
            return;
        const json& list = at(key);
        if (!list.is_array())
            return report(key, "expected a list of body changes (or null)");
        if (list.size() > max_count)
            return report(
                key, "expected at most one body change per threshold (" + std::to_string(max_count) + ")");
        Entry::Changes values;
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i].is_null()) {
                values.emplace_back();
                continue;
            }
            auto change = ResourceBodyChange::from_json(
                list[i], context_ + ": " + std::string(key) + "[" + std::to_string(i) + "]");
            if (!change)
                return print_error(change.error());
            values.push_back(*change);
        }
        out = std::move(values);
    }

    void speed_range(std::string_view key, Vector2& out) const {
        if (!has(key))
            return;
        Vector2 value;
        if (Status read = read_vector2(object_, key, value, context_); !read)
            return print_error(read.error());
        if (!(value.x >= 0.0 && value.x <= value.y && value.y <= kMaxSpeedFactor))
            return report(key, "expected [low, high] with 0 <= low <= high <= 10");
        out = value;
    }

    void box(std::string_view key, Entry::Box& out) const {
        KindEntryReader::box(key, out.position, out.size);
    }

    void names(std::string_view key, std::map<std::string, std::string, std::less<>>& out) const {
        if (!has(key))
            return;
        const json& object = at(key);
        if (!object.is_object())
            return report(key, "expected an object of names");
        std::map<std::string, std::string, std::less<>> values;
        for (const auto& [name, value] : object.items()) {
            if (name.empty() || !value.is_string() || value.get<std::string>().empty())
                return report(key, "expected names mapped to texts");
            values.emplace(name, value.get<std::string>());
        }
        out = std::move(values);
    }

    void unknown_keys(std::span<const std::string_view> allowed_a,
                      std::span<const std::string_view> allowed_b) const {
        for (const auto& [key, value] : object_.items()) {
            if (!is_listed(key, allowed_a) && !is_listed(key, allowed_b))
                report(key, "unknown key");
        }
    }
};

void read_anim(const EntryReader& entry, Entry& out) {
    if (!entry.has("anim"))
        return;
    const json& object = entry.at("anim");
    if (!object.is_object())
        return entry.report("anim", "expected an object");
    EntryReader anim(object, entry.context() + ": anim");
    anim.unknown_keys(kAnimKeys, {});
    if (anim.has("adapter")) {
        static constexpr std::array<std::string_view, 4> kAdapters = {"Player", "Norm", "Bobsled", "Empty"};
        const json& value = anim.at("adapter");
        auto found =
            value.is_string() ? std::ranges::find(kAdapters, value.get<std::string>()) : kAdapters.end();
        if (found == kAdapters.end())
            anim.report("adapter", "expected \"Player\", \"Norm\", \"Bobsled\" or \"Empty\"");
        else
            out.anim_adapter = static_cast<Entry::AnimAdapter>(found - kAdapters.begin());
    }
    anim.real("origin_speed", out.anim_origin_speed, 0.0, 100.0);
    anim.names("clips", out.clips);
    std::string autoplay = out.autoplay;
    anim.text("autoplay", autoplay);
    if (!autoplay.empty() && !out.clips.contains(autoplay))
        return anim.report("autoplay", "\"" + autoplay + "\" is none of the clips");
    out.autoplay = autoplay;
}

// The threshold count a change list may cover: the listed thresholds, or the defaults' count.
size_t change_room(const std::vector<int>& thresholds, size_t default_count) {
    return thresholds.empty() ? default_count : thresholds.size();
}

void read_entry(const EntryReader& entry, Entry& out, bool zombie) {
    entry.unknown_keys(kCommonKeys, zombie ? std::span<const std::string_view>(kZombieKeys)
                                           : std::span<const std::string_view>());
    entry.text("rig", out.rig);
    entry.integer("max_hp", out.max_hp, 1, kMaxHitPoints);
    entry.sfx("hp_sfx", out.hp_sfx);
    entry.thresholds("boundary_value_hp", out.boundary_value_hp);
    entry.changes("body_change", out.body_change, change_room(out.boundary_value_hp, 2));
    entry.speed_range("random_speed_range", out.random_speed_range);
    entry.bit("init_be_attack_status", out.init_be_attack_status, zombie ? 32 : 8);
    entry.integer("can_attack_plant_status", out.can_attack_plant_status, 0, 15);
    entry.integer("can_attack_zombie_status", out.can_attack_zombie_status, 0, 63);
    read_anim(entry, out);
    entry.box("hurt_box_detection", out.hurt_box_detection);
    entry.box("hurt_box_real", out.hurt_box_real);
    entry.box("shadow", out.shadow);
    entry.names("sounds", out.sounds);
    entry.families("families", out.families);
    if (!zombie)
        return;
    if (entry.has("hp_class")) {
        const json& value = entry.at("hp_class");
        if (value == "HpComponentZombie")
            out.hp_class = Entry::HpClass::Zombie;
        else if (value == "Z028Armored")
            out.hp_class = Entry::HpClass::Armored;
        else
            entry.report("hp_class", "expected \"HpComponentZombie\" or \"Z028Armored\"");
    }
    entry.real("move_speed", out.move_speed, 0.0, 1000.0);
    if (entry.has("move_mode")) {
        const json& value = entry.at("move_mode");
        if (value == "Ground" || value == "Speed")
            out.move_by_speed = value == "Speed";
        else
            entry.report("move_mode", "expected \"Ground\" or \"Speed\"");
    }
    entry.box("attack_ray", out.attack_ray);
    entry.integer("bite_per_second", out.bite_per_second, 0, kMaxHitPoints);
    entry.integer("max_hp_armor1", out.max_hp_armor1, 0, kMaxHitPoints);
    entry.sfx("armor1_sfx", out.armor1_sfx);
    entry.thresholds("boundary_value_hp_armor1", out.boundary_value_hp_armor1);
    entry.changes("body_change_armor1", out.body_change_armor1, change_room(out.boundary_value_hp_armor1, 3));
    entry.integer("max_hp_armor2", out.max_hp_armor2, 0, kMaxHitPoints);
    entry.sfx("armor2_sfx", out.armor2_sfx);
    entry.thresholds("boundary_value_hp_armor2", out.boundary_value_hp_armor2);
    entry.changes("body_change_armor2", out.body_change_armor2, change_room(out.boundary_value_hp_armor2, 3));
    entry.box("hurt_box_on_attack", out.hurt_box_on_attack);
    entry.real("x_correct_on_attack", out.x_correct_on_attack, -200.0, 200.0);
}

// The kinds' names and numbers of one side, from the registry's tables.
template <class Kind>
std::optional<Kind> kind_of(std::string_view key, std::string_view& name) {
    int64_t number = 0;
    auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    if (error != std::errc{} || end != key.data() + key.size() || number < INT32_MIN || number > INT32_MAX)
        return std::nullopt;
    if constexpr (std::is_same_v<Kind, PlantType>) {
        const PlantInfoRow* row = CharacterRegistry::find_plant_row(PlantType(number));
        name = row ? row->plant_name : std::string_view();
        return row ? std::optional(row->kind) : std::nullopt;
    } else {
        const ZombieInfoRow* row = CharacterRegistry::find_zombie_row(ZombieType(number));
        name = row ? row->zombie_name : std::string_view();
        return row ? std::optional(row->kind) : std::nullopt;
    }
}

template <class Kind, class Entry>
void read_table(std::string_view text, std::string_view file, const Entry& defaults, bool zombie,
                std::map<Kind, Entry>& out) {
    const std::optional<json> kinds = KindEntryReader::kinds_table(text, file);
    if (!kinds)
        return;
    const std::string where(file);
    for (const auto& [key, value] : kinds->items()) {
        const std::string context = where + ": kinds: " + key;
        std::string_view name;
        std::optional<Kind> kind = kind_of<Kind>(key, name);
        if (!kind) {
            print_error(context + ": unknown " + std::string(zombie ? "zombie" : "plant") + " kind");
            continue;
        }
        if (!value.is_object()) {
            print_error(context + ": expected an object");
            continue;
        }
        EntryReader entry(value, context);
        if (value.contains("name") && value["name"] != name) {
            entry.report("name", "kind " + key + " is \"" + std::string(name) + "\"");
            continue;
        }
        Entry read = defaults;
        read_entry(entry, read, zombie);
        out.insert_or_assign(*kind, std::move(read));
    }
}

CharacterKindData load_shipped() {
    CharacterKindData data;
    for (auto [file, is_zombie] :
         {std::pair{CharacterKindData::kPlantFile, false}, std::pair{CharacterKindData::kZombieFile, true}}) {
        Result<std::string> text = read_resource_text(file);
        if (!text) {
            print_error(std::string(file) + ": " + text.error());
            continue;
        }
        if (is_zombie)
            data.read_zombies(*text, file);
        else
            data.read_plants(*text, file);
    }
    return data;
}

CharacterKindData& shipped_data() {
    static CharacterKindData data = load_shipped();
    return data;
}

}  // namespace

const CharacterKindData& CharacterKindData::shipped() {
    return shipped_data();
}

void CharacterKindData::reload_shipped() {
    shipped_data() = load_shipped();
}

const VariantMap& CharacterKindEntry::family(std::string_view name) const {
    static const VariantMap kNone;
    const auto found = families.find(name);
    return found == families.end() ? kNone : found->second;
}

const CharacterKindEntry& CharacterKindData::plant(PlantType kind) const {
    auto found = plants_.find(kind);
    return found == plants_.end() ? default_plant() : found->second;
}

const CharacterKindEntry& CharacterKindData::zombie(ZombieType kind) const {
    auto found = zombies_.find(kind);
    return found == zombies_.end() ? default_zombie() : found->second;
}

void CharacterKindData::read_plants(std::string_view text, std::string_view file) {
    read_table<PlantType>(text, file, default_plant(), false, plants_);
}

void CharacterKindData::read_zombies(std::string_view text, std::string_view file) {
    read_table<ZombieType>(text, file, default_zombie(), true, zombies_);
}

const CharacterKindEntry& CharacterKindData::default_plant() {
    static const CharacterKindEntry entry;
    return entry;
}

const CharacterKindEntry& CharacterKindData::default_zombie() {
    static const CharacterKindEntry entry = [] {
        CharacterKindEntry e;
        e.hp_class = CharacterKindEntry::HpClass::Zombie;
        e.max_hp = 270;
        e.hurt_box_detection = {{0.0, -60.0}, {40.0, 110.0}};
        e.hurt_box_real = {{0.0, -60.0}, {40.0, 110.0}};
        e.hurt_box_on_attack = {{0.0, -60.0}, {20.0, 110.0}};
        e.shadow = {{0.0, 0.0}, {56.0, 11.0}};
        return e;
    }();
    return entry;
}

}  // namespace lk::game
