#pragma once
// JSON for data tables, level records and saves, on nlohmann-json. Files are written with tab indentation
// and sorted keys (nlohmann::json keeps objects in a std::map) and end with a newline, so they diff well.
//
// Variant <-> JSON: null, bool, text, list and map map directly; ints stay ints and reals stay reals
// (a real that is not finite becomes null, as JSON has no such number; an object reference becomes null).
// A Vector2 becomes {"x": .., "y": ..} and a Color {"r": .., "g": .., "b": .., "a": ..}. Reading back
// never guesses types, so those come back as maps: data loaders use read_vector2/read_color, which also
// accept the list forms [x, y] and [r, g, b] or [r, g, b, a].
//
// The typed readers check one key of an object and report "context: key: expected an integer" style
// errors, so a loader can refuse a bad file with a message naming the file and the key.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/result.h"
#include "engine/core/variant.h"

namespace lk {

// Errors name the source and the place: "levels/1.json: parse error at line 3, column 5: ...". Nesting
// deeper than 256 levels, a NUL byte and a number beyond a double's range are refused too; nothing
// throws. Time and memory grow linearly with the text.
Result<nlohmann::json> parse_json(std::string_view text, std::string_view source);
// parse_json of a file; one above kMaxDataFileBytes (engine/io/file_ops.h) is refused unread.
Result<nlohmann::json> load_json_file(const std::filesystem::path& path);

// Invalid UTF-8 in texts is written as U+FFFD rather than failing.
std::string dump_json(const nlohmann::json& json);
Status save_json_file(const std::filesystem::path& path, const nlohmann::json& json);

nlohmann::json variant_to_json(const Variant& value);
Variant json_to_variant(const nlohmann::json& json);

// Whether a typed reader accepts a missing key; a missing optional key leaves `out` as it was.
enum class JsonKey { Required, Optional };

Status read_bool(const nlohmann::json& object, std::string_view key, bool& out, std::string_view context,
                 JsonKey need = JsonKey::Required);
// Accepts a real only when it is whole, as hand-written files say 3.0 for 3.
Status read_int(const nlohmann::json& object, std::string_view key, int64_t& out, std::string_view context,
                JsonKey need = JsonKey::Required);
Status read_int(const nlohmann::json& object, std::string_view key, int& out, std::string_view context,
                JsonKey need = JsonKey::Required);
Status read_real(const nlohmann::json& object, std::string_view key, double& out, std::string_view context,
                 JsonKey need = JsonKey::Required);
Status read_string(const nlohmann::json& object, std::string_view key, std::string& out,
                   std::string_view context, JsonKey need = JsonKey::Required);
Status read_vector2(const nlohmann::json& object, std::string_view key, Vector2& out,
                    std::string_view context, JsonKey need = JsonKey::Required);
Status read_color(const nlohmann::json& object, std::string_view key, Color& out, std::string_view context,
                  JsonKey need = JsonKey::Required);

}  // namespace lk
