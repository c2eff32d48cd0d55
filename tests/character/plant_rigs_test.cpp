// The plants' shipped rigs against what their code calls on them: each rig loads with every picture,
// carries its muzzle markers, and has the clips its plant plays, each calling the methods its plant
// expects as often as a volley needs. The sheets in plant_rigs/ (written beside the tests) show each
// kind's frames at the game's scale for a reviewer.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/anim/animation_player.h"
#include "engine/render/canvas.h"
#include "engine/render/node_2d.h"
#include "engine/render/software_renderer.h"
#include "engine/render/sprite_2d.h"
#include "engine/render/texture_library.h"
#include "game/character/character_clip.h"
#include "game/character/character_rig.h"
#include "support/log_capture.h"
#include "support/tree_fixture.h"

namespace lk::game::test {
namespace {

// Both texts are compared as they stand with a method track's path. kShot is never looked up as a
// node by the tests here, because the rigs are built without an attack component.
constexpr std::string_view kShot = "AttackComponent";  // the shots are the attack component's
constexpr std::string_view kOwn = ".";                 // the other calls are the plant's own

// One method a clip must call on the node at path. The same method name on another path is a
// different call and does not satisfy this one.
struct Call {
    std::string_view method;
    std::string_view path;
    // The exact number of keys in one pass of the clip, summed over its method tracks; more fail
    // just as fewer do.
    int count;
};
// What one clip file must hold. name is the file's stem in the kind's folder, and calls is the
// full list, so an empty list means that a single method key in the clip fails the test.
struct ClipCase {
    std::string_view name;
    bool loop;
    std::vector<Call> calls;
};
// One kind's expectations. kind, the markers and the clip names are views, so they must point at
// text that outlives the table, as the string literals do; the looks are strings because stages()
// puts them together at run time.
struct RigCase {
    std::string_view kind;
    std::vector<ClipCase> clips;
    // Part names to be found in the rig. Such a part must have no texture, as it just marks a
    // place.
    std::vector<std::string_view> markers;
    // A part and a picture a hit-point stage swaps in (the kind's body_change), as paths from the root.
    std::vector<std::pair<std::string, std::string>> looks;
};

const ClipCase kIdle{"idle", true, {}};
const ClipCase kDeath{"death", false, {}};
const ClipCase kSleep{"sleep", true, {}};
const ClipCase kProduce{"produce", false, {}};
// Shared by the cactus's rise and lower clips: both ways of moving report their start and end
// through the same two methods.
const std::vector<Call> kRiseCalls{{"anim_rise_start", kOwn, 1}, {"anim_rise_end", kOwn, 1}};
const std::vector<Call> kPunchCalls{{"attack_once", kOwn, 1}, {"play_sound", kOwn, 1}};
const ClipCase kExplode{"explode", false, {{"_explode", kOwn, 1}}};
const ClipCase kSpikes{"attack", false, {{"_attack_once", kOwn, 1}}};
// Copies kIdle and kDeath, so it must stay below them: objects at namespace scope in one file are
// initialised from top to bottom, and a copy made earlier would take an unbuilt clip case.
const std::vector<ClipCase> kLauncherClips{kIdle,
                                           {"idle_empty", true, {}},
                                           {"shoot", false, {{"shoot_bullet", kOwn, 1}}},
                                           {"charge", false, {{"charge_end", kOwn, 1}}},
                                           kDeath};
const ClipCase kBite{"bite", false, {{"_eat_zombie", kOwn, 1}}};
// A shooting clip that fires volleys times by its own keys: shoot(2) for pea_shooter_double wants
// exactly two _shoot_bullet keys on the attack component's path, and shoot(4) for gatling_pea
// wants four.
ClipCase shoot(int volleys) {
    return {"shoot", false, {{"_shoot_bullet", kShot, volleys}}};
}

// The two cracked looks of a body part below BodyCorrect, <owner>_cracked1 and 2.
std::vector<std::pair<std::string, std::string>> stages(const std::string& part, const std::string& owner) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const char* stage : {"_cracked1", "_cracked2"})
        out.emplace_back("Body/BodyCorrect/" + part, "res://assets/reanim/" + owner + stage + ".svg");
    return out;
}

