#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"
#include "engine/io/json_io.h"
#include "engine/io/paths.h"

namespace lk {

namespace {

using nlohmann::json;

template <class Key>
void insert_by_time(std::vector<Key>& keys, Key key) {
    auto at = std::upper_bound(keys.begin(), keys.end(), key.time,
                               [](double t, const Key& k) { return t < k.time; });
    keys.insert(at, std::move(key));
}

// Reading JSON with errors that say where: "<source>: tracks[2].keys[0].time: expected a number".
class JsonReader {
  public:
    explicit JsonReader(std::string_view source) : source_(source) {}

    Error error(const std::string& where, const std::string& what) const {
        return Error{std::string(source_) + ": " + where + ": " + what};
    }

    // The first key of object that is not allowed, or empty.
    static std::string unknown_key(const json& object, std::initializer_list<std::string_view> allowed) {
        for (const auto& [key, value] : object.items()) {
            if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
                return key;
        }
        return {};
    }

    static Variant to_variant(const json& j) {
        switch (j.type()) {
            case json::value_t::boolean:
                return j.get<bool>();
            case json::value_t::number_integer:
            case json::value_t::number_unsigned:
                return j.get<int64_t>();
            case json::value_t::number_float:
                return j.get<double>();
            case json::value_t::string:
                return j.get<std::string>();
            case json::value_t::array: {
                const bool numbers =
                    std::all_of(j.begin(), j.end(), [](const json& e) { return e.is_number(); });
                if (numbers && j.size() == 2)
                    return Vector2{j[0].get<double>(), j[1].get<double>()};
                if (numbers && (j.size() == 3 || j.size() == 4))
                    return Color{j[0].get<float>(), j[1].get<float>(), j[2].get<float>(),
                                 j.size() == 4 ? j[3].get<float>() : 1.0f};
                VariantList list;
                for (const json& e : j)
                    list.push_back(to_variant(e));
                return list;
            }
            case json::value_t::object: {
                VariantMap map;
                for (const auto& [key, value] : j.items())
                    map.emplace(key, to_variant(value));
                return map;
            }
            default:
                return {};
        }
    }

