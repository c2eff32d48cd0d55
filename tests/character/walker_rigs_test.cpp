#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/animation_player.h"
#include "engine/io/paths.h"
#include "engine/render/canvas.h"
#include "engine/render/software_renderer.h"
#include "engine/render/sprite_2d.h"
#include "game/character/character_clip.h"
#include "game/character/character_rig.h"
#include "game/character/resource_body_change.h"
#include "game/character/zombie/zombie_drop/zombie_arm1_drop.h"
#include "game/character/zombie/zombie_drop/zombie_head_drop.h"
#include "support/log_capture.h"
#include "support/tree_fixture.h"

namespace lk::game::test {
namespace {

// A look of the character: the body change that leads to it from the rest pose, written as the kinds'
// tables write theirs (paths from the stage component, a child of the root).
struct Stage {
    std::string name;
    std::string change;
    std::string pose = {};  // the clip this stage and the later ones are drawn in; empty: the first
};

struct RigCase {
    const char* folder;  // below assets/anim
    std::vector<const char*> clips;
    std::vector<Stage> stages;  // the first is the rest pose, each later one changes the one before
};

constexpr const char* kWhole = "{}";
constexpr const char* kArmOff =
    R"({"sprite_disappear": ["../Body/BodyCorrect/Zombie_outerarm_upper/Zombie_outerarm_lower"],
        "sprite_appear": ["../Body/BodyCorrect/ZombieArm1Drop"]})";
constexpr const char* kHeadOff =
    R"({"sprite_disappear": ["../Body/BodyCorrect/Head"], "sprite_appear": ["../Body/BodyCorrect/ZombieHeadDrop"]})";

// The ordinary zombie's clips with its second idle, walk and death, carried by every kind of its body.
const std::vector<const char*> kWalkerClips = {"idle", "idle2", "walk", "walk2", "eat", "death", "death2"};
const std::vector<const char*> kRunnerClips = {"idle", "walk", "eat", "death"};

std::string picture(const std::string& name) {
    return "\"res://assets/reanim/" + name + ".svg\"";
}
// An armour part's dents and its loss: <part>_damaged1, <part>_damaged2, then gone; the body after it.
std::vector<Stage> armoured(const std::string& path, const std::string& part) {
    const std::string at = "\"../Body/BodyCorrect/" + path + "\"";
    auto swap = [&](const char* stage) {
        return R"({"sprite_change": [)" + at + R"(], "sprite_change_texture": [)" + picture(part + stage) +
               "]}";
    };
    return {{"whole", kWhole},
            {"damaged1", swap("_damaged1")},
            {"damaged2", swap("_damaged2")},
            {"armour_off", R"({"sprite_disappear": [)" + at + "]}"},
            {"arm_off", kArmOff},
            {"head_off", kHeadOff}};
}
const std::vector<Stage> kBody = {{"whole", kWhole}, {"arm_off", kArmOff}, {"head_off", kHeadOff}};
// The pool's final wave dresses the ordinary zombie's kinds in seaweed and shows their ducky tube.
std::vector<Stage> seaweed(std::vector<Stage> stages, const std::string& bucket = {}) {
    std::string weeds =
        R"("../Body/BodyCorrect/Head/ZombieSeaweed3", "../Body/BodyCorrect/Head/ZombieSeaweed2",
        "../Body/BodyCorrect/Zombie_duckytube", "../Body/BodyCorrect/Zombie_duckytube/Zombie_duckytube/ZombieSeaweed",
        "../Body/BodyCorrect/Zombie_duckytube/Zombie_duckytube/ZombieSeaweed2",
        "../Body/BodyCorrect/Zombie_outerarm_upper/Zombie_outerarm_upper/ZombieSeaweed4")";
    if (!bucket.empty())
        weeds += ", \"../Body/BodyCorrect/Head/" + bucket + "/ZombieSeaweed4\"";
    stages.insert(stages.begin() + 1, {"seaweed", R"({"sprite_appear": [)" + weeds + "]}"});
    return stages;
}
// The newspaper zombie rages in its own clips once the paper is gone.
std::vector<Stage> paper() {
    std::vector<Stage> stages = armoured("Zombie_paper_paper", "Zombie_paper_paper");
    stages[3].pose = "walk_angry";
    return stages;
}