// The order and content of this table matter beyond the lookup. The first entry is the plant shown
// inside the pumpkin on the lawn, five entries in a row share a sheet, and the lawn fills its
// cells in this order. Each kind lists idle first, because the sheet test measures a kind's first
// frame as its idle. A clip named "sleep" puts a kind on the night lawn instead of the day lawn.
const std::vector<RigCase>& cases() {
    // Built on the first call, which comes from a test body, so the clip constants above are ready
    // by then. Callers share this one table by reference.
    static const std::vector<RigCase> table{
        {"pea_shooter_single", {kIdle, shoot(1), kDeath}, {"Muzzle0"}, {}},
        {"snow_pea", {kIdle, shoot(1), kDeath}, {"Muzzle0"}, {}},
        {"pea_shooter_double", {kIdle, shoot(2), kDeath}, {"Muzzle0"}, {}},
        {"gatling_pea", {kIdle, shoot(4), kDeath}, {"Muzzle0"}, {}},
        {"three_peater", {kIdle, shoot(1), kDeath}, {"Muzzle0", "Muzzle1", "Muzzle2"}, {}},
        {"split_pea",
         {kIdle, shoot(1), {"shoot_back", false, {{"_shoot_bullet_2", kShot, 1}}}, kDeath},
         {"Muzzle0", "Muzzle1"},
         {}},
        {"puff_shroom", {kIdle, shoot(1), kSleep, kDeath}, {"Muzzle0"}, {}},
        {"sea_shroom", {kIdle, shoot(1), kSleep, kDeath}, {"Muzzle0"}, {}},
        {"fume_shroom",
         {kIdle,
          {"shoot", false, {{"_start_shoot", kOwn, 1}, {"_shoot_bullet", kShot, 1}, {"_end_shoot", kOwn, 1}}},
          kSleep,
          kDeath},
         {"Muzzle0"},
         {}},
        {"gloom_shroom", {kIdle, {"shoot", false, {{"attack_once", kOwn, 1}}}, kSleep, kDeath}, {}, {}},
        {"scaredy_shroom",
         {kIdle, shoot(1), {"hide", false, {}}, {"hidden", true, {}}, {"unhide", false, {}}, kSleep, kDeath},
         {"Muzzle0"},
         {}},
        {"brave_mushroom", {kIdle, shoot(1), kSleep, kDeath}, {"Muzzle0"}, {}},
        {"cactus",
         {kIdle,
          shoot(1),
          {"rise", false, kRiseCalls},
          {"lower", false, kRiseCalls},
          {"idle_high", true, {}},
          {"shoot_high", false, {{"_shoot_bullet", kShot, 1}}},
          kDeath},
         {"Muzzle0"},
         {}},
        {"star_fruit", {kIdle, shoot(1), kDeath}, {"Muzzle0"}, {}},
        {"litch",
         {kIdle,
          {"shoot", false, {{"attack_once", kOwn, 1}}},
          {"fragments_done", false, {}},
          {"fragments_done2", false, {}},
          kDeath},
         {},
         stages("Head/Litch_body", "Litch")},
        {"bonk_choy",
         {kIdle, {"punch_right", false, kPunchCalls}, {"punch_left", false, kPunchCalls}, kDeath},
         {},
         {}},
        {"sun_flower", {kIdle, kProduce, kDeath}, {}, {}},
        {"twin_sun_flower", {kIdle, kProduce, kDeath}, {}, {}},
        {"gold_bloom", {kIdle, kProduce, kDeath}, {}, {}},
        {"mari_gold", {kIdle, kProduce, kDeath}, {}, {}},
        {"sun_shroom",
         {kIdle,
          kProduce,
          kSleep,
          kDeath,
          {"grow", false, {}},
          {"idle_grown", true, {}},
          {"produce_grown", false, {}},
          {"sleep_grown", true, {}},
          {"death_grown", false, {}}},
         {},
         {}},
        {"gold_magnet",
         {kIdle, {"attract", false, {{"attack_once", kOwn, 1}}}, kDeath},
         {"Marker2DCoin"},
         {}},
        {"sunbean", {kIdle, {"shine", false, {{"sun_shine", kOwn, 1}}}, kDeath}, {}, {}},
        {"mango", {kIdle, kDeath}, {}, stages("Head/Mango_body", "Mango")},
        {"coriander", {kIdle, kDeath}, {}, stages("Head/Coriander_body", "Coriander")},
        {"lava",
         {kIdle, kDeath},
         {},
         {{"Body/BodyCorrect/Head/Lava_body", "res://assets/reanim/Lava_body_glow.svg"}}},
        {"wall_nut", {kIdle, kDeath}, {}, stages("Head/WallNut_body", "WallNut")},
        {"tall_nut", {kIdle, kDeath}, {}, stages("Head/TallNut_body", "TallNut")},
        {"pumpkin",
         {kIdle, kDeath},
         {},
         {{"Body/BodyCorrect/Pumpkin_front", "res://assets/reanim/Pumpkin_front_cracked1.svg"},
          {"Body/BodyCorrect/Pumpkin_front", "res://assets/reanim/Pumpkin_front_cracked2.svg"},
          {"Body/BodyCorrect/Pumpkin_back", "res://assets/reanim/Pumpkin_back_cracked1.svg"},
          {"Body/BodyCorrect/Pumpkin_back", "res://assets/reanim/Pumpkin_back_cracked2.svg"}}},
        {"garlic", {kIdle, kDeath}, {}, stages("Head/Garlic_body", "Garlic")},
        {"cherry_bomb", {kIdle, kExplode, kDeath}, {}, {}},
        {"jalapeno", {kIdle, kExplode, kDeath}, {}, {}},
        {"potato_mine",
         {kIdle, {"arm", false, {{"_rise_end", kOwn, 1}}}, {"armed_idle", true, {}}, kExplode, kDeath},
         {},
         {}},
        {"ice_shroom", {kIdle, kExplode, kSleep, kDeath}, {}, {}},
        {"doom_shroom", {kIdle, kExplode, kSleep, kDeath}, {}, {}},
        {"caltrop", {kIdle, kSpikes, kDeath}, {}, {}},
        {"spike_rock", {kIdle, kSpikes, kDeath}, {}, stages("Head/SpikeRock_body", "SpikeRock")},
        // Drawn by tools/draw-lobbers.py.
        {"pea_shooter_double_reverse", {kIdle, shoot(2), kDeath}, {"Muzzle0"}, {}},
        {"snow_queen_pea", {kIdle, shoot(1), kDeath}, {"Muzzle0"}, {}},
        {"snow_fume_shroom",
         {kIdle,
          {"shoot", false, {{"_start_shoot", kOwn, 1}, {"_shoot_bullet", kShot, 1}, {"_end_shoot", kOwn, 1}}},
          kSleep,
          kDeath},
         {"Muzzle0"},
         {}},
        {"torch_wood", {kIdle, kDeath}, {}, {}},
        {"cabbage_pult", {kIdle, shoot(1), kDeath}, {"Muzzle0"}, {}},
        {"corn_pult",
         {kIdle,
          {"shoot", false, {{"random_choose_butter_or_corn", kShot, 1}, {"_shoot_bullet", kShot, 1}}},
          kDeath},
         {"Muzzle0"},
         {}},
        {"melon_pult", {kIdle, shoot(1), kDeath}, {"Muzzle0"}, {}},
        {"winter_melon", {kIdle, shoot(1), kDeath}, {"Muzzle0"}, {}},
        {"umbrella_leaf",
         {kIdle, {"umbrella", false, {{"activate_umbrella_once", kOwn, 1}}}, kDeath},
         {},
         {}},
        {"cattail", {kIdle, shoot(1), kDeath}, {"Muzzle0"}, {}},
        {"cob_cannon", kLauncherClips, {"Marker2DBullet"}, {}},
        {"banana", kLauncherClips, {"Marker2DBullet"}, {}},
        {"grass", {kIdle, {"soak", false, {}}, kDeath}, {}, {}},
        {"cranberry",
         {kIdle,
          {"shoot", false, {{"random_choose_bomb_or_bullet", kShot, 1}, {"_shoot_bullet", kShot, 1}}},
          kDeath},
         {"Muzzle0"},
         {}},
        {"wall_nut_bowling", {kIdle, kDeath}, {}, {}},
        {"wall_nut_bowling_bomb", {kIdle, kDeath}, {}, {}},
        {"wall_nut_bowling_big", {kIdle, kDeath}, {}, {}},
        {"chomper", {kIdle, kBite, {"chew", true, {}}, {"swallow", false, {}}, kDeath}, {}, {}},
        {"super_chomper", {kIdle, kBite, {"chew", true, {}}, {"swallow", false, {}}, kDeath}, {}, {}},
        {"squash",
         {kIdle,
          {"jump",
           false,
           {{"jump_up_start", kOwn, 1}, {"squash_all_area_zombie", kOwn, 1}, {"judge_jump_pool", kOwn, 1}}},
          kDeath},
         {},
         {}},
        {"hypno_shroom", {kIdle, kSleep, kDeath}, {}, {}},
        {"magnet_shroom", {kIdle, {"used", true, {}}, kSleep, kDeath}, {}, {}},
        {"coffee_bean", {kIdle, {"act", false, {{"awake_up_plant", kOwn, 1}}}, kDeath}, {}, {}},
        {"mint", {kIdle, {"act", false, {{"let_cell_plant_faster", kOwn, 1}}}, kDeath}, {}, {}},
        {"flower_pot", {kIdle, kDeath}, {}, {}},
        {"lily_pad", {kIdle, kDeath}, {}, {}},
        {"tangle_kelp", {kIdle, kDeath}, {}, {}},
        {"imitater", {kIdle, {"transform", false, {{"update_imitater", kOwn, 1}}}, kDeath}, {}, {}},
        {"sprout", {kIdle, kDeath}, {}, {}},
    };
    return table;
}

