/*
 * Turns a clip's JSON into an AnimationClip and keeps one result per file name. clip_of looks in
 * its cache, reads the file on a miss and hands the JSON to from_json, which checks the top-level
 * fields, makes the clip and passes tracks, methods and root motion, in that order, to a
 * ClipReader. The reader writes straight into that clip, so a failure part way leaves it half
 * filled, and from_json returns the error in its place. The free helpers map a property to its
 * kind of value, convert JSON to that kind and work out eased values. The first error ends the
 * read.
 */
#include "game/character/character_clip.h"

#include <algorithm>
#include <array>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/io/json_io.h"
#include "engine/tween/easing.h"
#include "game/core/resource_file.h"

namespace lk::game {

namespace {

using json = nlohmann::json;

enum class ValueKind { Vector, Real, Colour, Boolean, Whole, Text, Any };

// A name outside the table gives Any, whose values to_value converts without a type check. A new
// property that needs checking therefore needs a row here, and the array's size raised with it.
ValueKind kind_of_property(std::string_view property) {
    static constexpr std::array<std::pair<std::string_view, ValueKind>, 12> kProperties = {{
        {"position", ValueKind::Vector},
        {"scale", ValueKind::Vector},
        {"offset", ValueKind::Vector},
        {"rotation", ValueKind::Real},
        {"modulate", ValueKind::Colour},
        {"self_modulate", ValueKind::Colour},
        {"visible", ValueKind::Boolean},
        {"flip_h", ValueKind::Boolean},
        {"flip_v", ValueKind::Boolean},
        {"z_index", ValueKind::Whole},
        {"frame", ValueKind::Whole},
        {"texture", ValueKind::Text},
    }};
    for (const auto& [name, kind] : kProperties) {
        if (name == property)
            return kind;
    }
    return ValueKind::Any;
}

// Exactly two numbers pass, whole or fractional. The empty result carries no message, so that each
// caller can name the key at fault.
std::optional<Vector2> to_vector(const json& v) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        return std::nullopt;
    return Vector2{v[0].get<double>(), v[1].get<double>()};
}

// Channels are taken as they stand, without clamping: [2, 1, 1] gives a red of 2 and, with no
// fourth number, an alpha of 1.
std::optional<Color> to_colour(const json& v) {
    if (v.is_string()) {
        Color c;
        if (Color::from_html(v.get<std::string>().c_str(), c))
            return c;
        return std::nullopt;
    }
    if (!v.is_array() || (v.size() != 3 && v.size() != 4))
        return std::nullopt;
    // All channels are checked before the first conversion, because get<float> throws on a string.
    for (const json& channel : v) {
        if (!channel.is_number())
            return std::nullopt;
    }
    return Color{v[0].get<float>(), v[1].get<float>(), v[2].get<float>(),
                 v.size() == 4 ? v[3].get<float>() : 1.0f};
}

// The key's value as the property takes it, or nothing when its type is wrong.
std::optional<Variant> to_value(const json& v, ValueKind kind) {
    switch (kind) {
        case ValueKind::Vector:
            if (auto vec = to_vector(v))
                return Variant(*vec);
            return std::nullopt;
        case ValueKind::Real:
            return v.is_number() ? std::optional<Variant>(v.get<double>()) : std::nullopt;
        case ValueKind::Colour:
            if (auto c = to_colour(v))
                return Variant(*c);
            return std::nullopt;
        case ValueKind::Boolean:
            return v.is_boolean() ? std::optional<Variant>(v.get<bool>()) : std::nullopt;
        // The library parses 3 as an integer and 3.0 as a float, so 3.0 is refused here even
        // though its value is whole.
        case ValueKind::Whole:
            return v.is_number_integer() ? std::optional<Variant>(v.get<int64_t>()) : std::nullopt;
        case ValueKind::Text:
            return v.is_string() && !v.get<std::string>().empty()
                       ? std::optional<Variant>(v.get<std::string>())
                       : std::nullopt;
        case ValueKind::Any:
            break;
    }
    return json_to_variant(v);
}

// The text for a value that to_value refused, so the two switches must agree on what each kind
// accepts. Any is never refused there; its case just gives the function a result on every path.
const char* expected(ValueKind kind) {
    switch (kind) {
        case ValueKind::Vector:
            return "expected [x, y]";
        case ValueKind::Real:
            return "expected a number";
        case ValueKind::Colour:
            return "expected [r, g, b], [r, g, b, a] or \"#rrggbb\"";
        case ValueKind::Boolean:
            return "expected true or false";
        case ValueKind::Whole:
            return "expected a whole number";
        case ValueKind::Text:
            return "expected a picture name";
        case ValueKind::Any:
            break;
    }
    return "expected a value";
}

// The default is the plain linear segment. While trans is Linear, type has no effect, since
// value_track samples a segment only for another curve.
struct Ease {
    TransitionType trans = TransitionType::Linear;
    EaseType type = EaseType::InOut;
};

// Splits the name into a curve and a direction: "quad_in_out" starts with "quad", and the rest,
// "_in_out", must equal a direction exactly. A bare "quad" leaves an empty rest, matches nothing
// and is refused.
std::optional<Ease> to_ease(std::string_view name) {
    if (name == "linear")
        return Ease{};
    static constexpr std::array<std::pair<std::string_view, TransitionType>, 5> kTrans = {{
        {"sine", TransitionType::Sine},
        {"quad", TransitionType::Quad},
        {"cubic", TransitionType::Cubic},
        {"back", TransitionType::Back},
        {"expo", TransitionType::Expo},
    }};
    static constexpr std::array<std::pair<std::string_view, EaseType>, 3> kTypes = {{
        {"_in_out", EaseType::InOut},
        {"_in", EaseType::In},
        {"_out", EaseType::Out},
    }};
    for (const auto& [trans_name, trans] : kTrans) {
        if (!name.starts_with(trans_name))
            continue;
        for (const auto& [type_name, type] : kTypes) {
            if (name.substr(trans_name.size()) == type_name)
                return Ease{trans, type};
        }
    }
    return std::nullopt;
}

// Call it just for a pair that blends() accepts: b is read as a's type without a check, and
// whatever is neither a number nor a vector is taken for a colour. The weight may leave 0 to 1, as
// it does with the overshooting back curves: from 10 to 20, a weight of 1.1 gives 21.
Variant lerp(const Variant& a, const Variant& b, double w) {
    if (a.get_real())
        return *a.get_real() + (*b.get_real() - *a.get_real()) * w;
    if (a.get_vector2())
        return *a.get_vector2() + (*b.get_vector2() - *a.get_vector2()) * w;
    return *a.get_color() + (*b.get_color() - *a.get_color()) * float(w);
}

// The types can differ within one track when the property's kind is Any, for example a number
// followed by a text. Such a pair gets no samples between its keys.
bool blends(const Variant& a, const Variant& b) {
    return a.type() == b.type() && (a.get_real() || a.get_vector2() || a.get_color());
}

// Puts the first key that is not allowed into bad and leaves bad alone on success. Callers that
// test for an object first rely on this: a still empty bad tells them that the value was no object
// at all.
bool has_only(const json& object, std::initializer_list<std::string_view> keys, std::string& bad) {
    for (const auto& [key, value] : object.items()) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
            bad = key;
            return false;
        }
    }
    return true;
}