// The gadget zombies: the walkers' clips and their own.
std::vector<const char*> with(std::vector<const char*> clips, std::initializer_list<const char*> own) {
    clips.insert(clips.end(), own);
    return clips;
}
// The balloon floats until it bursts, then walks.
std::vector<Stage> balloon() {
    return {{"whole", kWhole, "fly"},
            {"balloon_off", R"({"sprite_disappear": ["../Body/BodyCorrect/Zombie_balloon"]})", "walk"},
            {"arm_off", kArmOff},
            {"head_off", kHeadOff}};
}

const RigCase kCases[] = {
    {"zombie_norm", kWalkerClips, seaweed(kBody)},
    {"zombie_flag", kWalkerClips, kBody},
    {"zombie_cone", kWalkerClips, seaweed(armoured("Head/Zombie_cone", "Zombie_cone"))},
    {"zombie_bucket", kWalkerClips,
     seaweed(armoured("Head/Zombie_bucket", "Zombie_bucket"), "Zombie_bucket")},
    {"zombie_cone_painter", kWalkerClips, armoured("Head/Zombie_cone_painter", "Zombie_cone_painter")},
    {"zombie_bucket_painter", kWalkerClips, armoured("Head/Zombie_bucket_painter", "Zombie_bucket_painter")},
    {"zombie_football", kRunnerClips, armoured("Head/Zombie_football_helmet", "Zombie_football_helmet")},
    {"zombie_black_football", kRunnerClips,
     armoured("Head/Zombie_black_football_helmet", "Zombie_black_football_helmet")},
    {"zombie_screen_door", kWalkerClips, armoured("Zombie_screendoor", "Zombie_screendoor")},
    {"zombie_trashcan", kWalkerClips, armoured("Zombie_trashcan", "Zombie_trashcan")},
    {"zombie_brick", kWalkerClips, armoured("Head/Zombie_brick", "Zombie_brick")},
    {"zombie_water_pot", kWalkerClips, armoured("Head/Zombie_water_pot", "Zombie_water_pot")},
    {"zombie_duckytube", kWalkerClips, kBody},
    {"zombie_paper", {"idle", "walk", "eat", "death", "gasp", "walk_angry", "eat_angry"}, paper()},
    {"zombie_armored", kWalkerClips, kBody},
    {"zombie_gourmet", kWalkerClips, kBody},
    {"zombie_yeti", kWalkerClips, kBody},
    // The giants, the imps and the droppers: their own bodies, whole in every clip.
    {"zombie_gargantuar", {"idle", "walk", "smash", "throw", "death"}, {{"whole", kWhole}}},
    {"zombie_angry_gargantuar", {"idle", "walk", "smash", "throw", "death"}, {{"whole", kWhole}}},
    {"zombie_army_gargantuar", {"idle", "walk", "smash", "death"}, {{"whole", kWhole}}},
    {"zombie_imp", {"idle", "walk", "eat", "death", "thrown"}, {{"whole", kWhole}}},
    {"zombie_giga_imp", {"idle", "walk", "eat", "death", "thrown"}, {{"whole", kWhole}}},
    {"zombie_spider_imp", {"idle", "walk", "eat", "death"}, {{"whole", kWhole}}},
    {"zombie_bungi", {"drop", "idle", "grab", "raise"}, {{"whole", kWhole}}},
    {"zombie_spider", {"drop", "idle"}, {{"whole", kWhole}}},
    {"zombie_jackbox", with(kWalkerClips, {"pop"}), kBody},
    {"zombie_balloon", with(kWalkerClips, {"fly", "pop"}), balloon()},
    {"zombie_digger", with(kWalkerClips, {"dig", "rise"}), kBody},
    {"zombie_pogo", with(kWalkerClips, {"pogo"}), kBody},
    {"zombie_ladder", with(kWalkerClips, {"place_ladder"}), armoured("Zombie_ladder", "Zombie_ladder")},
    {"zombie_pole_vaulter", {"idle", "run", "vault", "walk", "walk2", "eat", "death", "death2"}, kBody},
    {"zombie_snorkle",
     {"idle", "walk", "eat", "death", "dive", "swim", "surface", "eat_in_pool", "dive_again"},
     kBody},
    {"zombie_glissor", {"idle", "walk", "death"}, {{"whole", kWhole}}},
    {"zombie_bobsled", {"idle", "push", "jump", "slide", "death"}, {{"whole", kWhole}}},
    {"zombie_bobsled_single", kWalkerClips, kBody},
    {"zombie_dolphinrider",
     {"idle", "walk", "walk_free", "eat", "death", "dive", "ride", "jump", "swim", "eat_in_pool"},
     kBody},
    {"zombie_vacuum_sweeper", {"idle", "walk", "sweep", "eat", "death"}, kBody},
    {"zombie_tivvet", {"idle", "moonwalk", "point", "armraise", "walk", "eat", "death"}, kBody},
    {"zombie_dancer", {"idle", "pose_be_call", "armraise", "walk", "eat", "death"}, kBody},
    {"zombie_catapult",
     {"idle", "walk", "throw", "death"},
     {{"whole", kWhole},
      {"damaged",
       R"({"sprite_change": ["../Body/BodyCorrect/Arm/Zombie_catapult_pole"], "sprite_change_texture": [)" +
           picture("Zombie_catapult_pole_damaged_with_ball") + "]}"}}},
};

