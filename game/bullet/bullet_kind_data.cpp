/*
 * Turns the JSON table into one BulletKindEntry per projectile kind. shipped() loads the text once
 * and passes it to read(), which matches each table key to a kind through row_of(), checks the
 * entry's name and keys, and lets read_entry() fill a default entry through KeyReader. Finished
 * entries go into kinds_, where kind() looks them up. A problem costs a key or an entry, not the
 * rest of the table.
 */
#include "game/bullet/bullet_kind_data.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/log.h"
#include "engine/io/json_io.h"
#include "game/core/resource_file.h"
#include "game/resources/kind_entry_reader.h"

namespace lk::game {

namespace {

using json = nlohmann::json;
using Entry = BulletKindEntry;
using Sfx = SoundManager::TypeBulletSFX;

// Names are paired with their values here, so the order of the rows is free, unlike in the name
// lists below.
constexpr std::array<std::pair<std::string_view, Sfx>, 21> kSfxNames = {{
    {"Null", Sfx::Null},
    {"Pea", Sfx::Pea},
    {"PeaFire", Sfx::PeaFire},
    {"Corn", Sfx::Corn},
    {"Butter", Sfx::Butter},
    {"Melon", Sfx::Melon},
    {"Grass", Sfx::Grass},
    {"PeaSnow", Sfx::PeaSnow},
    {"Puff", Sfx::Puff},
    {"Fume", Sfx::Fume},
    {"PuffLongTime", Sfx::PuffLongTime},
    {"Cactus", Sfx::Cactus},
    {"Star", Sfx::Star},
    {"BravePuff", Sfx::BravePuff},
    {"SnowQueen", Sfx::SnowQueen},
    {"SnowFume", Sfx::SnowFume},
    {"GloomFume", Sfx::GloomFume},
    {"Cabbage", Sfx::Cabbage},
    {"PassionFruit", Sfx::PassionFruit},
    {"Bowling", Sfx::Bowling},
    {"BowlingBomb", Sfx::BowlingBomb},
}};

// named() casts a name's position to the enum, so these three lists must keep the order of their
// enumerators, and those must count up from 0. "PeaFire" at position 2 of kEffectNames becomes
// Effect::PeaFire; swapping two names would silently swap their meaning.
constexpr std::array<std::string_view, 7> kModeNames = {
    "Norm", "Penetration", "Real", "BowlingFront", "BowlingSide", "Hammer", "Ponsined"};
constexpr std::array<std::string_view, 3> kEffectNames = {"None", "Norm", "PeaFire"};
constexpr std::array<std::string_view, 2> kMovementNames = {"Linear", "BravePuff"};

// Used to report unknown keys. A key newly read in read_entry() must be added here too, or every
// entry using it is reported although its value is taken.
constexpr std::array<std::string_view, 28> kKeys = {"name",
                                                    "attack_value",
                                                    "speed",
                                                    "max_attack_num",
                                                    "bullet_mode",
                                                    "max_distance",
                                                    "is_rotate",
                                                    "default_is_activate_lane",
                                                    "trigger_be_attack_sfx",
                                                    "impact_sfx",
                                                    "can_attack_plant_status",
                                                    "can_attack_zombie_status",
                                                    "is_can_up",
                                                    "picture",
                                                    "flame_picture",
                                                    "shadow_picture",
                                                    "shadow_y",
                                                    "attack_box",
                                                    "effect",
                                                    "effect_picture",
                                                    "movement",
                                                    "time_be_decelerated",
                                                    "butter_time",
                                                    "spatter",
                                                    "sum_attack_value",
                                                    "range_attack_value",
                                                    "spatter_lane_up_down",
                                                    "spatter_size"};

// Reads one kind's entry, key by key; a refused key is reported and keeps its default.
class KeyReader : public KindEntryReader {
  public:
    using KindEntryReader::KindEntryReader;

    // A name of `names`, stored as its index.
    template <class E, size_t N>
    void named(std::string_view key, E& out, const std::array<std::string_view, N>& names) const {
        if (!has(key))
            return;
        const json& value = at(key);
        // A value that is not a string ends up as "not found", so it gets the same report as an
        // unknown name.
        const auto found =
            value.is_string() ? std::ranges::find(names, value.get<std::string>()) : names.end();
        if (found == names.end())
            return report(key, "expected one of " + list(names));
        out = static_cast<E>(found - names.begin());
    }