// Holds what the three readers share, the source name for messages and the clip's length for the
// time check. It keeps nothing about the clip being filled, which is passed to each call.
class ClipReader {
  public:
    ClipReader(std::string source, double length) : source_(std::move(source)), length_(length) {}

    Error error(const std::string& where, std::string_view message) const {
        return Error{source_ + ": " + where + ": " + std::string(message)};
    }

    // The key's time, checked against the clip and the previous key.
    Result<double> time(const json& key, const std::string& where, double previous) const {
        // The order of the tests matters: contains is false for anything but an object, and a
        // constant JSON object must not be indexed with a key it lacks.
        if (!key.is_object() || !key.contains("time") || !key["time"].is_number())
            return error(where + ".time", "expected a number of seconds");
        const double t = key["time"].get<double>();
        // Both ends are allowed, so a key may lie exactly on the clip's length. The length goes
        // through json for the message because dump writes 1.2 where std::to_string would write
        // 1.200000.
        if (t < 0.0 || t > length_)
            return error(where + ".time", "outside the clip's " + json(length_).dump() + " s");
        // Equal times pass, so two keys at 0.5 s can stand for a jump in value.
        if (t < previous)
            return error(where + ".time", "keys must come in rising time order");
        return t;
    }

    // Works in two passes: the keys are first read and checked into a list, then written to the
    // clip. Easing needs this, since a segment can be sampled only once the key after it is known,
    // and a refused track adds nothing to the clip.
    Status value_track(const json& track, const std::string& where, AnimationClip& clip) const {
        std::string bad;
        if (!track.is_object() || !has_only(track, {"path", "property", "interpolation", "keys"}, bad))
            return error(where, bad.empty() ? "expected an object" : "unknown key \"" + bad + "\"");
        std::string path;
        std::string property;
        // Both reads run before the loop looks at either result; if both fail, the path's error is
        // the one returned.
        for (Status read : {read_string(track, "path", path, source_ + ": " + where),
                            read_string(track, "property", property, source_ + ": " + where)}) {
            if (!read)
                return read;
        }
        const ValueKind kind = kind_of_property(property);
        // Flags, whole numbers and texts have no values in between, so they always step. An
        // explicit "linear" below is accepted for them but does not change this.
        bool discrete = kind == ValueKind::Boolean || kind == ValueKind::Whole || kind == ValueKind::Text;
        if (track.contains("interpolation")) {
            const json& i = track["interpolation"];
            if (i == "discrete")
                discrete = true;
            else if (i != "linear")
                return error(where + ".interpolation", "expected \"linear\" or \"discrete\"");
        }
        if (!track.contains("keys") || !track["keys"].is_array() || track["keys"].empty())
            return error(where + ".keys", "expected a list of keys");
        struct Key {
            double time;
            Variant value;
            Ease ease;
        };
        std::vector<Key> keys;
        const json& list = track["keys"];
        for (size_t k = 0; k < list.size(); ++k) {
            const std::string key_where = where + ".keys[" + std::to_string(k) + "]";
            Result<double> t = time(list[k], key_where, keys.empty() ? 0.0 : keys.back().time);
            if (!t)
                return Error{t.error()};
            if (!has_only(list[k], {"time", "value", "ease"}, bad))
                return error(key_where, "unknown key \"" + bad + "\"");
            if (!list[k].contains("value"))
                return error(key_where + ".value", "missing");
            std::optional<Variant> value = to_value(list[k]["value"], kind);
            if (!value)
                return error(key_where + ".value", expected(kind));
            Ease ease;
            // The ease shapes the segment that starts at this key and ends at the next one.
            if (list[k].contains("ease")) {
                const json& e = list[k]["ease"];
                std::optional<Ease> read = e.is_string() ? to_ease(e.get<std::string>()) : std::nullopt;
                if (!read)
                    return error(
                        key_where + ".ease",
                        "expected linear, or sine, quad, cubic, back or expo with _in, _out or _in_out");
                ease = *read;
            }
            keys.push_back({*t, std::move(*value), ease});
        }
        const int index = clip.add_value_track(
            path, property,
            discrete ? AnimationClip::Interpolation::Nearest : AnimationClip::Interpolation::Linear);
        // Example: keys at 0 s and 0.8 s with values 0 and 100, eased quad_in, get seven keys
        // between them, 0.1 s apart. The fourth has a weight of 0.5, which eases to 0.25, so the
        // value at 0.4 s is 25.
        for (size_t k = 0; k < keys.size(); ++k) {
            clip.add_value_key(index, keys[k].time, keys[k].value);
            const bool eased = keys[k].ease.trans != TransitionType::Linear;
            // An ease on the last key passes the reader but has no segment to shape. The size test
            // must stay before blends, which reads the key after this one.
            if (discrete || !eased || k + 1 == keys.size() || !blends(keys[k].value, keys[k + 1].value))
                continue;
            const double span = keys[k + 1].time - keys[k].time;
            // Runs from 1 to kEaseSamples - 1, because the outer loop writes the keys at both ends
            // of the segment itself.
            for (int s = 1; s < CharacterClip::kEaseSamples; ++s) {
                const double w = double(s) / CharacterClip::kEaseSamples;
                clip.add_value_key(
                    index, keys[k].time + span * w,
                    lerp(keys[k].value, keys[k + 1].value, ease(w, keys[k].ease.trans, keys[k].ease.type)));
            }
        }
        return {};
    }