// The scene's components that clips call; the rest of a clip's nodes are the rig's.
constexpr std::string_view kComponents[] = {".", "MoveComponent", "AttackComponent", "BombComponent",
                                            "JumpComponent"};

constexpr Color kBackdrop{0.55f, 0.75f, 0.45f, 1.0f};  // lawn green, as a reviewer sees them
constexpr double kColumn = 125.0;
constexpr Vector2 kFirstFeet{70.0, 470.0};

bool resolves(const std::string& name) {
    lk::test::LogCapture quiet;
    return bool(resolve_resource(name));
}

class WalkerRigs : public lk::test::TreeTest {
  protected:
    // A character root with the common frame and the rig's parts, its feet at `feet`.
    Node2D* character(const CharacterRig& rig, Vector2 feet, Node* parent = nullptr) {
        parent = parent ? parent : root();
        auto* made = parent->make_child<Node2D>("Character" + std::to_string(parent->child_count()));
        made->set_position(feet);
        made->make_child<Node2D>("Body")->make_child<Node2D>("BodyCorrect");
        rig.build(made);
        made->make_child<Node2D>("HpStageChangeComponent");
        return made;
    }
    // The clip's pose at `time`: its value tracks alone, for the components its method keys call are
    // not here.
    void pose(Node2D* who, const Ref<AnimationClip>& clip, double time) {
        auto values = Ref<AnimationClip>::make(clip->name(), clip->length(), clip->loop());
        for (const AnimationClip::ValueTrack& track : clip->value_tracks()) {
            const int added = values->add_value_track(track.path, track.property, track.interpolation);
            for (const AnimationClip::ValueKey& key : track.keys)
                values->add_value_key(added, key.time, key.value);
        }
        auto* player = who->make_child<AnimationPlayer>("Player");
        player->set_process_callback(AnimationPlayer::ProcessCallback::Manual);
        player->add_animation("clip", values);
        player->play("clip", time);
        player->advance(0.0);
        player->stop();
        player->free_now();
    }
    // The tree drawn at the default window's size into a file for a reviewer.
    void shoot(const std::string& file) {
        SoftwareRenderer screen(1200, 900);
        Canvas canvas;
        canvas.draw(tree, screen, kBackdrop);
        EXPECT_TRUE(screen.save_png(file).ok()) << file;
    }
    // The pixels round a character's feet (at `feet` on the screen), the character drawn alone.
    static std::vector<uint32_t> around(const SoftwareRenderer& screen, Vector2 feet, double scale) {
        std::vector<uint32_t> pixels;
        const int x0 = std::max(0, int(feet.x - 100.0 * scale)),
                  x1 = std::min(800, int(feet.x + 60.0 * scale));
        const int y0 = std::max(0, int(feet.y - 180.0 * scale)),
                  y1 = std::min(600, int(feet.y + 10.0 * scale));
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x)
                pixels.push_back(screen.argb(x, y));
        }
        return pixels;
    }
    void clear() {
        while (root()->child_count() > 0)
            root()->child(0)->free_now();
    }
};

