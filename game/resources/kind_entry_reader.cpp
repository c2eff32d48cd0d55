/*
 * Reads shipped kind tables in two stages. kinds_table() checks the outer object and returns its
 * "kinds" part; a KindEntryReader is then made for one entry and its typed readers are called per
 * key. The reader holds the entry by reference, so the table must outlive it. Errors are printed
 * rather than returned, and a caller sees only that its field kept the old value.
 */
#include "game/resources/kind_entry_reader.h"

#include "engine/core/log.h"
#include "engine/io/json_io.h"

namespace lk::game {

using json = nlohmann::json;

std::optional<json> KindEntryReader::kinds_table(std::string_view text, std::string_view file) {
    Result<json> parsed = parse_json(text, file);
    if (!parsed) {
        print_error(parsed.error());
        return std::nullopt;
    }
    json& table = *parsed;
    const std::string where(file);
    // The order matters: indexing a value that is not an object throws, and indexing a missing key
    // would insert it, so each test guards the next.
    if (!table.is_object() || !table.contains("kinds") || !table["kinds"].is_object()) {
        print_error(where + ": expected {\"format\": 1, \"kinds\": {kind number: entry}}");
        return std::nullopt;
    }
    // The comparison is by JSON value, so the number 1 passes and the string "1" does not.
    if (!table.contains("format") || table["format"] != 1) {
        print_error(where + ": format: expected 1");
        return std::nullopt;
    }
    for (const auto& [key, value] : table.items()) {
        if (key != "format" && key != "kinds")
            print_error(where + ": " + key + ": unknown key");
    }
    // The table is local and no longer needed, so its large part is moved out instead of copied.
    return std::move(table["kinds"]);
}

void KindEntryReader::report(std::string_view key, std::string_view message) const {
    print_error(context_ + ": " + std::string(key) + ": " + std::string(message));
}

// Reads into a local first, so out changes only after the range check. With limits 0 to 10, a
// value of 12 is reported and out keeps its old number; both limits themselves are accepted.
void KindEntryReader::integer(std::string_view key, int& out, int min, int max) const {
    int value = out;
    if (!has(key))
        return;
    if (Status read = read_int(object_, key, value, context_); !read)
        return print_error(read.error());
    if (value < min || value > max)
        return report(key,
                      "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max));
    out = value;
}

void KindEntryReader::real(std::string_view key, double& out, double min, double max) const {
    double value = out;
    if (!has(key))
        return;
    if (Status read = read_real(object_, key, value, context_); !read)
        return print_error(read.error());
    // Written as a negated "inside" test so that a NaN, which fails every comparison, is refused
    // too.
    if (!(value >= min && value <= max))
        return report(key, "expected a number from " + json(min).dump() + " to " + json(max).dump());
    out = value;
}

void KindEntryReader::boolean(std::string_view key, bool& out) const {
    if (!has(key))
        return;
    if (Status read = read_bool(object_, key, out, context_); !read)
        print_error(read.error());
}

void KindEntryReader::text(std::string_view key, std::string& out) const {
    if (!has(key))
        return;
    if (Status read = read_string(object_, key, out, context_); !read)
        print_error(read.error());
}

void KindEntryReader::box(std::string_view key, Vector2& position, Vector2& size) const {
    if (!has(key))
        return;
    // at() needs an existing key, which the has() test above ensures.
    const json& object = at(key);
    const std::string where = context_ + ": " + std::string(key);
    // Exactly two members, both named, so a misspelled or additional key refuses the box.
    if (!object.is_object() || object.size() != 2 || !object.contains("position") || !object.contains("size"))
        return report(key, "expected {\"position\": [x, y], \"size\": [width, height]}");
    Vector2 p, s;
    // Both reads run before the loop starts; the loop then reports the first failure and stops.
    for (Status read : {read_vector2(object, "position", p, where), read_vector2(object, "size", s, where)}) {
        if (!read)
            return print_error(read.error());
    }
    if (!(s.x > 0.0 && s.y > 0.0))
        return report(key, "expected a size above 0");
    // Assigned together after every check, so a bad size cannot leave a new position with an old
    // size.
    position = p;
    size = s;
}

}  // namespace lk::game
