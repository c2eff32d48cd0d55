#pragma once
// AnimationClip: one animation as data, shared by the players that play it.
//
// A clip has a length in seconds and may loop. Value tracks set a property (Node::set_property) of the
// node at a path, relative to the player's root node ("." or "" is the root itself); keys hold
// Variants. Reals, vectors and colours between two keys are interpolated linearly unless the track
// says Nearest; every other value (bools, integers such as "frame" or "z_index", texts such as
// "texture") holds from its key to the next. Method keys call a method of the node at their track's
// path through its method table (Node::call). A root-motion track holds positions that nothing is set
// to: a player reports how far the play head moved along it (for walks driven by the animation).
//
// Keys keep time order; keys at the same time keep the order they were added in.
//
// JSON form (every key below is checked; unknown keys are refused):
//   {"name": "walk", "length": 1.2, "loop": true,
//    "tracks": [
//      {"type": "value", "path": "Body/Head", "property": "rotation", "interpolation": "linear",
//       "keys": [{"time": 0, "value": 0.1}, {"time": 0.6, "value": -0.1}]},
//      {"type": "method", "path": ".", "keys": [{"time": 0.4, "method": "_shoot_bullet", "args": []}]},
//      {"type": "root_motion", "keys": [{"time": 0, "value": [0, 0]}, {"time": 1.2, "value": [-30, 0]}]}]}
// Values: true/false, whole numbers (integers), other numbers (reals), texts, [x, y] (Vector2),
// [r, g, b] or [r, g, b, a] (Color), other lists and objects as Variant lists and maps. "name" defaults
// to the file name without its extension; "loop" to false; "interpolation" to "linear".
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/result.h"
#include "engine/core/variant.h"

namespace lk {

class AnimationClip : public RefCounted {
  public:
    // A looping clip must be at least this long, so a step never wraps it without bound.
    static constexpr double kMinLoopLength = 1e-3;

    enum class Interpolation { Linear, Nearest };

    struct ValueKey {
        double time;
        Variant value;
    };
    struct ValueTrack {
        std::string path;
        std::string property;
        Interpolation interpolation;
        std::vector<ValueKey> keys;
    };
    struct MethodKey {
        double time;
        std::string method;
        VariantList args;
    };
    struct MethodTrack {
        std::string path;
        std::vector<MethodKey> keys;
    };
    struct RootMotionKey {
        double time;
        Vector2 position;
    };
    // A value track's keys as plain numbers, when every key holds a Vector2 or every key a real (held
    // in x): a player sets a 2D node's placement from these without reading Variants.
    enum class CurveKind : uint8_t { None, Vector2, Real };
    struct CurveKey {
        double time;
        Vector2 value;
    };
    struct Curve {
        CurveKind kind = CurveKind::None;
        std::vector<CurveKey> keys;  // empty when kind is None
    };
    // A method key of any track, for walking all of them in time order.
    struct MethodEvent {
        double time;
        int track;
        int key;
    };

    // A negative length becomes 0; a loop shorter than kMinLoopLength is refused (the clip stays
    // unlooped). Both are reported.
    AnimationClip(std::string name, double length, bool loop = false);

    const std::string& name() const { return name_; }
    double length() const { return length_; }
    bool loop() const { return loop_; }

    // Building. Keys outside [0, length] are refused with an error. Return the track index.
    int add_value_track(std::string path, std::string property,
                        Interpolation interpolation = Interpolation::Linear);
    void add_value_key(int track, double time, Variant value);
    int add_method_track(std::string path);
    void add_method_key(int track, double time, std::string method, VariantList args = {});
    void add_root_motion_key(double time, Vector2 position);

    const std::vector<ValueTrack>& value_tracks() const { return value_tracks_; }
    // Per value track, its keys as a curve.
    const std::vector<Curve>& curves() const { return curves_; }
    const std::vector<MethodTrack>& method_tracks() const { return method_tracks_; }
    // Every method key in time order (ties: track order, then key order).
    const std::vector<MethodEvent>& method_events() const { return method_events_; }
    bool has_root_motion() const { return !root_motion_.empty(); }
    // The root-motion position at time t (held before the first and after the last key).
    Vector2 root_motion_at(double t) const;

    // Reads a clip from a JSON file. A malformed file is refused with an error naming the file and
    // the key (also printed on the log).
    static Result<Ref<AnimationClip>> load(const std::string& path);
    // The same for a resource name ("anim/zombie_norm/walk.json") found through the resource roots.
    static Result<Ref<AnimationClip>> load_resource(std::string_view name);
    // The same from parsed JSON; source names it in errors.
    static Result<Ref<AnimationClip>> from_json(const nlohmann::json& json, std::string_view source);

  private:
    bool key_time_ok(double time) const;
    void add_curve_key(size_t track, double time, const Variant& value);
    void rebuild_method_events();

    std::string name_;
    double length_;
    bool loop_;
    std::vector<ValueTrack> value_tracks_;
    std::vector<Curve> curves_;
    std::vector<MethodTrack> method_tracks_;
    std::vector<MethodEvent> method_events_;
    std::vector<RootMotionKey> root_motion_;
};

}  // namespace lk