// The rig is loaded by this folder and a clip by a file in it: snow_pea's idle is
// "assets/anim/snow_pea/idle.json".
std::string folder(const RigCase& c) {
    return "assets/anim/" + std::string(c.kind);
}

// The character's frame as the scene builder makes it, with the rig's parts below it.
std::unique_ptr<Node2D> build(const RigCase& c) {
    // Body and BodyCorrect are added before the rig is built, and the paths in looks run through
    // them. The caller owns the whole tree through the returned root; body is just a borrowed
    // pointer into it.
    auto root = std::make_unique<Node2D>("Plant");
    Node* body = root->add_child(std::make_unique<Node2D>("Body"));
    body->add_child(std::make_unique<Node2D>("BodyCorrect"));
    CharacterRig::rig_of(folder(c)).build(root.get());
    return root;
}

std::string value_text(const Variant& v) {
    // get_string() gives a null pointer when the value is not text. Turning that into an empty
    // string lets a wrongly typed texture key go on to the load check instead of being
    // dereferenced.
    const std::string* text = v.get_string();
    return text ? *text : std::string();
}

// Checks a kind's files in both directions: what the table lists must be in them, and a method key
// the table does not list is an error. EXPECT lets the remaining checks run on, while a failed
// ASSERT leaves the test, so the kinds after it are not checked in that run.
TEST(PlantRigs, EachKindHasItsPicturesMarkersClipsAndCalls) {
    for (const RigCase& c : cases()) {
        SCOPED_TRACE(std::string(c.kind));
        // Opened before the rig is loaded and read at the end of the round, so that errors logged
        // while loading, building or reading clips count against this kind.
        lk::test::LogCapture log;
        const CharacterRig& rig = CharacterRig::rig_of(folder(c));
        // Without parts the texture loop below would pass with nothing checked.
        ASSERT_FALSE(rig.parts().empty());
        for (const CharacterRig::Part& part : rig.parts()) {
            if (!part.texture.empty()) {
                EXPECT_TRUE(TextureLibrary::singleton().load(part.texture)) << part.texture;
            }
        }
        for (std::string_view marker : c.markers) {
            auto found = std::find_if(rig.parts().begin(), rig.parts().end(),
                                      [marker](const CharacterRig::Part& p) { return p.name == marker; });
            // Must be an ASSERT, since the next line dereferences found.
            ASSERT_NE(found, rig.parts().end()) << marker;
            EXPECT_TRUE(found->texture.empty()) << marker << " is a marker, drawn by nobody";
        }
        // One built tree serves for the node paths of the looks and of all the clips' value
        // tracks.
        std::unique_ptr<Node2D> root = build(c);
        for (const auto& [part, picture] : c.looks) {
            EXPECT_TRUE(root->get_node(part)) << part;
            EXPECT_TRUE(TextureLibrary::singleton().load(picture)) << picture;
        }
        for (const ClipCase& expected : c.clips) {
            SCOPED_TRACE(std::string(expected.name));
            Ref<AnimationClip> clip =
                CharacterClip::clip_of(folder(c) + "/" + std::string(expected.name) + ".json");
            // The clip is dereferenced from here on, so a file that does not load has to end the
            // test.
            ASSERT_TRUE(clip);
            EXPECT_EQ(clip->loop(), expected.loop);
            for (const AnimationClip::ValueTrack& track : clip->value_tracks()) {
                // A value track is resolved from the plant's root, so a part renamed in the rig
                // but not in the clip shows up here.
                EXPECT_TRUE(root->get_node(track.path)) << track.path;
                // A texture key's value is itself a picture's path and needs a load of its own;
                // the values of other properties name no file.
                if (track.property != "texture")
                    continue;
                for (const AnimationClip::ValueKey& key : track.keys)
                    EXPECT_TRUE(TextureLibrary::singleton().load(value_text(key.value))) << track.path;
            }
            // Counts each method key of the clip, expected or not. For corn_pult's shoot this must
            // come to 2, one choice and one shot. A second _shoot_bullet key would still be found
            // in the expected list, but then its own count is 2 instead of 1 and the total 3
            // instead of 2.
            int calls = 0;
            for (const AnimationClip::MethodTrack& track : clip->method_tracks()) {
                for (const AnimationClip::MethodKey& key : track.keys) {
                    ++calls;
                    // Method and path must both match: "attack_once" is accepted on "." for
                    // gloom_shroom, but not on the attack component's path.
                    auto wanted = std::find_if(
                        expected.calls.begin(), expected.calls.end(),
                        [&](const Call& w) { return w.method == key.method && w.path == track.path; });
                    EXPECT_NE(wanted, expected.calls.end())
                        << "unexpected " << track.path << ":" << key.method;
                }
            }
            int wanted_calls = 0;
            for (const Call& call : expected.calls) {
                // Summed over the tracks, as keys for one path may be spread over several. Numbers
                // are compared, not the times or the order of the keys.
                int n = 0;
                for (const AnimationClip::MethodTrack& track : clip->method_tracks()) {
                    if (track.path == call.path)
                        n += int(std::count_if(
                            track.keys.begin(), track.keys.end(),
                            [&](const AnimationClip::MethodKey& k) { return k.method == call.method; }));
                }
                EXPECT_EQ(n, call.count) << call.path << ":" << call.method;
                wanted_calls += call.count;
            }
            EXPECT_EQ(calls, wanted_calls);
        }
        // The first captured line goes into the failure message; the test for an empty log keeps
        // front() from being called on an empty list.
        EXPECT_EQ(log.error_count(), 0) << (log.empty() ? "" : log.lines().front());
    }
}