    // Keys for the same node path share one method track, made when the path first appears. Times
    // must rise over the whole list, not just within a path: a key at 0.2 s after one at 0.5 s is
    // refused even if their paths differ.
    Status methods(const json& list, AnimationClip& clip) const {
        if (!list.is_array())
            return error("methods", "expected a list");
        std::map<std::string, int> tracks;
        double previous = 0.0;
        for (size_t k = 0; k < list.size(); ++k) {
            const std::string where = "methods[" + std::to_string(k) + "]";
            Result<double> t = time(list[k], where, previous);
            if (!t)
                return Error{t.error()};
            previous = *t;
            std::string bad;
            if (!has_only(list[k], {"time", "method", "path", "args"}, bad))
                return error(where, "unknown key \"" + bad + "\"");
            std::string method;
            std::string path = ".";
            for (Status read :
                 {read_string(list[k], "method", method, source_ + ": " + where),
                  read_string(list[k], "path", path, source_ + ": " + where, JsonKey::Optional)}) {
                if (!read)
                    return read;
            }
            if (method.empty())
                return error(where + ".method", "expected a method name");
            VariantList args;
            if (list[k].contains("args")) {
                if (!list[k]["args"].is_array())
                    return error(where + ".args", "expected a list");
                for (const json& a : list[k]["args"])
                    args.push_back(json_to_variant(a));
            }
            // The 0 is a placeholder that is overwritten at once when the path is new; for a known
            // path try_emplace leaves the stored track index as it was.
            auto [track, added] = tracks.try_emplace(path, 0);
            if (added)
                track->second = clip.add_method_track(path);
            clip.add_method_key(track->second, *t, method, std::move(args));
        }
        return {};
    }