  private:
    std::string_view source_;
};

std::string track_where(size_t t) {
    return "tracks[" + std::to_string(t) + "]";
}

std::string key_where(size_t t, size_t k) {
    return track_where(t) + ".keys[" + std::to_string(k) + "]";
}

}  // namespace

AnimationClip::AnimationClip(std::string name, double length, bool loop)
    : name_(std::move(name)), length_(length), loop_(loop) {
    if (length_ < 0.0) {
        print_error("animation \"" + name_ + "\" has a negative length; it lasts 0 s");
        length_ = 0.0;
    }
    if (loop_ && length_ < kMinLoopLength) {
        print_error("animation \"" + name_ + "\" is too short to loop; it plays once");
        loop_ = false;
    }
}

bool AnimationClip::key_time_ok(double time) const {
    return time >= 0.0 && time <= length_;
}

int AnimationClip::add_value_track(std::string path, std::string property, Interpolation interpolation) {
    value_tracks_.push_back({std::move(path), std::move(property), interpolation, {}});
    curves_.emplace_back();
    return int(value_tracks_.size()) - 1;
}

void AnimationClip::add_value_key(int track, double time, Variant value) {
    LK_FAIL_COND(track < 0 || track >= int(value_tracks_.size()), "no such value track in \"" + name_ + "\"");
    LK_FAIL_COND(!key_time_ok(time), "a key of \"" + name_ + "\" lies outside the clip");
    add_curve_key(size_t(track), time, value);
    insert_by_time(value_tracks_[size_t(track)].keys, ValueKey{time, std::move(value)});
}

void AnimationClip::add_curve_key(size_t track, double time, const Variant& value) {
    Curve& curve = curves_[track];
    const Vector2* vector = value.get_vector2();
    const double* real = value.get_real();
    const CurveKind kind = vector ? CurveKind::Vector2 : real ? CurveKind::Real : CurveKind::None;
    if (value_tracks_[track].keys.empty())
        curve.kind = kind;
    else if (curve.kind != kind)
        curve.kind = CurveKind::None;
    if (curve.kind == CurveKind::None) {
        curve.keys.clear();
        return;
    }
    insert_by_time(curve.keys, CurveKey{time, vector ? *vector : Vector2{*real, 0.0}});
}

int AnimationClip::add_method_track(std::string path) {
    method_tracks_.push_back({std::move(path), {}});
    return int(method_tracks_.size()) - 1;
}

void AnimationClip::add_method_key(int track, double time, std::string method, VariantList args) {
    LK_FAIL_COND(track < 0 || track >= int(method_tracks_.size()),
                 "no such method track in \"" + name_ + "\"");
    LK_FAIL_COND(!key_time_ok(time), "a key of \"" + name_ + "\" lies outside the clip");
    insert_by_time(method_tracks_[size_t(track)].keys, MethodKey{time, std::move(method), std::move(args)});
    rebuild_method_events();
}

void AnimationClip::add_root_motion_key(double time, Vector2 position) {
    LK_FAIL_COND(!key_time_ok(time), "a key of \"" + name_ + "\" lies outside the clip");
    insert_by_time(root_motion_, RootMotionKey{time, position});
}

void AnimationClip::rebuild_method_events() {
    method_events_.clear();
    for (size_t t = 0; t < method_tracks_.size(); ++t) {
        for (size_t k = 0; k < method_tracks_[t].keys.size(); ++k)
            method_events_.push_back({method_tracks_[t].keys[k].time, int(t), int(k)});
    }
    std::stable_sort(method_events_.begin(), method_events_.end(),
                     [](const MethodEvent& a, const MethodEvent& b) { return a.time < b.time; });
}

Vector2 AnimationClip::root_motion_at(double t) const {
    if (root_motion_.empty())
        return {};
    auto next = std::upper_bound(root_motion_.begin(), root_motion_.end(), t,
                                 [](double time, const RootMotionKey& k) { return time < k.time; });
    if (next == root_motion_.begin())
        return next->position;
    if (next == root_motion_.end())
        return root_motion_.back().position;
    const RootMotionKey& a = *(next - 1);
    const double span = next->time - a.time;
    const double w = span > 0.0 ? (t - a.time) / span : 1.0;
    return a.position + (next->position - a.position) * w;
}

Result<Ref<AnimationClip>> AnimationClip::load(const std::string& path) {
    Result<json> parsed = load_json_file(path);
    if (!parsed.ok()) {
        print_error(parsed.error());
        return Error{parsed.error()};
    }
    Result<Ref<AnimationClip>> clip = from_json(*parsed, path);
    if (!clip.ok())
        print_error(clip.error());
    return clip;
}

Result<Ref<AnimationClip>> AnimationClip::load_resource(std::string_view name) {
    Result<std::filesystem::path> path = resolve_resource(name);
    if (!path.ok()) {
        print_error(path.error());
        return Error{path.error()};
    }
    return load(path->string());
}

Result<Ref<AnimationClip>> AnimationClip::from_json(const json& j, std::string_view source) {
    const JsonReader r(source);
    if (!j.is_object())
        return Error{std::string(source) + ": expected an object"};
    if (auto bad = JsonReader::unknown_key(j, {"name", "length", "loop", "tracks"}); !bad.empty())
        return r.error(bad, "unknown key");

    std::string name = std::filesystem::path(source).stem().string();
    if (j.contains("name")) {
        if (!j["name"].is_string() || j["name"].get<std::string>().empty())
            return r.error("name", "expected a non-empty text");
        name = j["name"].get<std::string>();
    }
    if (!j.contains("length") || !j["length"].is_number() || j["length"].get<double>() < 0.0)
        return r.error("length", "expected a number of seconds, 0 or more");
    const double length = j["length"].get<double>();
    bool loop = false;
    if (j.contains("loop")) {
        if (!j["loop"].is_boolean())
            return r.error("loop", "expected true or false");
        loop = j["loop"].get<bool>();
    }
    if (loop && length < kMinLoopLength)
        return r.error("loop", "a looping clip must last at least " + std::to_string(kMinLoopLength) + " s");
    Ref<AnimationClip> clip = Ref<AnimationClip>::make(std::move(name), length, loop);

    const json empty = json::array();
    const json& tracks = j.contains("tracks") ? j["tracks"] : empty;
    if (!tracks.is_array())
        return r.error("tracks", "expected a list");
    bool has_root_motion = false;
    for (size_t t = 0; t < tracks.size(); ++t) {
        const json& track = tracks[t];
        const std::string where = track_where(t);
        if (!track.is_object())
            return r.error(where, "expected an object");
        if (!track.contains("type") || !track["type"].is_string())
            return r.error(where + ".type", "expected \"value\", \"method\" or \"root_motion\"");
        const std::string type = track["type"].get<std::string>();
        std::string path = ".";
        if (track.contains("path")) {
            if (!track["path"].is_string())
                return r.error(where + ".path", "expected a node path");
            path = track["path"].get<std::string>();
        }
        if (!track.contains("keys") || !track["keys"].is_array())
            return r.error(where + ".keys", "expected a list");
        const json& keys = track["keys"];
        // Checks one key's object and time; returns the error text or empty.
        auto check_key = [&](size_t k, std::initializer_list<std::string_view> allowed) -> std::string {
            const json& key = keys[k];
            if (!key.is_object())
                return "expected an object";
            if (auto bad = JsonReader::unknown_key(key, allowed); !bad.empty())
                return "unknown key \"" + bad + "\"";
            if (!key.contains("time") || !key["time"].is_number())
                return "time: expected a number";
            const double time = key["time"].get<double>();
            if (time < 0.0 || time > length)
                return "time: " + std::to_string(time) + " is outside the clip's " + std::to_string(length) +
                       " s";
            return {};
        };

        if (type == "value") {
            if (auto bad =
                    JsonReader::unknown_key(track, {"type", "path", "property", "interpolation", "keys"});
                !bad.empty())
                return r.error(where, "unknown key \"" + bad + "\"");
            if (!track.contains("property") || !track["property"].is_string() ||
                track["property"].get<std::string>().empty())
                return r.error(where + ".property", "expected a property name");
            Interpolation interpolation = Interpolation::Linear;
            if (track.contains("interpolation")) {
                const json& i = track["interpolation"];
                if (i == "nearest") {
                    interpolation = Interpolation::Nearest;
                } else if (i != "linear") {
                    return r.error(where + ".interpolation", "expected \"linear\" or \"nearest\"");
                }
            }
            const int index =
                clip->add_value_track(path, track["property"].get<std::string>(), interpolation);
            for (size_t k = 0; k < keys.size(); ++k) {
                if (auto bad = check_key(k, {"time", "value"}); !bad.empty())
                    return r.error(key_where(t, k), bad);
                if (!keys[k].contains("value"))
                    return r.error(key_where(t, k) + ".value", "missing");
                clip->add_value_key(index, keys[k]["time"].get<double>(),
                                    JsonReader::to_variant(keys[k]["value"]));
            }
        } else if (type == "method") {
            if (auto bad = JsonReader::unknown_key(track, {"type", "path", "keys"}); !bad.empty())
                return r.error(where, "unknown key \"" + bad + "\"");
            const int index = clip->add_method_track(path);
            for (size_t k = 0; k < keys.size(); ++k) {
                if (auto bad = check_key(k, {"time", "method", "args"}); !bad.empty())
                    return r.error(key_where(t, k), bad);
                const json& key = keys[k];
                if (!key.contains("method") || !key["method"].is_string() ||
                    key["method"].get<std::string>().empty())
                    return r.error(key_where(t, k) + ".method", "expected a method name");
                VariantList args;
                if (key.contains("args")) {
                    if (!key["args"].is_array())
                        return r.error(key_where(t, k) + ".args", "expected a list");
                    for (const json& a : key["args"])
                        args.push_back(JsonReader::to_variant(a));
                }
                clip->add_method_key(index, key["time"].get<double>(), key["method"].get<std::string>(),
                                     std::move(args));
            }
        } else if (type == "root_motion") {
            if (auto bad = JsonReader::unknown_key(track, {"type", "keys"}); !bad.empty())
                return r.error(where, "unknown key \"" + bad + "\"");
            if (has_root_motion)
                return r.error(where, "a clip has one root-motion track at most");
            has_root_motion = true;
            for (size_t k = 0; k < keys.size(); ++k) {
                if (auto bad = check_key(k, {"time", "value"}); !bad.empty())
                    return r.error(key_where(t, k), bad);
                const Variant v =
                    keys[k].contains("value") ? JsonReader::to_variant(keys[k]["value"]) : Variant();
                if (!v.get_vector2())
                    return r.error(key_where(t, k) + ".value", "expected [x, y]");
                clip->add_root_motion_key(keys[k]["time"].get<double>(), *v.get_vector2());
            }
        } else {
            return r.error(where + ".type", "unknown track type \"" + type + "\"");
        }
    }
    return clip;
}

}  // namespace lk