// Frames on a sheet: one row of kRowHeight per kind, one column of kColumn per frame.
class PlantSheets : public lk::test::TreeTest {
  protected:
    // The grid is fitted to the 800 by 600 screen: 5 rows of 120 fill its height, and 9 columns of
    // 88 take 792 of its width. Raising one of these needs a larger screen or smaller cells.
    static constexpr int kRows = 5;
    static constexpr double kRowHeight = 120.0;
    static constexpr double kColumn = 88.0;
    static constexpr int kFrames = 9;
    // Both the clear colour of the sheets and the colour the pixel checks take as "nothing drawn
    // here", so the two uses must stay the same.
    static constexpr Color kLawn{0.36f, 0.70f, 0.28f, 1.0f};

    struct Frame {
        std::string clip;
        double time;
        int look;  // -1: the rest look
    };
    // The frames of one kind: each clip at its calls (or half way), then the idle in each stage look.
    static std::vector<Frame> frames(const RigCase& c) {
        // With the clips as the table wants them, pea_shooter_double gives 4 frames: idle at half
        // its length, two shots, and death at half its length. The pumpkin gives 6, two clips and
        // four looks.
        std::vector<Frame> out;
        for (const ClipCase& expected : c.clips) {
            Ref<AnimationClip> clip =
                CharacterClip::clip_of(folder(c) + "/" + std::string(expected.name) + ".json");
            // A clip that does not load is left out, so the rest of the sheet can still be drawn;
            // the rig test is where its absence is reported.
            if (!clip)
                continue;
            std::vector<double> times;
            // An event holds just the indices of its track and key, so the time is read from the
            // key itself.
            for (const AnimationClip::MethodEvent& e : clip->method_events())
                times.push_back(clip->method_tracks()[size_t(e.track)].keys[size_t(e.key)].time);
            if (times.empty())
                times.push_back(clip->length() * 0.5);
            for (double t : times)
                out.push_back({std::string(expected.name), t, -1});
        }
        for (size_t i = 0; i < c.looks.size(); ++i)
            out.push_back({"idle", 0.0, int(i)});
        // Keeps the row on the screen. The stage looks come last, so they are the first to be cut.
        // The cactus, with two calls each in rise and lower, comes to exactly 9.
        if (out.size() > size_t(kFrames))
            out.resize(size_t(kFrames));
        return out;
    }

