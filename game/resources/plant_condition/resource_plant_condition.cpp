/*
 * Turns the JSON text of a planting-condition record into a checked ResourcePlantCondition. A
 * table holds what each record name demands, and from_json works from the general to the
 * particular: the name, the JSON shape, the keys, the value types, the ranges, and last the
 * demands of that name. The first check that fails ends the load with an error, so a caller never
 * receives a half-checked record. The list of shipped names is derived from the same table, so the
 * two cannot drift apart.
 */
#include "game/resources/plant_condition/resource_plant_condition.h"

#include <algorithm>
#include <string>

#include "engine/io/json_io.h"

namespace lk::game {

namespace {

using Rule = ResourcePlantCondition::Rule;

// Where a record's kinds may stand.
enum class SlotRule {
    NotDown,         // anything but the ground-level slot
    Down,            // the ground-level slot
    NotNormNotDown,  // on top of a Norm plant: neither Norm nor Down
};

// What from_json demands of one record beyond well-formed values. The two flags differ in
// strictness: must_be_special false accepts either value of is_special_plants, while purple has to
// match exactly.
struct Requirement {
    std::string_view record;
    Rule rule;
    bool must_be_special;
    bool purple;  // is_purple_card must equal this
    SlotRule slot;
};

// The array size is kShippedRecordCount, so a new record needs both a row here and a higher count.
// A count without its row would leave an entry with an empty name.
constexpr std::array<Requirement, ResourcePlantCondition::kShippedRecordCount> kRequirements = {{
    {"000_common_plant_land", Rule::Plain, false, false, SlotRule::NotDown},
    {"000_common_purple", Rule::Plain, false, true, SlotRule::NotDown},
    {"005_potato_mine", Rule::Plain, false, false, SlotRule::NotDown},
    {"012_grave_buster", Rule::GraveBuster, true, false, SlotRule::NotDown},
    {"017_lily_pad", Rule::LilyPad, true, false, SlotRule::Down},
    {"020_tanglekelp", Rule::Plain, false, false, SlotRule::NotDown},
    {"022_caltrop", Rule::Plain, false, false, SlotRule::NotDown},
    {"031_Pumpkin", Rule::Plain, false, false, SlotRule::NotDown},
    {"034_flower_pot", Rule::Plain, false, false, SlotRule::Down},
    {"036_coffee_bean", Rule::CoffeeBean, true, false, SlotRule::NotNormNotDown},
    {"048_cob_cannon", Rule::CobCannon, false, true, SlotRule::NotDown},
    {"052_sun_bean", Rule::SunBean, true, false, SlotRule::NotDown},
    {"055_grass", Rule::Plain, false, false, SlotRule::NotDown},
    {"056_mint", Rule::Mint, true, false, SlotRule::NotNormNotDown},
    {"999_imitater", Rule::Plain, false, false, SlotRule::NotDown},
}};

// Indexed by the number of Rule, in both directions: from_json casts a position here to a Rule and
// uses a Rule to look up the name for its message. Keep the order equal to the enum's;
// "ResourcePlantConditionLilyPad" is at 2, which is Rule::LilyPad.
constexpr std::array<std::string_view, 7> kClassNames = {
    "ResourcePlantCondition",           "ResourcePlantConditionGraveBuster", "ResourcePlantConditionLilyPad",
    "ResourcePlantConditionCoffeeBean", "ResourcePlantConditionCobCannon",   "ResourcePlantConditionSunBean",
    "ResourcePlantConditionMint",
};

// A key that from_json learns to read must be added here as well, or records that use it are
// refused as unknown.
constexpr std::array<std::string_view, 5> kKeys = {"class", "plant_condition", "place_plant_in_cell",
                                                   "is_special_plants", "is_purple_card"};

// Filled at compile time in the row order of kRequirements. The views point at string literals, so
// they stay valid for the whole run.
constexpr std::array<std::string_view, ResourcePlantCondition::kShippedRecordCount> kShippedRecords = [] {
    std::array<std::string_view, ResourcePlantCondition::kShippedRecordCount> names{};
    for (size_t i = 0; i < kRequirements.size(); ++i)
        names[i] = kRequirements[i].record;
    return names;
}();

const Requirement* find_requirement(std::string_view record) {
    for (const auto& r : kRequirements) {
        if (r.record == record)
            return &r;
    }
    return nullptr;
}

// Gives "file: key: message", or "file: message" when the key is empty because the fault concerns
// the whole record.
Error record_error(std::string_view file, std::string_view key, std::string_view message) {
    std::string text(file);
    if (!key.empty())
        text += ": " + std::string(key);
    return Error{text + ": " + std::string(message)};
}

}  // namespace

Result<ResourcePlantCondition> ResourcePlantCondition::from_json(std::string_view text,
                                                                 std::string_view record_name,
                                                                 std::string_view file) {
    auto fail = [file](std::string_view key, std::string_view message) {
        return record_error(file, key, message);
    };
    // Looked up before parsing, since every later demand depends on the name; an unlisted name is
    // refused whatever its text holds.
    const Requirement* need = find_requirement(record_name);
    if (!need)
        return fail("",
                    "\"" + std::string(record_name) + "\" is not a planting-condition record of the game");

    Result<nlohmann::json> parsed = parse_json(text, file);
    if (!parsed)
        return Error{parsed.error()};
    const nlohmann::json& json = *parsed;
    if (!json.is_object())
        return fail("", "expected a JSON object");
    // Every key is optional, so without this check a misspelt one would pass for a missing one and
    // its default would be used silently.
    for (const auto& [key, value] : json.items()) {
        if (std::ranges::find(kKeys, key) == kKeys.end())
            return fail(key, "unknown key");
    }

    ResourcePlantCondition record;
    // The starting values are the defaults that stay when a key is missing. An empty object
    // therefore passes for "000_common_plant_land" (Plain, mask 22, Norm, not purple), but fails
    // for "034_flower_pot", which must take Down.
    std::string class_name(kClassNames[0]);
    // Mask and slot are read as 64-bit numbers and narrowed only after their range checks; cut to
    // 32 bits first, 4294967297 would become 1 and pass.
    int64_t mask = record.plant_condition;
    int64_t slot_number = int64_t(record.place_plant_in_cell);
    // All five reads run, in the order listed, before the loop looks at the results; with several
    // bad values the first in this order is reported.
    for (Status read :
         {read_string(json, "class", class_name, file, JsonKey::Optional),
          read_int(json, "plant_condition", mask, file, JsonKey::Optional),
          read_int(json, "place_plant_in_cell", slot_number, file, JsonKey::Optional),
          read_bool(json, "is_special_plants", record.is_special_plants, file, JsonKey::Optional),
          read_bool(json, "is_purple_card", record.is_purple_card, file, JsonKey::Optional)}) {
        if (!read)
            return Error{read.error()};
    }
    auto known_class = std::ranges::find(kClassNames, class_name);
    if (known_class == kClassNames.end())
        return fail("class", "unknown class \"" + class_name + "\"");
    record.rule = static_cast<Rule>(known_class - kClassNames.begin());
    if (mask < 0 || mask > kAllTerrainBits)
        return fail("plant_condition", "expected a terrain mask from 0 to 63");
    record.plant_condition = int(mask);
    // The check must precede the cast, so that the enum only ever holds one of the slots 0 to 5.
    if (slot_number < 0 || slot_number > int64_t(PlacePlantInCell::WaterPot))
        return fail("place_plant_in_cell", "expected a slot number from 0 to 5");
    record.place_plant_in_cell = static_cast<PlacePlantInCell>(slot_number);

    // From here on the values are valid in themselves and are compared with the demands of this
    // record's name.
    if (record.rule != need->rule)
        return fail("class", "must be " + std::string(kClassNames[size_t(need->rule)]) + " for this record");
    if (need->must_be_special && !record.is_special_plants)
        return fail("is_special_plants",
                    "must be true: the record's own rule is asked only for special kinds");
    if (record.is_purple_card != need->purple) {
        return fail("is_purple_card", need->purple ? "must be true: the record belongs to upgrade kinds"
                                                   : "must be false: the record's kinds are no upgrades");
    }
    const PlacePlantInCell slot = record.place_plant_in_cell;
    switch (need->slot) {
        case SlotRule::Down:
            if (slot != PlacePlantInCell::Down)
                return fail("place_plant_in_cell",
                            "must be 2 (Down): a ground-level kind carries the others");
            break;
        case SlotRule::NotDown:
            if (slot == PlacePlantInCell::Down)
                return fail("place_plant_in_cell", "must not be 2 (Down): only ground-level kinds take it");
            break;
        case SlotRule::NotNormNotDown:
            if (slot == PlacePlantInCell::Norm || slot == PlacePlantInCell::Down)
                return fail("place_plant_in_cell",
                            "must be neither 0 (Norm) nor 2 (Down): the kind goes on top of a Norm plant");
            break;
    }
    return record;
}

// Only the mask departs from the defaults: 0 has no bit in common with any terrain, whereas the
// default 22 is 2 + 4 + 16.
ResourcePlantCondition ResourcePlantCondition::nowhere() {
    ResourcePlantCondition record;
    record.plant_condition = 0;
    return record;
}

const std::array<std::string_view, ResourcePlantCondition::kShippedRecordCount>&
ResourcePlantCondition::shipped_records() {
    return kShippedRecords;
}

}  // namespace lk::game