    // Writes each key twice, to the clip's root motion and to a position track of the marker node,
    // so both hold the same times and values. These keys take no ease: has_only refuses one as an
    // unknown key.
    Status root_motion(const json& object, AnimationClip& clip) const {
        std::string bad;
        if (!object.is_object() || !has_only(object, {"path", "keys"}, bad))
            return error("root_motion", bad.empty() ? "expected an object" : "unknown key \"" + bad + "\"");
        std::string path;
        if (Status read = read_string(object, "path", path, source_ + ": root_motion"); !read)
            return read;
        if (!object.contains("keys") || !object["keys"].is_array() || object["keys"].empty())
            return error("root_motion.keys", "expected a list of keys");
        const int marker = clip.add_value_track(path, "position");
        double previous = 0.0;
        for (size_t k = 0; k < object["keys"].size(); ++k) {
            const json& key = object["keys"][k];
            const std::string where = "root_motion.keys[" + std::to_string(k) + "]";
            Result<double> t = time(key, where, previous);
            if (!t)
                return Error{t.error()};
            previous = *t;
            if (!has_only(key, {"time", "value"}, bad))
                return error(where, "unknown key \"" + bad + "\"");
            std::optional<Vector2> value = key.contains("value") ? to_vector(key["value"]) : std::nullopt;
            if (!value)
                return error(where + ".value", "expected [x, y]");
            clip.add_root_motion_key(*t, *value);
            clip.add_value_key(marker, *t, *value);
        }
        return {};
    }