    // Unlike the other readers, a missing key is reported here. The value already in `out` stays,
    // which is Null for a fresh entry.
    void sfx(std::string_view key, Sfx& out) const {
        if (!has(key))
            return report(key, "missing: every kind names its own impact sound (\"Null\" for none)");
        const json& value = at(key);
        const auto found = value.is_string() ? std::ranges::find(kSfxNames, value.get<std::string>(),
                                                                 &std::pair<std::string_view, Sfx>::first)
                                             : kSfxNames.end();
        if (found == kSfxNames.end())
            return report(key, "expected the name of an impact sound (\"Pea\", \"PeaSnow\", ...)");
        out = found->second;
    }

    void size(std::string_view key, Vector2& out) const {
        // Works on a copy, so a pair that fails halfway or breaks the rule below leaves `out`
        // untouched.
        Vector2 value = out;
        if (!has(key))
            return;
        // The reader was given the context, so its error is printed as it stands instead of going
        // through report().
        if (Status read = read_vector2(object_, key, value, context_); !read)
            return print_error(read.error());
        // Both sides must be above 0: [120, 0] is refused as a whole and the default size stays.
        // Written as a negated test, it would refuse a NaN as well.
        if (!(value.x > 0.0 && value.y > 0.0))
            return report(key, "expected a width and a height above 0");
        out = value;
    }

    void range(std::string_view key, Vector2& out) const {
        Vector2 value = out;
        if (!has(key))
            return;
        if (Status read = read_vector2(object_, key, value, context_); !read)
            return print_error(read.error());
        // Equal ends are allowed: [5, 5] passes, while [13, 1] and [-1, 4] are refused and the
        // default range stays.
        if (!(value.x >= 0.0 && value.x <= value.y))
            return report(key, "expected [low, high] with 0 <= low <= high");
        out = value;
    }

    void box(std::string_view key, Entry::Box& out) const {
        KindEntryReader::box(key, out.position, out.size);
    }