// Every walker's rig and clips load; every clip animates parts its rig has, with pictures that exist;
// each stage's change finds its parts; each stage is drawn and differs from the one before. The pictures
// land in the build folder's "rigs" for a reviewer: <folder>_stages.png (the stages side by side, each in
// its pose) and <folder>_clips.png (each clip at five moments, a row per clip).
TEST_F(WalkerRigs, RigsClipsAndStagesLoadAndDraw) {
    const std::filesystem::path shots = "rigs";
    std::filesystem::create_directories(shots);
    for (const RigCase& c : kCases) {
        SCOPED_TRACE(c.folder);
        const std::string folder = std::string("assets/anim/") + c.folder;
        lk::test::LogCapture log;
        const CharacterRig& rig = CharacterRig::rig_of(folder);
        ASSERT_FALSE(rig.parts().empty());
        for (const CharacterRig::Part& part : rig.parts()) {
            if (!part.texture.empty()) {
                EXPECT_TRUE(resolves(part.texture)) << part.name << ": " << part.texture;
            }
        }
        Node2D* probe = character(rig, kFirstFeet);
        std::vector<Ref<AnimationClip>> clips;
        for (const char* name : c.clips) {
            SCOPED_TRACE(name);
            Ref<AnimationClip> clip = CharacterClip::clip_of(folder + "/" + name + ".json");
            ASSERT_TRUE(clip);
            for (const AnimationClip::ValueTrack& track : clip->value_tracks()) {
                EXPECT_NE(probe->get_node(track.path), nullptr) << track.path;
                if (track.property != "texture")
                    continue;
                for (const AnimationClip::ValueKey& key : track.keys) {
                    EXPECT_TRUE(resolves(key.value.to_string()))
                        << track.path << ": " << key.value.to_string();
                }
            }
            for (const AnimationClip::MethodTrack& track : clip->method_tracks()) {
                const bool component = std::ranges::find(kComponents, track.path) != std::end(kComponents);
                EXPECT_TRUE(component || probe->get_node(track.path)) << track.path;
            }
            clips.push_back(clip);
        }
        EXPECT_EQ(log.error_count(), 0) << testing::PrintToString(log.lines());
        clear();

        // The stages, each on its own character, in the idle pose.
        std::vector<Ref<ResourceBodyChange>> changes;
        for (size_t i = 0; i < c.stages.size(); ++i) {
            SCOPED_TRACE(c.stages[i].name);
            Result<Ref<ResourceBodyChange>> change =
                ResourceBodyChange::from_json(nlohmann::json::parse(c.stages[i].change), c.stages[i].name);
            ASSERT_TRUE(change) << change.error();
            changes.push_back(*change);
        }
        // Side by side, shrunk to fit the canvas, each on whole pixels so that like stages draw alike.
        const double column = std::floor(std::min(kColumn, 760.0 / double(c.stages.size())));
        const double scale = column / kColumn;
        std::vector<Node2D*> drawn;
        Ref<AnimationClip> stage_pose = clips.front();
        for (size_t i = 0; i < c.stages.size(); ++i) {
            Node2D* who =
                character(rig, {std::round(kFirstFeet.x * scale) + column * double(i), kFirstFeet.y});
            who->set_scale(Vector2{scale, scale});
            drawn.push_back(who);
            for (size_t j = 0; j <= i; ++j)
                changes[j]->update_body(who->get_node("HpStageChangeComponent"));
            if (!c.stages[i].pose.empty()) {
                stage_pose = CharacterClip::clip_of(folder + "/" + c.stages[i].pose + ".json");
                ASSERT_TRUE(stage_pose) << c.stages[i].pose;
            }
            pose(who, stage_pose, 0.5);
            // What fell has fallen away.
            for (const char* drop : {"ZombieArm1Drop", "ZombieHeadDrop"}) {
                if (auto* part = who->get_node_as<CanvasItem>(std::string("Body/BodyCorrect/") + drop))
                    part->set_visible(false);
            }
        }
        EXPECT_EQ(log.error_count(), 0) << testing::PrintToString(log.lines());
        // Each stage drawn alone at the canvas's own size (a 100 px lane).
        std::vector<uint32_t> before;
        for (size_t i = 0; i < c.stages.size(); ++i) {
            SCOPED_TRACE(c.stages[i].name);
            for (size_t j = 0; j < drawn.size(); ++j)
                drawn[j]->set_visible(j == i);
            SoftwareRenderer lane(800, 600);
            Canvas canvas;
            canvas.draw(tree, lane, kBackdrop);
            const std::vector<uint32_t> now = around(lane, drawn[i]->position(), scale);
            EXPECT_NE(now, std::vector<uint32_t>(now.size(), lane.argb(0, 0))) << "drawn";
            EXPECT_NE(now, before) << "differs from the stage before";
            before = now;
        }
        for (Node2D* who : drawn)
            who->set_visible(true);
        shoot((shots / (std::string(c.folder) + "_stages.png")).string());
        clear();

        // Each clip at five moments, the sheet shrunk to fit the canvas.
        auto* sheet = root()->make_child<Node2D>("Sheet");
        const double rows_fit = 600.0 / (150.0 * double(clips.size()) + 20.0);
        sheet->set_scale(Vector2{1.0, 1.0} * std::min(1.0, rows_fit));
        for (size_t row = 0; row < clips.size(); ++row) {
            for (int moment = 0; moment < 5; ++moment) {
                Node2D* who = character(rig, {90.0 + 150.0 * moment, 150.0 + 150.0 * double(row)}, sheet);
                pose(who, clips[row], clips[row]->length() * moment / 5.0);
            }
        }
        shoot((shots / (std::string(c.folder) + "_clips.png")).string());
        clear();
        EXPECT_EQ(log.error_count(), 0) << testing::PrintToString(log.lines());
    }
}

