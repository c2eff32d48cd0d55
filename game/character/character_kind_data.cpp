/*
 * Turns the two JSON kind tables into CharacterKindEntry maps and answers lookups from them. For
 * each key, read_table resolves the kind through the registry, copies the side's defaults, lets
 * read_entry overwrite the fields that are present and good, and stores the result. One shared
 * instance is loaded on first use and can be replaced by a reload. A lookup that finds no entry
 * falls back to the static defaults, so it returns a valid reference either way.
 */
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

namespace lk::game {

namespace {

using json = nlohmann::json;
using Entry = CharacterKindEntry;

constexpr int kMaxHitPoints = CharacterEntryReader::kMaxHitPoints;

// Has to list what read_entry reads, or a valid key would be reported as unknown. "name" is here
// although read_entry ignores it, because read_table compares it with the registry.
constexpr std::array<std::string_view, 16> kKeys = {"name",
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
constexpr std::array<std::string_view, 4> kAnimKeys = {"adapter", "origin_speed", "clips", "autoplay"};
// Same order as AnimAdapter: the index of the text is cast straight to the enum, so "Bobsled" at 2
// becomes AnimAdapter::Bobsled. Inserting or reordering a value in one place only would select the
// wrong adapter.
constexpr std::array<std::string_view, 5> kAdapters = {"Player", "Norm", "Bobsled", "Empty", "Boss"};

using EntryReader = CharacterEntryReader;

void read_anim(const EntryReader& entry, Entry& out) {
    if (!entry.has("anim"))
        return;
    const json& object = entry.at("anim");
    if (!object.is_object())
        return entry.report("anim", "expected an object");
    EntryReader anim(object, entry.context() + ": anim");
    anim.unknown_keys(kAnimKeys);
    // Starts from the present adapter, so a missing or bad key casts back to the same value.
    int adapter = int(out.anim_adapter);
    anim.choice("adapter", adapter, kAdapters);
    out.anim_adapter = Entry::AnimAdapter(adapter);
    anim.real("origin_speed", out.anim_origin_speed, 0.0, 100.0);
    anim.names("clips", out.clips);
    // Checked on a copy and after the clips are read: with only "idle" in `clips`, an autoplay of
    // "walk" is reported and out.autoplay stays as it was. An empty text passes and means no
    // autoplay.
    std::string autoplay = out.autoplay;
    anim.text("autoplay", autoplay);
    if (!autoplay.empty() && !out.clips.contains(autoplay))
        return anim.report("autoplay", "\"" + autoplay + "\" is none of the clips");
    out.autoplay = autoplay;
}

void read_entry(const EntryReader& entry, Entry& out, bool zombie) {
    entry.unknown_keys(kKeys);
    entry.text("rig", out.rig);
    entry.integer("max_hp", out.max_hp, 1, kMaxHitPoints);
    entry.sfx("hp_sfx", out.hp_sfx);
    entry.thresholds("boundary_value_hp", out.boundary_value_hp);
    // The limit comes from the thresholds, so they have to be read first: three thresholds allow
    // three changes, and an empty list allows two.
    entry.changes("body_change", out.body_change,
                  out.boundary_value_hp.empty() ? 2 : out.boundary_value_hp.size());
    entry.speed_range("random_speed_range", out.random_speed_range);
    entry.bit("init_be_attack_status", out.init_be_attack_status, zombie ? 32 : 8);
    // The masks admit any sum of their bits: 1 + 2 + 4 + 8 = 15 here, and 1 up to 32 gives 63
    // below.
    entry.integer("can_attack_plant_status", out.can_attack_plant_status, 0, 15);
    entry.integer("can_attack_zombie_status", out.can_attack_zombie_status, 0, 63);
    read_anim(entry, out);
    entry.box("hurt_box_detection", out.hurt_box_detection);
    entry.box("hurt_box_real", out.hurt_box_real);
    entry.box("shadow", out.shadow);
    entry.names("sounds", out.sounds);
    entry.families("families", out.families);
}

// The kinds' names and numbers of one side, from the registry's tables.
template <class Kind>
std::optional<Kind> kind_of(std::string_view key, std::string_view& name) {
    // The whole key must be a number: "12a" stops before the end and an empty key is an error, so
    // both are refused. The range is checked before the cast to the enum, which could otherwise
    // cut a huge number down to a listed kind.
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
        // A name that differs from the registry's drops the whole entry, which catches numbers
        // filed under the wrong kind. An entry without a name is accepted.
        if (value.contains("name") && value["name"] != name) {
            entry.report("name", "kind " + key + " is \"" + std::string(name) + "\"");
            continue;
        }
        // Begins from the defaults, not from an entry read earlier, so reading a kind again
        // replaces it whole and merges nothing. "007" and "7" would both parse as kind 7, and the
        // later in key order would win.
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
            // A table that cannot be read leaves its side on defaults and does not stop the other
            // one.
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

// Assigns into the same object, so a reference from shipped() stays valid. References to single
// entries or their families, taken from plant() or zombie() before the reload, do not, and have to
// be fetched again.
void CharacterKindData::reload_shipped() {
    shipped_data() = load_shipped();
}

const VariantMap& CharacterKindEntry::family(std::string_view name) const {
    // Static, so the reference returned for a missing family outlives the call.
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

// Differs from the plant side in hit points, both hurt boxes and the shadow; other fields keep the
// struct's initialisers. A hurt box centred at y -60 and 110 high spans -115 to -5, against -80 to
// 0 for a plant.
const CharacterKindEntry& CharacterKindData::default_zombie() {
    static const CharacterKindEntry entry = [] {
        CharacterKindEntry e;
        e.max_hp = 270;
        e.hurt_box_detection = {{0.0, -60.0}, {40.0, 110.0}};
        e.hurt_box_real = {{0.0, -60.0}, {40.0, 110.0}};
        e.shadow = {{0.0, 0.0}, {56.0, 11.0}};
        return e;
    }();
    return entry;
}

}  // namespace lk::game
