/*
 * Turns JSON text into nlohmann values and back, converts those values to and from Variant, and
 * reads typed members for loaders. Text from a file passes a linear scan and then the library's
 * parser, whose exceptions become Error values here. The typed readers each hand a small converter
 * to one shared template, which deals with missing keys, error texts and leaving the target
 * untouched on failure. Nothing here keeps state between calls.
 */
#include "engine/io/json_io.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/io/file_ops.h"

using nlohmann::json;

namespace lk {

namespace {

constexpr int kMaxDepth = 256;  // bounds the recursion of every later walk over parsed data

// One linear pass before the parser: a NUL byte (which the parser would take for the end of the text)
// and nesting deeper than kMaxDepth are refused here, so the parser itself runs without a callback.
// Brackets inside strings do not count; anything else malformed is left to the parser.
std::string scan_json_bytes(std::string_view text) {
    if (size_t nul = text.find('\0'); nul != std::string_view::npos) {
        const auto line = std::count(text.begin(), text.begin() + std::ptrdiff_t(nul), '\n') + 1;
        return "a NUL byte at line " + std::to_string(line);
    }
    int depth = 0;
    bool in_string = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (in_string) {
            // Only the quote state matters, so an escape just skips one byte: in "a\"[" the inner
            // quote does not end the string and the bracket stays uncounted. A backslash as the
            // last byte moves i past the end, which ends the loop.
            if (c == '\\')
                ++i;  // the escaped character, which may be a quote
            else if (c == '"')
                in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth)
                return "nested deeper than " + std::to_string(kMaxDepth) + " levels";
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return {};
}

// Joins the parts that are present: "a.json", "hp" and "missing" give "a.json: hp: missing"; an
// empty context or key drops its colon too.
std::string with_context(std::string_view context, std::string_view key, std::string_view message) {
    std::string text;
    if (!context.empty())
        text.append(context).append(": ");
    if (!key.empty())
        text.append(key).append(": ");
    return text.append(message);
}

// The float's shortest text read as a double, so 0.1f is written as 0.1 and still reads back as 0.1f.
double float_as_decimal(float value) {
    // Widening 0.1f directly gives 0.10000000149011612; going through the text "0.1" gives the
    // double that prints as 0.1. The buffer holds the shortest form of any float, so the error
    // code is not looked at.
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    double decimal = value;
    std::from_chars(buffer, end, decimal);
    return decimal;
}

// Accepts a JSON number that is exactly an int64: 3 and 3.0 pass, 3.5 and 9223372036854775808 do
// not. The result is written only on success.
bool whole_int(const json& value, int64_t& out) {
    // The library's is_number_integer() is also true for unsigned values, so those are kept out
    // here and range-checked below.
    if (value.is_number_integer() && !value.is_number_unsigned()) {
        out = value.get<int64_t>();
        return true;
    }
    if (value.is_number_unsigned()) {
        auto u = value.get<uint64_t>();
        if (u > uint64_t(std::numeric_limits<int64_t>::max()))
            return false;
        out = int64_t(u);
        return true;
    }
    if (!value.is_number_float())
        return false;
    double d = value.get<double>();
    // 2^63 itself does not fit, hence the strict bound.
    if (d != std::trunc(d) || d < -9223372036854775808.0 || d >= 9223372036854775808.0)
        return false;
    // The cast is defined only for values in range; a NaN has failed the trunc comparison, as it
    // equals nothing, and the infinities have failed the bounds.
    out = int64_t(d);
    return true;
}

// Shared path of the typed readers: find the key, convert its value, then assign. The converter
// returns false for a wrong type or range. A key holding null counts as present, so it is an error
// even when the key is optional.
template <class T, class Convert>
Status read_typed(const json& object, std::string_view key, T& out, std::string_view context, JsonKey need,
                  std::string_view expected, Convert convert) {
    if (!object.is_object())
        return Error{with_context(context, {}, "expected an object")};
    auto it = object.find(key);
    if (it == object.end()) {
        if (need == JsonKey::Optional)
            return {};
        return Error{with_context(context, key, "missing")};
    }
    // The converter works on a copy, so a refused value leaves the caller's variable alone and a
    // default set beforehand stays in place.
    T value = out;
    if (!convert(*it, value))
        return Error{with_context(context, key, std::string("expected ").append(expected))};
    out = value;
    return {};
}

// Numbers from an object's named members or from a list of `min`..N numbers. The first `min` are
// required; the others keep the values already in `values`. Unknown members are refused as typos.
template <class Real, size_t N>
bool read_components(const json& value, const char* const (&names)[N], size_t min, Real (&values)[N]) {
    // Some of the values may be written before a later one fails, so callers pass a scratch array
    // and use it only on true.
    if (value.is_array()) {
        if (value.size() < min || value.size() > N)
            return false;
        for (size_t i = 0; i < value.size(); ++i) {
            if (!value[i].is_number())
                return false;
            values[i] = value[i].get<Real>();
        }
        return true;
    }
    if (!value.is_object())
        return false;
    size_t found = 0;
    for (size_t i = 0; i < N; ++i) {
        auto it = value.find(names[i]);
        if (it == value.end()) {
            if (i < min)
                return false;
            continue;
        }
        if (!it->is_number())
            return false;
        values[i] = it->template get<Real>();
        ++found;
    }
    // Each known member was counted once, so a larger object holds a name that is not in the list:
    // {"x": 1, "y": 2, "z": 3} finds 2 of 3 and is refused.
    return found == value.size();
}

}  // namespace

Result<json> parse_json(std::string_view text, std::string_view source) {
    if (std::string problem = scan_json_bytes(text); !problem.empty())
        return Error{with_context(source, {}, problem)};
    try {
        return json::parse(text.begin(), text.end());
    } catch (const json::exception& e) {
        // A parse error, or a number beyond a double's range (1e999): either way the text is no data.
        // Drop the library's "[json.exception.parse_error.101] " tag.
        std::string_view message = e.what();
        if (size_t tag_end = message.find("] "); tag_end != std::string_view::npos)
            message.remove_prefix(tag_end + 2);
        // The message still points into the exception, so the error text is built as a copy before
        // the handler ends.
        return Error{with_context(source, {}, message)};
    }
}

Result<json> load_json_file(const std::filesystem::path& path) {
    Result<std::string> text = read_file(path, kMaxDataFileBytes);
    if (!text)
        return Error{text.error()};
    return parse_json(*text, path.string());
}

std::string dump_json(const json& value) {
    return value.dump(1, '\t', false, json::error_handler_t::replace) + '\n';
}

Status save_json_file(const std::filesystem::path& path, const json& value) {
    return write_file_atomic(path, dump_json(value));
}

json variant_to_json(const Variant& value) {
    switch (value.type()) {
        case Variant::Type::Null:
        case Variant::Type::Object:
            return nullptr;
        case Variant::Type::Bool:
            return *value.get_bool();
        case Variant::Type::Int:
            return *value.get_int();
        case Variant::Type::Real: {
            double d = *value.get_real();
            return std::isfinite(d) ? json(d) : json(nullptr);
        }
        case Variant::Type::String:
            return *value.get_string();
        case Variant::Type::Vector2: {
            Vector2 v = *value.get_vector2();
            // The library takes a braced list of pairs whose first items are texts as an object,
            // not as a list of lists.
            return {{"x", v.x}, {"y", v.y}};
        }
        case Variant::Type::Color: {
            Color c = *value.get_color();
            // The channels are floats, so each goes through its shortest text; the parts of a
            // Vector2 are stored as they are.
            return {{"r", float_as_decimal(c.r)},
                    {"g", float_as_decimal(c.g)},
                    {"b", float_as_decimal(c.b)},
                    {"a", float_as_decimal(c.a)}};
        }
        case Variant::Type::List: {
            // Made an array explicitly, since a default json is null and an empty list would be
            // written as null. The map below needs the same.
            json list = json::array();
            for (const Variant& item : *value.get_list())
                list.push_back(variant_to_json(item));
            return list;
        }
        case Variant::Type::Map: {
            json map = json::object();
            for (const auto& [key, item] : *value.get_map())
                map[key] = variant_to_json(item);
            return map;
        }
    }
    return nullptr;
}

Variant json_to_variant(const json& value) {
    switch (value.type()) {
        case json::value_t::boolean:
            return value.get<bool>();
        case json::value_t::number_integer:
            return value.get<int64_t>();
        // The parser stores an integer without a minus sign as unsigned, so 42 arrives here and
        // becomes an Int. Above the int64 maximum, as with 18446744073709551615, the value becomes
        // a Real and may lose its last digits.
        case json::value_t::number_unsigned: {
            int64_t i = 0;
            return whole_int(value, i) ? Variant(i) : Variant(value.get<double>());
        }
        case json::value_t::number_float:
            return value.get<double>();
        case json::value_t::string:
            return value.get<std::string>();
        case json::value_t::array: {
            VariantList list;
            list.reserve(value.size());
            for (const json& item : value)
                list.push_back(json_to_variant(item));
            return list;
        }
        case json::value_t::object: {
            VariantMap map;
            for (const auto& [key, item] : value.items())
                map.emplace(key, json_to_variant(item));
            return map;
        }
        default:  // null, and binary values, which no JSON text holds
            return Variant();
    }
}

Status read_bool(const json& object, std::string_view key, bool& out, std::string_view context,
                 JsonKey need) {
    return read_typed(object, key, out, context, need, "true or false", [](const json& v, bool& o) {
        if (!v.is_boolean())
            return false;
        o = v.get<bool>();
        return true;
    });
}

Status read_int(const json& object, std::string_view key, int64_t& out, std::string_view context,
                JsonKey need) {
    return read_typed(object, key, out, context, need, "an integer", whole_int);
}

Status read_int(const json& object, std::string_view key, int& out, std::string_view context, JsonKey need) {
    return read_typed(object, key, out, context, need, "an integer", [](const json& v, int& o) {
        int64_t wide = 0;
        // Checked in 64 bits before narrowing: with a 32-bit int, 3000000000 passes whole_int and
        // is refused here instead of wrapping.
        if (!whole_int(v, wide) || wide < std::numeric_limits<int>::min() ||
            wide > std::numeric_limits<int>::max()) {
            return false;
        }
        o = int(wide);
        return true;
    });
}

Status read_real(const json& object, std::string_view key, double& out, std::string_view context,
                 JsonKey need) {
    return read_typed(object, key, out, context, need, "a number", [](const json& v, double& o) {
        if (!v.is_number())
            return false;
        o = v.get<double>();
        return true;
    });
}

Status read_string(const json& object, std::string_view key, std::string& out, std::string_view context,
                   JsonKey need) {
    return read_typed(object, key, out, context, need, "a text", [](const json& v, std::string& o) {
        if (!v.is_string())
            return false;
        o = v.get<std::string>();
        return true;
    });
}

Status read_vector2(const json& object, std::string_view key, Vector2& out, std::string_view context,
                    JsonKey need) {
    return read_typed(object, key, out, context, need, "a vector ({\"x\": .., \"y\": ..} or [x, y])",
                      [](const json& v, Vector2& o) {
                          static constexpr const char* names[] = {"x", "y"};
                          double xy[2] = {0.0, 0.0};
                          if (!read_components(v, names, 2, xy))
                              return false;
                          o = Vector2(xy[0], xy[1]);
                          return true;
                      });
}

Status read_color(const json& object, std::string_view key, Color& out, std::string_view context,
                  JsonKey need) {
    return read_typed(object, key, out, context, need,
                      "a colour ({\"r\": .., \"g\": .., \"b\": .., \"a\": ..} or [r, g, b] or [r, g, b, a])",
                      [](const json& v, Color& o) {
                          static constexpr const char* names[] = {"r", "g", "b", "a"};
                          // Alpha starts at 1 and, with only three channels required, stays so
                          // when left out: [1, 0, 0] gives (1, 0, 0, 1).
                          float rgba[4] = {0.0f, 0.0f, 0.0f, 1.0f};
                          if (!read_components(v, names, 3, rgba))
                              return false;
                          o = Color(rgba[0], rgba[1], rgba[2], rgba[3]);
                          return true;
                      });
}

}  // namespace lk