    // A plant of kind c standing on ground, posed as its clip is at time, in look (-1: its rest look).
    Node2D* stand(const RigCase& c, Vector2 ground, const Frame& frame) {
        std::unique_ptr<Node2D> plant = build(c);
        plant->set_position(ground);
        auto player = std::make_unique<AnimationPlayer>();
        // With the manual setting the player moves just by the advance() call below, so drawing
        // the tree later does not shift the pose.
        player->set_process_callback(AnimationPlayer::ProcessCallback::Manual);
        player->add_animation(frame.clip, CharacterClip::clip_of(folder(c) + "/" + frame.clip + ".json"));
        // The plant owns the player from here; the returned pointer is kept because the local one
        // has been moved from.
        AnimationPlayer* added = plant->add_child(std::move(player));
        if (frame.look >= 0) {
            const auto& [part, picture] = c.looks[size_t(frame.look)];
            plant->get_node(part)->set_property("texture", picture);
        }
        Node2D* placed = root()->add_child(std::move(plant));
        // Starts a little before the wanted time and steps onto it, so that the step applies the
        // pose: for 0.5 it starts at 0.4999 and lands on 0.5. At 0 the start is held at 0, and the
        // pose is that of 0.0001.
        added->play(frame.clip, std::max(0.0, frame.time - 1e-4));
        added->advance(1e-4);
        return placed;
    }

