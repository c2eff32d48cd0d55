#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "engine/anim/animation_player.h"
#include "engine/render/node_2d.h"
#include "support/log_capture.h"
#include "support/tree_fixture.h"

namespace lk {
namespace {

// A character with a body part and a player; the character's "hit" method writes its argument to
// `events`, as a call key of the game would run a component's method.
class PlayerTest : public test::TreeTest {
  protected:
    void SetUp() override {
        character = root()->make_child<Node2D>("Zombie");
        body = character->make_child<Node2D>("Body");
        player = character->make_child<AnimationPlayer>();
        character->register_method("hit", [this](const VariantList& args) {
            events.push_back(args.empty() ? "?" : args[0].to_string());
            return Variant();
        });
        player->animation_finished.connect(
            [this](const std::string& name) { events.push_back("finished " + name); });
    }

    // A clip whose method track calls hit(label) at each given time.
    Ref<AnimationClip> clip_with_keys(const std::string& name, double length, bool loop,
                                      const std::vector<std::pair<double, std::string>>& keys) {
        auto clip = Ref<AnimationClip>::make(name, length, loop);
        const int track = clip->add_method_track(".");
        for (const auto& [time, label] : keys)
            clip->add_method_key(track, time, "hit", {label});
        return clip;
    }

    Node2D* character = nullptr;
    Node2D* body = nullptr;
    AnimationPlayer* player = nullptr;
};

struct KeyCase {
    const char* name;
    double length;
    bool loop;
    double speed;
    int steps;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class MethodKeys : public PlayerTest, public ::testing::WithParamInterface<KeyCase> {};

// Every key fires once for each time the head passes it: the calls are exactly the key times t + k·L
// up to the clip time played, in time order.
TEST_P(MethodKeys, FireOncePerCrossingInTimeOrder) {
    const KeyCase& c = GetParam();
    const std::vector<std::pair<double, std::string>> keys = {
        {0.0, "start"}, {0.25 * c.length, "quarter"}, {0.5 * c.length, "half"}, {c.length, "end"}};
    player->add_animation("walk", clip_with_keys("walk", c.length, c.loop, keys));
    player->set_speed_scale(c.speed);
    player->play("walk");
    driver.step_physics(c.steps);

    const double played = c.steps * SceneTree::kPhysicsStep * c.speed;
    std::vector<std::tuple<double, int, std::string>> expected;
    for (int loop = 0; loop == 0 || (c.loop && loop * c.length <= played + 1e-6); ++loop) {
        for (const auto& [time, label] : keys) {
            if (loop * c.length + time <= played + 1e-6)
                expected.emplace_back(loop * c.length + time, loop, label);
        }
    }
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> labels;
    for (const auto& e : expected)
        labels.push_back(std::get<2>(e));
    if (!c.loop && played >= c.length)
        labels.push_back("finished walk");
    EXPECT_EQ(events, labels);
}

INSTANTIATE_TEST_SUITE_P(
    Engine, MethodKeys,
    ::testing::Values(KeyCase{"half_speed", 1.0, false, 0.5, 150},      // 1.25 s of clip: all, once
                      KeyCase{"double_speed", 1.0, false, 2.0, 45},     // 1.5 s: ends part-way through a step
                      KeyCase{"tenfold_speed", 1.0, false, 10.0, 9},    // steps of 1/6 s
                      KeyCase{"loop_half_speed", 1.0, true, 0.5, 250},  // 2.08 loops
                      KeyCase{"loop_double_speed", 1.0, true, 2.0,
                              150},  // exactly 5 loops: the wrap key included
                      KeyCase{"loop_tenfold_speed", 1.0, true, 10.0, 40},
                      KeyCase{"loop_wraps_within_a_step", 0.1, true, 10.0, 7}),  // 1.67 loops per step
    [](const auto& info) { return info.param.name; });

TEST_F(PlayerTest, FinishedOnlyForClipsThatEnd) {
    player->add_animation("idle", clip_with_keys("idle", 0.5, true, {}));
    player->add_animation("death", clip_with_keys("death", 0.5, false, {}));
    player->play("idle");
    driver.step_physics(120);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(player->current_animation(), "idle");

    player->play("death");
    driver.step_physics(29);
    EXPECT_TRUE(events.empty());
    driver.step_physics(1);  // 30 steps of 1/60 s reach the end exactly
    EXPECT_EQ(events, std::vector<std::string>{"finished death"});
    EXPECT_FALSE(player->is_playing());
    EXPECT_EQ(player->current_animation(), "");
    EXPECT_EQ(player->assigned_animation(), "death");
    EXPECT_DOUBLE_EQ(player->current_animation_position(), 0.5);
    driver.step_physics(60);
    EXPECT_EQ(events.size(), 1u);  // once

    player->play("death");  // an ended clip starts over
    player->stop();         // stopping is no end
    driver.step_physics(60);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(PlayerTest, PlayingTheSameClipGoesOnAndFromATimeStartsThere) {
    player->add_animation("walk", clip_with_keys("walk", 1.0, true, {{0.5, "half"}}));
    player->play("walk");
    driver.step_physics(15);
    player->play("walk");  // no restart
    EXPECT_NEAR(player->current_animation_position(), 0.25, 1e-9);
    player->pause();
    driver.step_physics(60);
    EXPECT_NEAR(player->current_animation_position(), 0.25, 1e-9);
    EXPECT_EQ(player->current_animation(), "walk");  // paused, still current
    player->play();                                  // resumes the assigned clip
    driver.step_physics(15);
    EXPECT_EQ(events, std::vector<std::string>{"half"});
    player->play("walk", 0.5);  // from a time: the key there fires at the next step
    EXPECT_DOUBLE_EQ(player->current_animation_position(), 0.5);
    driver.step_physics(1);
    EXPECT_EQ(events, (std::vector<std::string>{"half", "half"}));
}

TEST_F(PlayerTest, SpeedZeroHoldsThePoseAndPauseFollowsTheTree) {
    auto clip = Ref<AnimationClip>::make("walk", 1.0, true);
    const int x = clip->add_value_track("Body", "position");
    clip->add_value_key(x, 0.0, Vector2{0, 0});
    clip->add_value_key(x, 1.0, Vector2{-60, 0});
    player->add_animation("walk", clip);
    player->play("walk");
    driver.step_physics(30);
    EXPECT_TRUE(body->position().is_equal_approx({-30, 0}));
    player->set_speed_scale(0.0);
    driver.step_physics(30);
    EXPECT_TRUE(body->position().is_equal_approx({-30, 0}));
    player->set_speed_scale(1.0);
    tree.set_paused(true);
    driver.step_physics(30);
    EXPECT_TRUE(body->position().is_equal_approx({-30, 0}));
    tree.set_paused(false);
    test::LogCapture log;
    player->set_speed_scale(-1.0);  // refused
    EXPECT_EQ(player->speed_scale(), 1.0);
    driver.step_physics(15);
    EXPECT_TRUE(body->position().is_equal_approx({-45, 0}));
}

TEST_F(PlayerTest, ValueTracksInterpolateOrHoldBySetProperty) {
    auto clip = Ref<AnimationClip>::make("glow", 1.0);
    const int mod = clip->add_value_track("Body", "modulate");
    clip->add_value_key(mod, 0.0, Color{1, 1, 1, 1});
    clip->add_value_key(mod, 1.0, Color{2, 2, 2, 1});
    const int vis = clip->add_value_track("Body", "visible");
    clip->add_value_key(vis, 0.0, true);
    clip->add_value_key(vis, 0.5, false);
    const int z = clip->add_value_track("Body", "z_index");
    clip->add_value_key(z, 0.0, 1);
    clip->add_value_key(z, 0.5, 10);  // integers hold: no 5 half-way
    const int rot = clip->add_value_track("Body", "rotation", AnimationClip::Interpolation::Nearest);
    clip->add_value_key(rot, 0.0, 0.0);
    clip->add_value_key(rot, 1.0, 1.0);
    player->add_animation("glow", clip);
    player->play("glow");
    EXPECT_TRUE(body->visible());  // applied at once on play
    driver.step_physics(15);
    EXPECT_FLOAT_EQ(body->modulate().r, 1.25f);
    EXPECT_EQ(body->z_index(), 1);
    EXPECT_EQ(body->rotation(), 0.0);
    driver.step_physics(15);
    EXPECT_FALSE(body->visible());
    EXPECT_EQ(body->z_index(), 10);
    body->set_visible(true);  // a held key is not set again every step
    driver.step_physics(1);
    EXPECT_TRUE(body->visible());
    driver.step_physics(29);
    EXPECT_EQ(body->rotation(), 1.0);
    EXPECT_FLOAT_EQ(body->modulate().r, 2.0f);
}

// A clip that ends and is started again animates the nodes its paths name at that moment: a part
// replaced or moved away since the last start is not animated through a remembered binding.
TEST_F(PlayerTest, AClipStartedAgainAnimatesTheRigAsItStandsThen) {
    for (const bool keep_old_alive : {false, true}) {
        SCOPED_TRACE(keep_old_alive ? "the old arm moved away" : "the old arm freed");
        Node2D* arm = body->make_child<Node2D>("Arm");
        auto clip = Ref<AnimationClip>::make("swing", 0.5);
        const int track = clip->add_value_track("Body/Arm", "position");
        clip->add_value_key(track, 0.0, Vector2{1, 0});
        clip->add_value_key(track, 0.5, Vector2{3, 0});
        player->add_animation("swing", clip);
        player->play("swing");
        driver.step_physics(40);
        EXPECT_EQ(arm->position(), (Vector2{3, 0}));

        Node2D* old_arm = arm;
        if (keep_old_alive)
            arm->reparent(character, false);
        else
            arm->free_now();
        Node2D* new_arm = body->make_child<Node2D>("Arm");
        if (keep_old_alive)
            old_arm->set_position({-5, 0});
        player->play("swing");
        EXPECT_EQ(new_arm->position(), (Vector2{1, 0}));
        if (keep_old_alive) {
            EXPECT_EQ(old_arm->position(), (Vector2{-5, 0}));
        }

        // Restarted with the rig unchanged, the same nodes go on being animated.
        driver.step_physics(40);
        player->play("swing");
        EXPECT_EQ(new_arm->position(), (Vector2{1, 0}));
        new_arm->free_now();
        if (keep_old_alive)
            old_arm->free_now();
    }
}

// A rig switches between clips; each clip's nodes are kept for when it comes back, but only while the
// rig keeps its shape: a part replaced while another clip played is the one animated on the return.
TEST_F(PlayerTest, AClipSwitchedBackToAnimatesThePartsAsTheyStandThen) {
    Node2D* arm = body->make_child<Node2D>("Arm");
    auto clip_moving = [](const std::string& name, Vector2 at) {
        auto clip = Ref<AnimationClip>::make(name, 0.5);
        const int track = clip->add_value_track("Body/Arm", "position");
        clip->add_value_key(track, 0.0, at);
        return clip;
    };
    player->add_animation("swing", clip_moving("swing", {1, 0}));
    player->add_animation("rest", clip_moving("rest", {2, 0}));
    player->play("swing");
    player->play("rest");
    player->play("swing");
    EXPECT_EQ(arm->position(), (Vector2{1, 0})) << "back to the first clip";
    player->play("rest");
    arm->free_now();
    Node2D* new_arm = body->make_child<Node2D>("Arm");
    player->play("swing");
    EXPECT_EQ(new_arm->position(), (Vector2{1, 0}));
    player->play("rest");
    EXPECT_EQ(new_arm->position(), (Vector2{2, 0}));
}

// Placement tracks (a 2D part's position, rotation and scale) give the clip's values wherever the head
// is put: each row first plays the clip near its end, then starts it again from `from`, so the head
// also goes back over keys it has passed.
struct SeekCase {
    const char* name;
    bool loop;
    double from;
    int steps;
    Vector2 position;
    double rotation;
    Vector2 scale;
};

void PrintTo(const SeekCase& c, std::ostream* os) {
    *os << c.name;
}

class PlacementSeek : public PlayerTest, public ::testing::WithParamInterface<SeekCase> {};

TEST_P(PlacementSeek, TracksGiveTheClipsValuesWhereTheHeadIs) {
    const SeekCase& c = GetParam();
    auto clip = Ref<AnimationClip>::make("sway", 1.0, c.loop);
    const int position = clip->add_value_track("Body", "position");
    clip->add_value_key(position, 0.0, Vector2{0, 0});
    clip->add_value_key(position, 0.5, Vector2{10, 0});
    clip->add_value_key(position, 1.0, Vector2{10, 20});
    const int rotation = clip->add_value_track("Body", "rotation");
    clip->add_value_key(rotation, 0.0, 0.0);
    clip->add_value_key(rotation, 1.0, 1.0);
    const int scale = clip->add_value_track("Body", "scale");
    clip->add_value_key(scale, 0.0, Vector2{1, 1});
    clip->add_value_key(scale, 1.0, Vector2{3, 1});
    player->add_animation("sway", clip);
    player->play("sway", 0.9);
    driver.step_physics(3);
    player->play("sway", c.from);
    driver.step_physics(c.steps);
    EXPECT_TRUE(body->position().is_equal_approx(c.position))
        << body->position().x << ", " << body->position().y;
    EXPECT_NEAR(body->rotation(), c.rotation, 1e-9);
    EXPECT_TRUE(body->scale().is_equal_approx(c.scale)) << body->scale().x;
}

INSTANTIATE_TEST_SUITE_P(
    PlayerTest, PlacementSeek,
    ::testing::Values(SeekCase{"from the start", false, 0.0, 15, {5, 0}, 0.25, {1.5, 1}},
                      SeekCase{"started ahead", false, 0.75, 0, {10, 10}, 0.75, {2.5, 1}},
                      SeekCase{"started ahead, then played", false, 0.75, 6, {10, 14}, 0.85, {2.7, 1}},
                      SeekCase{"past the end of a loop", true, 0.75, 30, {5, 0}, 0.25, {1.5, 1}},
                      SeekCase{"past the end, held", false, 0.75, 30, {10, 20}, 1.0, {3, 1}}));

// A part set by hand is put back on the track at the next step; a freed part is passed by while the
// others go on; a key of another kind added to a playing clip leaves its track set from its keys.
TEST_F(PlayerTest, PlacementTracksOutliveTheirPartsAndKeysOfAnotherKind) {
    test::LogCapture log;
    Node2D* arm = body->make_child<Node2D>("Arm");
    auto clip = Ref<AnimationClip>::make("reach", 1.0);
    const int body_track = clip->add_value_track("Body", "position");
    clip->add_value_key(body_track, 0.0, Vector2{0, 0});
    clip->add_value_key(body_track, 0.5, Vector2{30, 0});
    const int arm_track = clip->add_value_track("Body/Arm", "rotation");
    clip->add_value_key(arm_track, 0.0, 0.0);
    clip->add_value_key(arm_track, 1.0, 2.0);
    player->add_animation("reach", clip);
    player->play("reach");
    driver.step_physics(6);
    body->set_position({-1, -1});
    EXPECT_NEAR(arm->rotation(), 0.2, 1e-9);
    driver.step_physics(3);
    EXPECT_TRUE(body->position().is_equal_approx({9, 0}));
    EXPECT_NEAR(arm->rotation(), 0.3, 1e-9);

    arm->free_now();
    driver.step_physics(3);
    EXPECT_TRUE(body->position().is_equal_approx({12, 0}));

    // A real among the vectors: from it back to the first key the track holds, as any value that does
    // not blend with its neighbour.
    clip->add_value_key(body_track, 0.3, 7.0);
    driver.step_physics(3);
    EXPECT_TRUE(body->position().is_equal_approx({0, 0}));
    EXPECT_EQ(log.error_count(), 0);
}

TEST_F(PlayerTest, BadTracksAndNamesAreReported) {
    test::LogCapture log;
    auto clip = Ref<AnimationClip>::make("broken", 1.0);
    const int missing = clip->add_value_track("Body/Arm", "position");
    clip->add_value_key(missing, 0.0, Vector2{1, 1});
    const int wrong = clip->add_value_track("Body", "positon");
    clip->add_value_key(wrong, 0.0, Vector2{1, 1});
    player->add_animation("broken", clip);
    player->play("broken");
    EXPECT_TRUE(log.contains("no node at \"Body/Arm\""));
    EXPECT_TRUE(log.contains("refused positon"));
    driver.step_physics(10);
    EXPECT_EQ(log.error_count(), 2);  // once each, not every step
    player->play("missing");
    EXPECT_TRUE(log.contains("has no animation \"missing\""));
    EXPECT_EQ(player->assigned_animation(), "broken");
}

TEST_F(PlayerTest, RootMotionReportsTheStepsMoveAcrossWraps) {
    auto clip = Ref<AnimationClip>::make("walk", 1.0, true);
    clip->add_root_motion_key(0.0, {0, 0});
    clip->add_root_motion_key(1.0, {-60, 0});
    player->add_animation("walk", clip);
    player->set_process_callback(AnimationPlayer::ProcessCallback::Manual);
    player->play("walk", 0.9);
    player->advance(0.2);  // 0.1 s to the end, then 0.1 s into the next loop
    EXPECT_TRUE(player->root_motion_delta().is_equal_approx({-12, 0}));
    driver.step_physics(10);  // manual: the tree does not advance it
    EXPECT_NEAR(player->current_animation_position(), 0.1, 1e-9);
}

TEST_F(PlayerTest, AKeyMayFreeThePlayerOrStartAnotherClip) {
    player->add_animation("other", clip_with_keys("other", 1.0, false, {{0.0, "other"}}));
    auto clip = clip_with_keys("switch", 1.0, false, {{0.1, "before"}, {0.1, "switch"}, {0.1, "after"}});
    player->add_animation("switch", clip);
    character->register_method("hit", [this](const VariantList& args) {
        events.push_back(args[0].to_string());
        if (args[0].to_string() == "switch")
            player->play("other");
        if (args[0].to_string() == "free")
            character->free_now();
        return Variant();
    });
    player->play("switch");
    driver.step_physics(10);
    EXPECT_EQ(events, (std::vector<std::string>{"before", "switch", "other"}));
    EXPECT_EQ(player->current_animation(), "other");

    player->add_animation("doom", clip_with_keys("doom", 1.0, false, {{0.0, "free"}, {0.0, "never"}}));
    player->play("doom");
    driver.step_physics(2);
    EXPECT_EQ(events.back(), "free");
}

}  // namespace
}  // namespace lk
