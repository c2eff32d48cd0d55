/*
 * Reads single settings out of a character entry's JSON object into variables that already hold
 * their defaults. The readers share one contract: a missing key changes nothing, a wrong value is
 * reported and changes nothing, and a good one replaces the old value whole. Lists and maps are
 * therefore built in a local and moved out after their last item has passed. No reader returns a
 * result, so the caller simply goes on to the next key after an error.
 */
#include "game/character/character_entry_reader.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/core/log.h"
#include "engine/io/json_io.h"

namespace lk::game {

namespace {

using json = nlohmann::json;

// The message in speed_range spells this limit out as 10, so change the two together.
constexpr double kMaxSpeedFactor = 10.0;

bool is_listed(std::string_view key, std::span<const std::string_view> keys) {
    return std::ranges::find(keys, key) != keys.end();
}

}  // namespace

// highest_bit is the largest allowed value, not a bit's position: with 8, the values 1, 2, 4 and 8
// pass.
void CharacterEntryReader::bit(std::string_view key, int& out, int highest_bit) const {
    if (!has(key))
        return;
    int value = 0;
    if (Status read = read_int(object_, key, value, context_); !read)
        return print_error(read.error());
    // Clearing the lowest set bit leaves 0 just for a single bit: 4 & 3 is 0, but 6 & 5 is 4. Zero
    // would pass that test too, so the lower bound is needed.
    if (value < 1 || value > highest_bit || (value & (value - 1)) != 0)
        return report(key, "expected one status bit from 1 to " + std::to_string(highest_bit));
    out = value;
}

// Stores the position of the text in choices, so the order of that list is part of its meaning.
void CharacterEntryReader::choice(std::string_view key, int& out,
                                  std::span<const std::string_view> choices) const {
    if (!has(key))
        return;
    const json& value = at(key);
    // A value that is no string counts as not found and so gets the same message.
    auto found = value.is_string() ? std::ranges::find(choices, value.get<std::string>()) : choices.end();
    if (found != choices.end()) {
        out = int(found - choices.begin());
        return;
    }
    std::string expected = "expected ";
    for (size_t i = 0; i < choices.size(); ++i) {
        if (i > 0)
            expected += i + 1 == choices.size() ? " or " : ", ";
        expected += "\"" + std::string(choices[i]) + "\"";
    }
    report(key, expected);
}

// index starts at the present value, so when choice leaves it alone the cast puts the same value
// back. The names must stand in the order of the enumerators' values.
void CharacterEntryReader::sfx(std::string_view key, TypeBeAttackSFX& out) const {
    static constexpr std::array<std::string_view, 3> kNames = {"Null", "Plastic", "Shield"};
    int index = int(out);
    choice(key, index, kNames);
    out = TypeBeAttackSFX(index);
}

void CharacterEntryReader::families(std::string_view key,
                                    std::map<std::string, VariantMap, std::less<>>& out) const {
    if (!has(key))
        return;
    const json& object = at(key);
    if (!object.is_object())
        return report(key, "expected an object of family name -> its numbers");
    std::map<std::string, VariantMap, std::less<>> values;
    for (const auto& [name, numbers] : object.items()) {
        // This check must come first, since the map taken from the converted value is dereferenced
        // directly.
        if (!numbers.is_object())
            return report(key, "family \"" + name + "\": expected an object of its numbers");
        values.emplace(name, *json_to_variant(numbers).get_map());
    }
    out = std::move(values);
}

void CharacterEntryReader::thresholds(std::string_view key, std::vector<int>& out) const {
    if (!has(key))
        return;
    const json& list = at(key);
    if (!list.is_array())
        return report(key, "expected a list of thresholds");
    std::vector<int> values;
    for (const json& item : list) {
        // The range is tested on 64 bits before the value is narrowed, so 5000000000 is refused
        // rather than cut down to an int.
        if (!item.is_number_integer() || item.get<int64_t>() < 0 || item.get<int64_t>() > kMaxHitPoints)
            return report(key, "expected whole numbers from 0 to " + std::to_string(kMaxHitPoints));
        // Equal neighbours are refused as well: 270, 180, 90 passes, 90, 90 does not.
        if (!values.empty() && item.get<int>() >= values.back())
            return report(key, "expected falling thresholds");
        values.push_back(item.get<int>());
    }
    out = std::move(values);
}

void CharacterEntryReader::changes(std::string_view key, Changes& out, size_t max_count) const {
    if (!has(key))
        return;
    const json& list = at(key);
    if (!list.is_array())
        return report(key, "expected a list of body changes (or null)");
    if (list.size() > max_count)
        return report(key,
                      "expected at most one body change per threshold (" + std::to_string(max_count) + ")");
    Changes values;
    for (size_t i = 0; i < list.size(); ++i) {
        // A null keeps its place as an empty change, so the changes after it stay at their own
        // index.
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

void CharacterEntryReader::speed_range(std::string_view key, Vector2& out) const {
    if (!has(key))
        return;
    Vector2 value;
    if (Status read = read_vector2(object_, key, value, context_); !read)
        return print_error(read.error());
    // Stated as what must hold and then negated, so a value that is not a number fails too. Equal
    // bounds such as [1, 1] are allowed.
    if (!(value.x >= 0.0 && value.x <= value.y && value.y <= kMaxSpeedFactor))
        return report(key, "expected [low, high] with 0 <= low <= high <= 10");
    out = value;
}

void CharacterEntryReader::names(std::string_view key, Names& out) const {
    if (!has(key))
        return;
    const json& object = at(key);
    if (!object.is_object())
        return report(key, "expected an object of names");
    Names values;
    for (const auto& [name, value] : object.items()) {
        if (name.empty() || !value.is_string() || value.get<std::string>().empty())
            return report(key, "expected names mapped to texts");
        values.emplace(name, value.get<std::string>());
    }
    out = std::move(values);
}

// A key passes if either list has it. The loop goes on after a report, so one call names all the
// unknown keys.
void CharacterEntryReader::unknown_keys(std::span<const std::string_view> allowed_a,
                                        std::span<const std::string_view> allowed_b) const {
    for (const auto& [key, value] : object_.items()) {
        if (!is_listed(key, allowed_a) && !is_listed(key, allowed_b))
            report(key, "unknown key");
    }
}

}  // namespace lk::game