    // Places the frames of c in row; returns the ground points.
    std::vector<Vector2> place(const RigCase& c, int row) {
        std::vector<Vector2> grounds;
        const auto list = frames(c);
        for (size_t i = 0; i < list.size(); ++i) {
            // The ground point is in the middle of the column and 12 above the row's lower edge:
            // frame 0 of row 0 stands at (44, 108), frame 8 of row 4 at (748, 588).
            const Vector2 ground{kColumn * (double(i) + 0.5), kRowHeight * (row + 1) - 12.0};
            stand(c, ground, list[i]);
            grounds.push_back(ground);
        }
        return grounds;
    }
};

// Draws the table five kinds at a time, saves each sheet in two sizes and measures the idle frame
// of each kind. The pixel positions are those of the 800 by 600 picture; the larger one is just
// saved.
TEST_F(PlantSheets, EachKindDrawsInItsCell) {
    std::filesystem::create_directories("plant_rigs");
    const auto& all = cases();
    for (size_t first = 0; first < all.size(); first += kRows) {
        // Takes child 0 each time, as the later children move down when one is removed. Frames
        // left standing would be drawn into the next sheet and counted as its plants.
        while (root()->child_count() > 0)
            root()->remove_child(root()->child(0));  // the last sheet's frames go
        std::vector<std::pair<std::string_view, std::vector<Vector2>>> placed;
        {
            lk::test::LogCapture quiet;  // the calls find no attack component here
            // The last sheet may have fewer than five kinds, hence the smaller of the two bounds.
            // The row restarts at 0 on each sheet because first is subtracted.
            for (size_t k = first; k < std::min(all.size(), first + kRows); ++k)
                placed.emplace_back(all[k].kind, place(all[k], int(k - first)));
        }
        SoftwareRenderer screen(800, 600);
        Canvas canvas;
        canvas.draw(tree, screen, kLawn);
        const std::string name = "plant_rigs/sheet" + std::to_string(first / kRows + 1) + ".png";
        EXPECT_TRUE(screen.save_png(name).ok());
        SoftwareRenderer big(1600, 1200);
        canvas.draw(tree, big, kLawn);
        EXPECT_TRUE(big.save_png("plant_rigs/sheet" + std::to_string(first / kRows + 1) + "_x2.png").ok());
        for (const auto& [kind, grounds] : placed) {
            SCOPED_TRACE(std::string(kind));
            const Vector2 g = grounds.front();  // the idle: a body above the ground point, inside the cell
            int drawn = 0;
            // A box 70 wide and 80 high that ends at the ground point. It stays within the 88 wide
            // column, so a neighbour standing in its own cell is not counted.
            for (int y = int(g.y) - 80; y < int(g.y); ++y) {
                for (int x = int(g.x) - 35; x < int(g.x) + 35; ++x) {
                    const Color p = screen.pixel(x, y);
                    // Adds 1 for a pixel whose three channels together differ from the lawn colour
                    // by more than 0.05, which passes over small rounding differences.
                    drawn +=
                        std::abs(p.r - kLawn.r) + std::abs(p.g - kLawn.g) + std::abs(p.b - kLawn.b) > 0.05f;
                }
            }
            // One eighth of the box's 5600 pixels, so more than 700 must be painted.
            EXPECT_GT(drawn, 70 * 80 / 8);  // the flat spikes too
            for (int x = int(g.x) - 40; x < int(g.x) + 40; ++x) {
                const Color p = screen.pixel(x, int(g.y) - 104);
                EXPECT_NEAR(p.g, kLawn.g, 0.05f) << "above the cell at x " << x;
            }
        }
    }
}

