/*
 * Checks the ways an animation clip is made: from parsed JSON, from a file on disk, and by adding
 * tracks and keys in code. The JSON and file paths return a result that holds either the clip or
 * an error, while the building calls log a refused key and leave the clip without it. The last
 * test follows the numeric curves that a clip keeps beside its value tracks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "support/log_capture.h"

namespace lk {
namespace {

// The path is only a label here: no file is read, but the clip's name and the start of each error
// come from it. The text must be valid JSON, since the parser throws on broken syntax before
// from_json is reached.
Result<Ref<AnimationClip>> parse(const char* text) {
    return AnimationClip::from_json(nlohmann::json::parse(text), "res/anim/walk.json");
}

TEST(AnimationClipJson, ReadsEveryKindOfTrack) {
    auto clip = parse(R"({"length": 1.2, "loop": true, "tracks": [
        {"type": "value", "path": "Body", "property": "position",
         "keys": [{"time": 0.6, "value": [10, 0]}, {"time": 0, "value": [0, 0]}]},
        {"type": "value", "path": "Body", "property": "frame", "interpolation": "nearest",
         "keys": [{"time": 0, "value": 2}]},
        {"type": "value", "property": "modulate", "keys": [{"time": 0, "value": [1, 0.5, 0.5]}]},
        {"type": "method", "keys": [{"time": 0.4, "method": "_shoot_bullet", "args": [1, "two", true]}]},
        {"type": "root_motion", "keys": [{"time": 0, "value": [0, 0]}, {"time": 1.2, "value": [-30, 0]}]}]})");
    ASSERT_TRUE(clip.ok()) << clip.error();
    const AnimationClip& c = **clip;
    EXPECT_EQ(c.name(), "walk");  // from the file name
    EXPECT_DOUBLE_EQ(c.length(), 1.2);
    EXPECT_TRUE(c.loop());
    ASSERT_EQ(c.value_tracks().size(), 3u);
    // The text gives the key at 0.6 before the one at 0, so this holds only if reading sorts them.
    EXPECT_EQ(c.value_tracks()[0].keys[0].time, 0.0);  // keys sorted by time
    EXPECT_EQ(c.value_tracks()[0].keys[1].value, Variant(Vector2{10, 0}));
    EXPECT_EQ(c.value_tracks()[1].interpolation, AnimationClip::Interpolation::Nearest);
    // A number written without a decimal point stays an integer and does not turn into a real.
    EXPECT_EQ(c.value_tracks()[1].keys[0].value.type(), Variant::Type::Int);
    // The third track gives no path and gets "." in its place.
    EXPECT_EQ(c.value_tracks()[2].path, ".");
    // Three colour components are enough; the alpha becomes 1.
    EXPECT_EQ(c.value_tracks()[2].keys[0].value, Variant(Color{1, 0.5f, 0.5f, 1}));
    ASSERT_EQ(c.method_events().size(), 1u);
    // Value and method tracks are held in separate lists, so the method track, fourth in the text,
    // has index 0 here.
    EXPECT_EQ(c.method_tracks()[0].keys[0].args, (VariantList{int64_t(1), "two", true}));
    // Root motion is interpolated linearly: 0.6 is half of 1.2 s, so half of -30 is reached.
    EXPECT_TRUE(c.root_motion_at(0.6).is_equal_approx({-15, 0}));
}

TEST(AnimationClipJson, RefusesMalformedClipsNamingTheKey) {
    struct Case {
        const char* json;
        const char* error;
    };
    // Each case pairs a clip that is valid JSON but wrong in one place with the part of the error
    // that names that place. A misspelt key such as lenght is an error of its own and is not
    // passed over.
    const Case cases[] = {
        {R"([1, 2])", "walk.json: expected an object"},
        {R"({"loop": true})", "walk.json: length: expected a number"},
        {R"({"length": -1})", "length: expected a number of seconds, 0 or more"},
        {R"({"length": 0, "loop": true})", "loop: a looping clip must last"},
        {R"({"length": 1, "lenght": 2})", "lenght: unknown key"},
        {R"({"length": 1, "tracks": {}})", "tracks: expected a list"},
        {R"({"length": 1, "tracks": [{"type": "sound", "keys": []}]})", "tracks[0].type: unknown track type"},
        {R"({"length": 1, "tracks": [{"type": "value", "keys": []}]})", "tracks[0].property: expected"},
        {R"({"length": 1, "tracks": [{"type": "value", "property": "x", "interpolation": "cubic", "keys": []}]})",
         "tracks[0].interpolation"},
        {R"({"length": 1, "tracks": [{"type": "value", "property": "x", "keys": [{"time": 2, "value": 1}]}]})",
         "tracks[0].keys[0]: time: 2.000000 is outside"},
        {R"({"length": 1, "tracks": [{"type": "value", "property": "x", "keys": [{"time": 0}]}]})",
         "tracks[0].keys[0].value: missing"},
        {R"({"length": 1, "tracks": [{"type": "method", "keys": [{"time": 0, "method": ""}]}]})",
         "tracks[0].keys[0].method: expected a method name"},
        {R"({"length": 1, "tracks": [{"type": "method", "keys": [{"time": 0, "method": "f", "code": "x"}]}]})",
         "tracks[0].keys[0]: unknown key \"code\""},
        {R"({"length": 1, "tracks": [{"type": "root_motion", "keys": [{"time": 0, "value": 3}]}]})",
         "tracks[0].keys[0].value: expected [x, y]"},
        {R"({"length": 1, "tracks": [{"type": "root_motion", "keys": []}, {"type": "root_motion", "keys": []}]})",
         "tracks[1]: a clip has one root-motion track at most"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto clip = parse(c.json);
        ASSERT_FALSE(clip.ok());
        EXPECT_NE(clip.error().find(c.error), std::string::npos) << clip.error();
        // rfind with position 0 can match only at the very start, so this checks that the message
        // begins with the file's path.
        EXPECT_EQ(clip.error().rfind("res/anim/walk.json: ", 0), 0u) << clip.error();
    }
}

TEST(AnimationClipJson, LoadReportsUnreadableAndDamagedFiles) {
    const auto dir = std::filesystem::temp_directory_path() / "lk_anim_clip_test";
    std::filesystem::create_directories(dir);
    const std::string damaged = (dir / "damaged.json").string();
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // load() reads it. The JSON breaks off inside a list, which makes it a syntax error.
    std::ofstream(damaged) << R"({"length": 1, "tracks": [)";
    const std::string good = (dir / "idle.json").string();
    std::ofstream(good) << R"({"length": 0.5})";

    test::LogCapture log;
    EXPECT_FALSE(AnimationClip::load((dir / "missing.json").string()).ok());
    EXPECT_TRUE(log.contains("missing.json"));
    EXPECT_FALSE(AnimationClip::load(damaged).ok());
    EXPECT_TRUE(log.contains("damaged.json: parse error"));
    // One error for the missing file and one for the damaged one.
    EXPECT_EQ(log.error_count(), 2);
    auto idle = AnimationClip::load(good);
    ASSERT_TRUE(idle.ok());
    // A length is all a clip needs, and its name is the file name without the extension.
    EXPECT_EQ((*idle)->name(), "idle");
    std::filesystem::remove_all(dir);
}

TEST(AnimationClip, BuildingRefusesKeysOutsideTheClipAndTooShortLoops) {
    test::LogCapture log;
    AnimationClip clip("attack", 1.0);
    const int track = clip.add_method_track(".");
    // Keys outside 0 to 1.0 s are refused and logged, not moved to the nearest end, so no method
    // event is left.
    clip.add_method_key(track, 1.5, "late");
    clip.add_method_key(track, -0.1, "early");
    EXPECT_TRUE(clip.method_events().empty());
    EXPECT_EQ(log.error_count(), 2);
    AnimationClip blink("blink", 0.0, true);
    // In code, a loop of zero length loses its loop flag and the clip remains; the same clip in
    // JSON is refused outright.
    EXPECT_FALSE(blink.loop());
    EXPECT_TRUE(log.contains("too short to loop"));
}

// A track's curve holds its keys as numbers, in the keys' order, only while every key is a vector or
// every key a real; a refused key leaves it as it was.
TEST(AnimationClip, CurvesHoldTracksOfOneNumericKind) {
    using Kind = AnimationClip::CurveKind;
    struct Case {
        const char* name;
        std::vector<std::pair<double, Variant>> keys;  // added in this order
        Kind kind;
        std::vector<double> times;  // of the curve's keys
    };
    // Whole numbers are a kind of their own and give no curve, although reals do. The refused key
    // lies at 2.0 in a clip of 1.0 s; its vector is never added, so the track still counts as
    // reals only.
    const Case cases[] = {
        {"vectors, added out of order",
         {{0.5, Vector2{1, 2}}, {0.0, Vector2{0, 0}}},
         Kind::Vector2,
         {0.0, 0.5}},
        {"reals", {{0.0, 0.5}, {1.0, 1.5}}, Kind::Real, {0.0, 1.0}},
        {"a real after vectors", {{0.0, Vector2{0, 0}}, {0.5, 2.0}}, Kind::None, {}},
        {"a vector after a real", {{0.0, 1.0}, {0.5, Vector2{0, 0}}}, Kind::None, {}},
        {"integers", {{0.0, 1}, {0.5, 2}}, Kind::None, {}},
        {"a refused key", {{0.0, 1.0}, {2.0, Vector2{0, 0}}}, Kind::Real, {0.0}},
        {"no keys", {}, Kind::None, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::LogCapture log;
        AnimationClip clip("sway", 1.0);
        const int track = clip.add_value_track("Body", "position");
        for (const auto& [time, value] : c.keys)
            clip.add_value_key(track, time, value);
        // A curve has the same index as its value track. It is looked up after all keys are in,
        // since each key can change its kind.
        const AnimationClip::Curve& curve = clip.curves()[size_t(track)];
        EXPECT_EQ(curve.kind, c.kind);
        std::vector<double> times;
        for (const AnimationClip::CurveKey& key : curve.keys)
            times.push_back(key.time);
        EXPECT_EQ(times, c.times);
    }
    // A real stands in x; once the kinds are mixed, keys of the first kind bring no curve back.
    AnimationClip clip("sway", 1.0);
    const int track = clip.add_value_track("Body", "rotation");
    clip.add_value_key(track, 0.0, 0.25);
    EXPECT_EQ(clip.curves()[size_t(track)].keys.front().value, (Vector2{0.25, 0}));
    // The vector mixes the kinds and empties the curve. The real added next does not restore it,
    // so mixing is final for the track.
    clip.add_value_key(track, 1.0, Vector2{3, 4});
    clip.add_value_key(track, 0.5, 1.0);
    EXPECT_EQ(clip.curves()[size_t(track)].kind, Kind::None);
    EXPECT_TRUE(clip.curves()[size_t(track)].keys.empty());
}

}  // namespace
}  // namespace lk