  private:
    // Joins the names in quotes for an error text: kMovementNames gives "Linear", "BravePuff".
    template <size_t N>
    static std::string list(const std::array<std::string_view, N>& names) {
        std::string text;
        for (std::string_view name : names)
            text += (text.empty() ? "\"" : ", \"") + std::string(name) + "\"";
        return text;
    }
};

// Expects a freshly made entry, since a key that is absent or refused leaves the field as it was.
// The two numbers after a field are the lowest and highest value accepted.
void read_entry(const KeyReader& in, Entry& e) {
    in.integer("attack_value", e.attack_value, 0, 100'000);
    in.real("speed", e.speed, 0.0, 10'000.0);
    in.integer("max_attack_num", e.max_attack_num, -1, 1000);
    // The range -1 to 1000 lets 0 through, so it is caught here and put back to 1, the default.
    if (e.max_attack_num == 0) {
        in.report("max_attack_num", "0 would never hit: -1 (unlimited) or 1 and more");
        e.max_attack_num = 1;
    }
    in.named("bullet_mode", e.bullet_mode, kModeNames);
    in.real("max_distance", e.max_distance, 1.0, 10'000.0);
    in.boolean("is_rotate", e.is_rotate);
    in.boolean("default_is_activate_lane", e.default_is_activate_lane);
    in.boolean("trigger_be_attack_sfx", e.trigger_be_attack_sfx);
    in.sfx("impact_sfx", e.impact_sfx);
    // State sets are bit masks tested with &, so the upper limits are all-ones values: 15 covers
    // four bits and 63 covers six.
    in.integer("can_attack_plant_status", e.can_attack_plant_status, 0, 15);
    in.integer("can_attack_zombie_status", e.can_attack_zombie_status, 0, 63);
    in.boolean("is_can_up", e.is_can_up);
    in.text("picture", e.picture);
    in.text("flame_picture", e.flame_picture);
    in.text("shadow_picture", e.shadow_picture);
    in.real("shadow_y", e.shadow_y, -200.0, 200.0);
    in.box("attack_box", e.attack_box);
    in.named("effect", e.effect, kEffectNames);
    in.text("effect_picture", e.effect_picture);
    in.named("movement", e.movement, kMovementNames);
    in.real("time_be_decelerated", e.time_be_decelerated, 0.0, 600.0);
    in.real("butter_time", e.butter_time, 0.0, 600.0);
    in.boolean("spatter", e.has_spatter);
    in.integer("sum_attack_value", e.sum_attack_value, 0, 100'000);
    in.range("range_attack_value", e.range_attack_value);
    in.integer("spatter_lane_up_down", e.spatter_lane_up_down, -1, 10);
    in.size("spatter_size", e.spatter_size);
}

// The rolling nuts, which their plants roll (the projectile registry has no row for them).
const std::array<BulletTypeRow, 3> kRollingNuts = {{
    {BulletType::Bullet1001Bowling, PackedScene(BulletKindData::kBowlingScene)},
    {BulletType::Bullet1002BowlingBomb, PackedScene(BulletKindData::kBowlingBombScene)},
    {BulletType::Bullet1003BowlingBig, PackedScene(BulletKindData::kBowlingBigScene)},
}};

// The kind of a table key, when it is the number of a kind with a scene.
const BulletTypeRow* row_of(std::string_view key) {
    // The whole key must be a number: "1001" passes, while "1001x" stops early, an empty key has
    // no digits and a number too large for int sets the error, so all three give null. "01" reads
    // as 1 and names the same kind as "1".
    int number = 0;
    auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    if (error != std::errc{} || end != key.data() + key.size())
        return nullptr;
    const auto found =
        std::ranges::find(BulletRegistry::BulletTypeMap, BulletType(number), &BulletTypeRow::kind);
    if (found != BulletRegistry::BulletTypeMap.end())
        return &*found;
    // The nuts are searched second, since the registry does not hold them; a number in neither
    // table gives null.
    const auto nut = std::ranges::find(kRollingNuts, BulletType(number), &BulletTypeRow::kind);
    return nut == kRollingNuts.end() ? nullptr : &*nut;
}

// The name a kind goes by in the table: its scene's file name ("bullet_001_pea").
std::string_view name_of(const BulletTypeRow& row) {
    const std::string_view path = row.scene.path();
    // "scenes/bullet/bullet_1001_bowling" gives "bullet_1001_bowling". Without a slash, rfind
    // returns npos, and adding 1 wraps to 0, so the whole path is the name.
    return path.substr(path.rfind('/') + 1);
}

}  // namespace

const BulletKindData& BulletKindData::shipped() {
    // A function-local static, so the lambda runs on the first call and not again. If the file
    // can't be read, the empty table is kept and every kind takes the defaults, without another
    // attempt.
    static const BulletKindData data = [] {
        BulletKindData read;
        Result<std::string> text = read_resource_text(kFile);
        if (!text)
            print_error(std::string(kFile) + ": " + text.error());
        else
            read.read(*text, kFile);
        return read;
    }();
    return data;
}

// The reference points into kinds_ or at a static default entry, so it costs no copy. A later
// read() of the same kind changes the entry behind a reference already handed out.
const BulletKindEntry& BulletKindData::kind(BulletType kind) const {
    static const BulletKindEntry kDefaults;
    const auto found = kinds_.find(kind);
    return found == kinds_.end() ? kDefaults : found->second;
}

void BulletKindData::read(std::string_view text, std::string_view file) {
    // Text without a usable kinds table ends the call here, with the entries read earlier still in
    // place.
    const std::optional<json> kinds = KindEntryReader::kinds_table(text, file);
    if (!kinds)
        return;
    const std::string where(file);
    for (const auto& [key, value] : kinds->items()) {
        const std::string context = where + ": kinds: " + key;
        const BulletTypeRow* row = row_of(key);
        if (!row) {
            print_error(context + ": unknown projectile kind");
            continue;
        }
        if (!value.is_object()) {
            print_error(context + ": expected an object");
            continue;
        }
        KeyReader in(value, context);
        // The name is optional, but a wrong one drops the whole entry: numbers filed under the
        // wrong kind would otherwise be applied to it. contains() has to come first, because [] on
        // a const object requires the key to exist.
        if (value.contains("name") && value["name"] != name_of(*row)) {
            in.report("name", "kind " + key + " is \"" + std::string(name_of(*row)) + "\"");
            continue;
        }
        // An unknown key, such as a misspelt one, is reported but does not stop the entry: its
        // other keys are still read.
        for (const auto& [entry_key, entry_value] : value.items()) {
            if (std::ranges::find(kKeys, entry_key) == kKeys.end())
                in.report(entry_key, "unknown key");
        }
        // Starts from the defaults and not from an entry already stored, so reading a kind again
        // replaces it completely instead of merging the two.
        Entry read;
        read_entry(in, read);
        kinds_.insert_or_assign(row->kind, std::move(read));
    }
}

}  // namespace lk::game