// Every kind in its idle on a lawn of the game, by day and (the mushrooms) by night, beside a zombie:
// plant_rigs/lawn_day.png and lawn_night.png. Each stands inside its cell and shows on the grass.
TEST_F(PlantSheets, EveryKindOnTheLawn) {
    const auto& all = cases();
    for (bool night : {false, true}) {
        while (root()->child_count() > 0)
            root()->remove_child(root()->child(0));
        auto lawn = std::make_unique<Sprite2D>("Lawn");
        lawn->set_texture(night ? "assets/image/background/background2.svg"
                                : "assets/image/background/background1.svg");
        lawn->set_centered(false);
        lawn->set_position({-180.0, 0.0});  // the lawn view: picture x 180 at the screen's left
        lawn->set_z_index(-100);            // under the rows, as in a battle
        root()->add_child(std::move(lawn));
        std::vector<Vector2> grounds;
        int cell = 0;
        lk::test::LogCapture quiet;
        for (const RigCase& c : all) {
            // A kind counts as a mushroom if it has a sleep clip; its name is not looked at.
            const bool mushroom = std::any_of(c.clips.begin(), c.clips.end(),
                                              [](const ClipCase& k) { return k.name == "sleep"; });
            // Four rows of nine give 36 places, and the fifth row is kept for the zombie. Once
            // they are taken, later kinds of the table are left off this picture.
            if (mushroom != night || cell >= 9 * 4)
                continue;
            // Cells are 80 by 100 and start at (80, 80), with the ground 88 below a cell's top.
            // Cell 0 stands at (120, 168), and cell 10, in column 1 of row 1, at (200, 268).
            const Vector2 ground{80.0 + 80.0 * (cell % 9) + 40.0, 80.0 + 100.0 * (cell / 9) + 88.0};
            if (c.kind == "pumpkin")  // a shell around a peashooter, its back half behind it
                stand(all.front(), ground, {"idle", 0.3, -1});
            Node2D* plant = stand(c, ground, {"idle", 0.3, -1});
            // Puts the back half under the peashooter, which is left at its own z, and still above
            // the lawn at -100.
            if (c.kind == "pumpkin")
                static_cast<Node2D*>(plant->get_node("Body/BodyCorrect/Pumpkin_back"))->set_z_index(-1);
            grounds.push_back(ground);
            ++cell;
        }
        // Not in the table, so it gets a case of its own here. stand() needs just the kind for a
        // frame in the rest look. Its ground point, (760, 568), is not added to grounds, so it is
        // not measured.
        const RigCase zombie{"zombie_norm", {kIdle}, {}, {}};
        stand(zombie, {80.0 + 80.0 * 8 + 40.0, 80.0 + 100.0 * 4 + 88.0}, {"idle", 0.3, -1});
        SoftwareRenderer screen(800, 600);
        Canvas canvas;
        canvas.draw(tree, screen);
        const std::string name = night ? "plant_rigs/lawn_night.png" : "plant_rigs/lawn_day.png";
        EXPECT_TRUE(screen.save_png(name).ok());
        SoftwareRenderer big(1600, 1200);
        canvas.draw(tree, big);
        EXPECT_TRUE(big.save_png(night ? "plant_rigs/lawn_night_x2.png" : "plant_rigs/lawn_day_x2.png").ok());
        // With no plant placed, the loop below would pass without a single check.
        ASSERT_FALSE(grounds.empty());
        for (Vector2 g : grounds) {
            int ink = 0;  // the outlines show on the grass
            for (int y = int(g.y) - 70; y < int(g.y); ++y) {
                for (int x = int(g.x) - 30; x < int(g.x) + 30; ++x) {
                    const Color p = screen.pixel(x, y);
                    // Counts dark pixels by the sum of the channels: black gives 0, while a green
                    // like kLawn gives 1.34 and is not counted. More than 40 of the box's 4200
                    // pixels must be dark.
                    ink += p.r + p.g + p.b < 0.45f;
                }
            }
            EXPECT_GT(ink, 40) << name << " at " << g.x << ", " << g.y;
        }
    }
}