// A falling part is built as its class, its picture below it; a class the rig does not know, or a
// falling part with a picture of its own, is refused with the part and the key.
TEST_F(WalkerRigs, FallingPartsAreBuiltAsTheirClass) {
    const auto rig = CharacterRig::from_json(nlohmann::json::parse(R"({"format": 1, "parts": [
        {"name": "ZombieHeadDrop", "parent": "Body/BodyCorrect", "class": "ZombieHeadDrop", "visible": false},
        {"name": "Zombie_head", "parent": "Body/BodyCorrect/ZombieHeadDrop", "texture": "res://assets/reanim/Zombie_head.svg"},
        {"name": "ZombieArm1Drop", "parent": "Body/BodyCorrect", "class": "ZombieArm1Drop"}]})"),
                                             "rig.json");
    ASSERT_TRUE(rig) << rig.error();
    Node2D* who = character(*rig, kFirstFeet);
    auto* head = who->get_node_as<ZombieHeadDrop>("Body/BodyCorrect/ZombieHeadDrop");
    ASSERT_TRUE(head);
    EXPECT_FALSE(head->visible());
    EXPECT_NE(head->get_node_as<Sprite2D>("Zombie_head"), nullptr);
    EXPECT_NE(who->get_node_as<ZombieArm1Drop>("Body/BodyCorrect/ZombieArm1Drop"), nullptr);

    struct Refused {
        const char* part;
        const char* error;
    };
    const Refused refused[] = {
        {R"({"name": "Drop", "parent": "Body", "class": "Sprite2D"})", "rig.json: parts[0]: class: expected"},
        {R"({"name": "Drop", "parent": "Body", "class": "ZombieArm1Drop", "texture": "res://a.svg"})",
         "rig.json: parts[0]: texture: a falling part carries its picture"},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.part);
        const auto read = CharacterRig::from_json(
            nlohmann::json::parse(std::string(R"({"format": 1, "parts": [)") + r.part + "]}"), "rig.json");
        ASSERT_FALSE(read);
        EXPECT_TRUE(read.error().starts_with(r.error)) << read.error();
    }
}

}  // namespace
}  // namespace lk::game::test