  private:
    std::string source_;
    double length_;
};

}  // namespace

Result<Ref<AnimationClip>> CharacterClip::from_json(const json& json, std::string_view name,
                                                    std::string_view source) {
    const std::string where(source);
    std::string bad;
    if (!json.is_object())
        return Error{where + ": expected a clip object"};
    if (!has_only(json, {"format", "length", "loop", "tracks", "methods", "root_motion"}, bad))
        return Error{where + ": " + bad + ": unknown key"};
    // The library compares numbers by value, so 1 and 1.0 both pass, while the text "1" does not.
    if (!json.contains("format") || json["format"] != 1)
        return Error{where + ": format: expected 1"};
    if (!json.contains("length") || !json["length"].is_number() || !(json["length"].get<double>() > 0.0))
        return Error{where + ": length: expected a number of seconds above 0"};
    const double length = json["length"].get<double>();
    bool loop = false;
    if (Status read = read_bool(json, "loop", loop, where, JsonKey::Optional); !read)
        return Error{read.error()};
    // The minimum binds looping clips alone; one that plays once may have any length above 0.
    if (loop && length < AnimationClip::kMinLoopLength)
        return Error{where + ": loop: a looping clip must be longer"};
    Ref<AnimationClip> clip = Ref<AnimationClip>::make(std::string(name), length, loop);
    ClipReader reader(where, length);
    if (json.contains("tracks")) {
        // The parameter json hides the type alias of the same name in this function, hence auto.
        const auto& tracks = json["tracks"];
        if (!tracks.is_array())
            return Error{where + ": tracks: expected a list"};
        for (size_t t = 0; t < tracks.size(); ++t) {
            if (Status read = reader.value_track(tracks[t], "tracks[" + std::to_string(t) + "]", *clip);
                !read)
                return Error{read.error()};
        }
    }
    if (json.contains("methods")) {
        if (Status read = reader.methods(json["methods"], *clip); !read)
            return Error{read.error()};
    }
    if (json.contains("root_motion")) {
        if (Status read = reader.root_motion(json["root_motion"], *clip); !read)
            return Error{read.error()};
    }
    return clip;
}

// The result is stored whether the read succeeded or not. A file that failed gives null on later
// calls without being read or reported again, and a file changed on disk is not picked up while
// the program runs. The key is the text as given, so two spellings of one path are two entries.
Ref<AnimationClip> CharacterClip::clip_of(std::string_view file) {
    static std::map<std::string, Ref<AnimationClip>, std::less<>> clips;
    if (auto found = clips.find(file); found != clips.end())
        return found->second;
    // With no slash, rfind returns npos, and adding 1 wraps it to 0, so the whole text is the
    // name. "assets/anim/zombie_norm/walk.json" becomes "walk" once the five characters of ".json"
    // are cut.
    std::string name(file.substr(file.rfind('/') + 1));
    if (name.ends_with(".json"))
        name.resize(name.size() - 5);
    Ref<AnimationClip> clip;
    Result<nlohmann::json> parsed = read_resource_json(file);
    if (!parsed) {
        print_error(parsed.error());
    } else if (Result<Ref<AnimationClip>> read = from_json(*parsed, name, file)) {
        clip = *read;
    } else {
        print_error(read.error());
    }
    return clips.emplace(std::string(file), clip).first->second;
}

}  // namespace lk::game