// The plants' effect pictures (the bombs' blasts, the fume puffs): each
// loads and covers about its reach (cells of 80 x 100), drawn on a sheet of their own.
TEST_F(PlantSheets, EachEffectPictureCoversItsReach) {
    struct Blast {
        std::string_view picture;
        Vector2 at;
        // In pixels of the picture as loaded. The larger side is compared, so a long, flat picture
        // passes by its length.
        double min_size;  // its larger side at least
    };
    const Blast blasts[] = {
        {"assets/image/particles/cherry_bomb_explosion.svg", {140, 150}, 220.0},
        {"assets/image/particles/potato_mine_explosion.svg", {320, 100}, 110.0},
        {"assets/image/particles/ice_shroom_burst.svg", {480, 150}, 220.0},
        {"assets/image/particles/jalapeno_fire.svg", {320, 300}, 90.0},
        {"assets/image/particles/doom_shroom_explosion.svg", {640, 320}, 360.0},
        {"assets/image/particles/fume_puff.svg", {80, 450}, 30.0},
        {"assets/image/particles/gloom_puff.svg", {160, 450}, 30.0},
    };
    std::filesystem::create_directories("plant_rigs");
    for (const Blast& b : blasts) {
        SCOPED_TRACE(std::string(b.picture));
        Ref<Texture2D> texture = TextureLibrary::singleton().load(b.picture);
        ASSERT_TRUE(texture);
        EXPECT_GE(std::max(texture->size().x, texture->size().y), b.min_size);
        auto sprite = std::make_unique<Sprite2D>();
        sprite->set_texture(texture);
        // The sprite is left centred, unlike the lawn, so at is the picture's middle, which the
        // check after the drawing relies on.
        sprite->set_position(b.at);
        root()->add_child(std::move(sprite));
    }
    SoftwareRenderer screen(800, 600);
    Canvas canvas;
    canvas.draw(tree, screen, kLawn);
    EXPECT_TRUE(screen.save_png("plant_rigs/effects.png").ok());
    for (const Blast& b : blasts) {
        // Reads the pixel in the middle of each picture. Red and green together must differ from
        // the lawn by more than 0.2, so a picture that loads but is clear at its centre fails.
        const Color core = screen.pixel(int(b.at.x), int(b.at.y));
        EXPECT_GT(std::abs(core.g - kLawn.g) + std::abs(core.r - kLawn.r), 0.2f) << b.picture;
    }
}

}  // namespace
}  // namespace lk::game::test
