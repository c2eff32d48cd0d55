/*
 * Turns the members of one JSON object into checked C++ values and keeps the first fault as a
 * readable message. Each key asked for through take is remembered in known_, and the two
 * unknown-key methods later compare that set with the object, so they belong after the last read.
 * Once error_ is set, take hands out null, so later reads change nothing. The value readers are
 * free of this state: each returns a function that checks one value and reports its own error with
 * the given place.
 */
#include "game/resources/record_reader.h"

#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "game/core/character_registry.h"

namespace lk::game {

namespace {

using Json = nlohmann::json;

// A whole number, from an integer or a real without fraction.
std::optional<int64_t> whole_number(const Json& value) {
    // Unsigned values come first because is_number_integer is also true for them, and a number
    // above the int64_t maximum has to be refused before the cast.
    if (value.is_number_unsigned()) {
        const uint64_t u = value.get<uint64_t>();
        if (u > uint64_t(std::numeric_limits<int64_t>::max()))
            return std::nullopt;
        return int64_t(u);
    }
    if (value.is_number_integer())
        return value.get<int64_t>();
    if (value.is_number_float()) {
        const double d = value.get<double>();
        // Below 9.0e15 a double still holds every whole number exactly, so the cast loses nothing:
        // 3.0 gives 3, while 3.5 differs from its truncation and gives none.
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.0e15)
            return int64_t(d);
    }
    return std::nullopt;
}

}  // namespace

// Only a reference to the object is kept, so the JSON must outlive the reader; pointers from take
// point into it as well.
RecordReader::RecordReader(const Json& object, std::string where)
    : object_(object), where_(std::move(where)) {
    if (!object_.is_object())
        error_ = where_ + ": expected a JSON object";
}

Status RecordReader::status() const {
    if (error_)
        return Error{*error_};
    return {};
}

const Json* RecordReader::take(std::string_view key) {
    // The key is recorded before the error check, so a key asked for after a fault is still not
    // reported as unknown.
    known_.emplace(key);
    if (error_)
        return nullptr;
    auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
}

void RecordReader::fail(std::string_view key, std::string_view rule) {
    // A later fault never replaces an earlier one.
    if (!error_)
        error_ = where_ + ": " + std::string(key) + ": " + std::string(rule);
}

// This does not mark the key as known; it still has to be read or ignored, or the unknown-key
// check will name it.
void RecordReader::require(std::string_view key) {
    if (!error_ && !object_.contains(key))
        fail(key, "missing");
}

void RecordReader::warn_unknown_keys() const {
    // This also runs after a failed read, so the type is checked here instead of relying on
    // error_.
    if (!object_.is_object())
        return;
    for (const auto& [key, value] : object_.items()) {
        if (!known_.contains(key))
            print_warning(where_ + ": " + key + ": unknown key, ignored");
    }
}

void RecordReader::refuse_unknown_keys() {
    if (error_ || !object_.is_object())
        return;
    // The default JSON object is sorted by key, so the key refused is the first in that order, not
    // the first in the file's text.
    for (const auto& [key, value] : object_.items()) {
        if (!known_.contains(key)) {
            fail(key, "unknown key");
            return;
        }
    }
}

Json RecordReader::key_value(const std::string& name) {
    // Parsing without exceptions gives a discarded value for text that is not JSON. "36" becomes
    // the number 36, while "true" parses but is no number and stays a text.
    Json parsed = Json::parse(name, nullptr, false);
    return parsed.is_number() ? parsed : Json(name);
}

RecordReader::Parse<bool> RecordReader::boolean() {
    return [](const Json& value, const std::string& where) -> Result<bool> {
        if (!value.is_boolean())
            return Error{where + ": expected true or false"};
        return value.get<bool>();
    };
}

RecordReader::Parse<int> RecordReader::integer(int64_t min, int64_t max, std::string_view rule) {
    // The rule is copied into the function, which may outlive the text behind the view. The result
    // is narrowed to int, so min and max must themselves lie within int.
    return [min, max, rule = std::string(rule)](const Json& value, const std::string& where) -> Result<int> {
        std::optional<int64_t> n = whole_number(value);
        if (!n)
            return Error{where + ": expected an integer"};
        if (*n < min || *n > max)
            return Error{where + ": " + rule};
        return int(*n);
    };
}

RecordReader::Parse<double> RecordReader::real(double min, double max, std::string_view rule) {
    return
        [min, max, rule = std::string(rule)](const Json& value, const std::string& where) -> Result<double> {
            if (!value.is_number())
                return Error{where + ": expected a number"};
            const double d = value.get<double>();
            // Written as a negated range test so that NaN, for which both comparisons are false,
            // is refused too.
            if (!(d >= min && d <= max))
                return Error{where + ": " + rule};
            return d;
        };
}

RecordReader::Parse<std::string> RecordReader::text() {
    return [](const Json& value, const std::string& where) -> Result<std::string> {
        if (!value.is_string())
            return Error{where + ": expected a text"};
        return value.get<std::string>();
    };
}

RecordReader::Parse<PlantType> RecordReader::plant_kind(NullKind null) {
    return [null](const Json& value, const std::string& where) -> Result<PlantType> {
        std::optional<int64_t> n = whole_number(value);
        if (!n)
            return Error{where + ": expected a plant kind number"};
        std::optional<PlantType> kind = CharacterRegistry::plant_type_from_number(*n, where);
        if (!kind)
            return Error{where + ": " + std::to_string(*n) + " is no plant kind"};
        // A number that matches no kind has already been refused above; this test concerns only
        // Null, which passes as a value when NullKind::Allowed is given.
        if (*kind == PlantType::Null && null == NullKind::Refused)
            return Error{where + ": 0 (Null) names no plant here"};
        return *kind;
    };
}

// Takes the same steps as plant_kind, with the zombie lookup, so the two should change together.
RecordReader::Parse<ZombieType> RecordReader::zombie_kind(NullKind null) {
    return [null](const Json& value, const std::string& where) -> Result<ZombieType> {
        std::optional<int64_t> n = whole_number(value);
        if (!n)
            return Error{where + ": expected a zombie kind number"};
        std::optional<ZombieType> kind = CharacterRegistry::zombie_type_from_number(*n, where);
        if (!kind)
            return Error{where + ": " + std::to_string(*n) + " is no zombie kind"};
        if (*kind == ZombieType::Null && null == NullKind::Refused)
            return Error{where + ": 0 (Null) names no zombie here"};
        return *kind;
    };
}

}  // namespace lk::game
