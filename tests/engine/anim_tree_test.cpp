/*
 * Drives an animation tree in physics steps of 1/60 s and reads the result from the body's x, the
 * tree's parameters and the `events` list. Each clip moves x through its own range, so the
 * position alone tells which clip is playing and how far it has come. One group of tests runs a
 * one-shot under a time scale, the other a state machine that reuses the same clips and handlers.
 * Requests, travels and conditions are set between steps and take effect in the next step, so the
 * order of setting, stepping and checking matters.
 */
#include <gtest/gtest.h>

#include "engine/anim/animation_node_animation.h"
#include "engine/anim/animation_node_blend_tree.h"
#include "engine/anim/animation_node_one_shot.h"
#include "engine/anim/animation_node_state_machine.h"
#include "engine/anim/animation_node_time_scale.h"
#include "engine/anim/animation_tree.h"
#include "engine/render/node_2d.h"
#include "support/log_capture.h"
#include "support/tree_fixture.h"

namespace lk {
namespace {

using Names = std::vector<std::string>;
using SM = AnimationNodeStateMachine;

// A plant: the body's x follows whichever clip plays (idle 0..10, attack 100..), the attack clip
// calls shoot() at 0.2 s, and every finished notice of the tree is written down.
class TreeAnimTest : public test::TreeTest {
  protected:
    void SetUp() override {
        plant = root()->make_child<Node2D>("Plant");
        body = plant->make_child<Node2D>("Body");
        anim = plant->make_child<AnimationTree>();
        // The tree is a child of the plant, and the method track's path "." leads to the plant, so
        // the method has to be registered there and not on the body or the tree.
        plant->register_method("shoot", [this](const VariantList&) {
            events.push_back("shoot");
            return Variant();
        });
        anim->animation_finished.connect(
            [this](const std::string& clip) { events.push_back("finished " + clip); });
    }

    // With one key at each end, x runs linearly from x0 to x1: idle from 0 to 10 over 1 s stands
    // at 5 after 30 steps. Keep the ranges of different clips apart, as the tests tell clips by x.
    Ref<AnimationClip> clip(const std::string& name, double length, bool loop, double x0, double x1) {
        auto c = Ref<AnimationClip>::make(name, length, loop);
        const int t = c->add_value_track("Body", "position");
        c->add_value_key(t, 0.0, Vector2{x0, 0});
        c->add_value_key(t, length, Vector2{x1, 0});
        return c;
    }
    Ref<AnimationClip> attack_clip() {
        // x is 100 + 100·t here. The key at 0.2 s falls on step 12 and the end at 0.5 s on step
        // 30, and the step counts in the tests are built on both.
        auto c = clip("attack", 0.5, false, 100, 150);
        c->add_method_key(c->add_method_track("."), 0.2, "shoot");
        return c;
    }

    // TimeScale <- OneShot(main: idle, shot: attack).
    AnimationNodeOneShot* build_shooter() {
        auto* bt = anim->make_root<AnimationNodeBlendTree>();
        bt->make_node<AnimationNodeAnimation>("Idle", clip("idle", 1.0, true, 0, 10));
        bt->make_node<AnimationNodeAnimation>("Attack", attack_clip());
        auto* shot = bt->make_node<AnimationNodeOneShot>("OneShot");
        bt->make_node<AnimationNodeTimeScale>("TimeScale");
        // EXPECT rather than ASSERT, because googletest's fatal assertions need a function
        // returning void and this one returns the node.
        EXPECT_TRUE(bt->connect_node("OneShot", AnimationNodeOneShot::kMain, "Idle"));
        EXPECT_TRUE(bt->connect_node("OneShot", AnimationNodeOneShot::kShot, "Attack"));
        EXPECT_TRUE(bt->connect_node("TimeScale", 0, "OneShot"));
        EXPECT_TRUE(bt->connect_output("TimeScale"));
        anim->set_active(true);
        return shot;
    }

    Node2D* plant = nullptr;
    Node2D* body = nullptr;
    AnimationTree* anim = nullptr;
};

TEST_F(TreeAnimTest, OneShotFiresOnceOverItsMainInput) {
    build_shooter();
    driver.step_physics(30);
    EXPECT_NEAR(body->position().x, 5.0, 1e-9);
    ASSERT_TRUE(anim->set_parameter("parameters/OneShot/request", int(AnimationNodeOneShot::Request::Fire)));
    EXPECT_EQ(anim->get_parameter("parameters/OneShot/active"), Variant(false));  // from the next step
    // The shot also advances in the step that starts it, so x is already about 101.7 and not the
    // clip's first value of 100.
    driver.step_physics(1);
    EXPECT_EQ(anim->get_parameter("parameters/OneShot/active"), Variant(true));
    EXPECT_GT(body->position().x, 100.0);  // the shot wins over the main input
    EXPECT_EQ(anim->get_parameter("parameters/OneShot/request"), Variant(0));  // consumed
    driver.step_physics(29);                                                   // the attack lasts 0.5 s
    EXPECT_EQ(events, (Names{"shoot", "finished attack"}));
    EXPECT_EQ(anim->get_parameter("parameters/OneShot/active"), Variant(false));
    driver.step_physics(1);
    EXPECT_LT(body->position().x, 10.0);  // back on the main pose
    // Two seconds carry the 1 s idle past its end at least once, so a notice sent on a wrap would
    // show up here.
    driver.step_physics(120);
    EXPECT_EQ(events.size(), 2u);  // the looping idle never finishes
}

TEST_F(TreeAnimTest, OneShotFadeOutAbortAndRefire) {
    AnimationNodeOneShot* shot = build_shooter();
    // 0.05 s is three steps: the shot is still active after two and gone after the third. With the
    // 6 steps before the request it has played 9 steps, or 0.15 s, short of the call key at 0.2 s.
    shot->set_fadeout_time(0.05);
    shot->request(AnimationNodeOneShot::Request::Fire);
    driver.step_physics(6);
    shot->request(AnimationNodeOneShot::Request::FadeOut);
    driver.step_physics(2);
    EXPECT_TRUE(shot->is_active());  // still fading
    driver.step_physics(1);
    EXPECT_FALSE(shot->is_active());
    driver.step_physics(30);
    EXPECT_TRUE(events.empty());  // faded out before its call key and its end

    shot->request(AnimationNodeOneShot::Request::Fire);
    driver.step_physics(11);
    shot->request(AnimationNodeOneShot::Request::Fire);  // again while active: from the start
    driver.step_physics(11);
    EXPECT_TRUE(events.empty());  // 22 steps fired twice never reach the key at 0.2 s
    // Twelve steps after the second request the restarted clip reaches 0.2 s. Had the request been
    // ignored, the key would have fired on the first step after it.
    driver.step_physics(1);
    EXPECT_EQ(events, Names{"shoot"});
    // The fade-out time is still 0.05 s, yet an abort ends the shot within one step, and a shot
    // cut off this way gives no finished notice.
    shot->request(AnimationNodeOneShot::Request::Abort);
    driver.step_physics(1);
    EXPECT_FALSE(shot->is_active());
    EXPECT_LT(body->position().x, 10.0);
    EXPECT_EQ(events, Names{"shoot"});
}

TEST_F(TreeAnimTest, TimeScaleParameterAndActiveHoldThePose) {
    build_shooter();
    driver.step_physics(30);
    // The same path works through set_property as through set_parameter below, so parameters can
    // be set like ordinary properties.
    ASSERT_TRUE(anim->set_property("parameters/TimeScale/scale", 0.0));
    driver.step_physics(30);
    EXPECT_NEAR(body->position().x, 5.0, 1e-9);
    anim->set_parameter("parameters/TimeScale/scale", 2.0);
    // Six steps at double speed are 0.2 s of clip, which moves idle by 2, from 5 to 7.
    driver.step_physics(6);
    EXPECT_NEAR(body->position().x, 7.0, 1e-9);
    EXPECT_EQ(anim->get_parameter("parameters/TimeScale/scale"), Variant(2.0));
    anim->set_active(false);
    driver.step_physics(30);
    EXPECT_NEAR(body->position().x, 7.0, 1e-9);
    EXPECT_EQ(anim->get_property("active"), Variant(false));
}

TEST_F(TreeAnimTest, UnknownParametersAreReported) {
    build_shooter();
    test::LogCapture log;
    // Four different refusals, with one error each: a node that does not exist, a negative scale,
    // a request value outside the accepted ones, and a path without the "parameters/" prefix.
    EXPECT_FALSE(anim->set_parameter("parameters/Missing/scale", 1.0));
    EXPECT_FALSE(anim->set_parameter("parameters/TimeScale/scale", -1.0));
    EXPECT_FALSE(anim->set_parameter("parameters/OneShot/request", 7));
    EXPECT_FALSE(anim->set_parameter("TimeScale/scale", 1.0));
    EXPECT_EQ(log.error_count(), 4);
    // Read after the errors are counted, so this lookup has no part in the count of four.
    EXPECT_TRUE(anim->get_parameter("parameters/Missing/scale").is_null());
    EXPECT_NE(anim->find_animation_node_as<AnimationNodeOneShot>("OneShot"), nullptr);
}

class StateMachineTest : public TreeAnimTest {
  protected:
    void SetUp() override {
        // Must come first: it creates `anim` and the body that the lines below use.
        TreeAnimTest::SetUp();
        sm = anim->make_root<SM>();
        // The state made first is the one the machine starts in, so the order of these calls
        // matters.
        sm->make_state<AnimationNodeAnimation>("Spawn", clip("spawn", 0.5, false, 0, 1));
        sm->make_state<AnimationNodeAnimation>("Idle", clip("idle", 1.0, true, 10, 11));
        sm->make_state<AnimationNodeAnimation>("Walk", clip("walk", 1.0, true, 20, 21));
        sm->make_state<AnimationNodeAnimation>("Death", clip("death", 0.5, false, 30, 31));
        sm->add_transition("Spawn", "Idle", SM::SwitchMode::AtEnd, SM::AdvanceMode::Auto);
        // Transitions with default modes are not taken on their own: Idle stays current step after
        // step until a travel asks for Walk.
        sm->add_transition("Idle", "Walk");
        sm->add_transition("Walk", "Idle");
        sm->add_transition("Walk", "Death", SM::SwitchMode::Immediate, SM::AdvanceMode::Auto, "is_dead");
        anim->set_active(true);
    }
    SM* sm = nullptr;
};

TEST_F(StateMachineTest, StartsInTheFirstStateAndAdvancesAtItsEnd) {
    EXPECT_EQ(sm->current_state(), "");
    driver.step_physics(1);
    EXPECT_EQ(sm->current_state(), "Spawn");
    driver.step_physics(29);
    EXPECT_EQ(events, Names{"finished spawn"});
    // Spawn ends on step 30 but the switch comes on step 31, which also plays a whole step of
    // Idle; hence 10 + 1/60 and not 10.
    driver.step_physics(1);
    EXPECT_EQ(sm->current_state(), "Idle");
    EXPECT_NEAR(body->position().x, 10.0 + 1.0 / 60.0, 1e-9);
}

TEST_F(StateMachineTest, TravelToAnUnknownStateDoesNothing) {
    driver.step_physics(31);
    ASSERT_EQ(sm->current_state(), "Idle");
    const Vector2 pose = body->position();
    test::LogCapture log;
    sm->travel("Dance");
    EXPECT_TRUE(log.contains("no state \"Dance\""));
    driver.step_physics(1);
    EXPECT_EQ(sm->current_state(), "Idle");
    EXPECT_NEAR(body->position().x, pose.x + 1.0 / 60.0, 1e-9);  // the idle just goes on
    sm->travel("Idle");                                          // to the current state: nothing either
    // Idle now stands at 10 + 3/60; a restart by the travel would have put it back at 10 + 1/60.
    driver.step_physics(1);
    EXPECT_NEAR(body->position().x, pose.x + 2.0 / 60.0, 1e-9);
}

TEST_F(StateMachineTest, TravelFollowsTransitionsAndWaitsForAtEnd) {
    driver.step_physics(1);
    sm->travel("Walk");  // Spawn -> Idle (at end) -> Walk
    driver.step_physics(10);
    EXPECT_EQ(sm->current_state(), "Spawn");
    // Step 31 passes through Idle and on to Walk at once: x shows one step of Walk and no time
    // spent in Idle.
    driver.step_physics(20);
    EXPECT_EQ(sm->current_state(), "Walk");
    EXPECT_NEAR(body->position().x, 20.0 + 1.0 / 60.0, 1e-9);

    anim->set_parameter("parameters/conditions/is_dead", true);
    driver.step_physics(1);
    EXPECT_EQ(sm->current_state(), "Death");
    // A condition keeps its value after the transition it allowed, unlike a one-shot request,
    // which goes back to 0 when used.
    EXPECT_EQ(anim->get_parameter("parameters/conditions/is_dead"), Variant(true));

    sm->travel("Spawn");  // no transition leads there: it jumps
    driver.step_physics(1);
    EXPECT_EQ(sm->current_state(), "Spawn");
}

TEST_F(StateMachineTest, ParametersReachNodesInsideStates) {
    auto* fight = sm->make_state<AnimationNodeBlendTree>("Fight");
    fight->make_node<AnimationNodeAnimation>("Stand", clip("stand", 1.0, true, 40, 41));
    fight->make_node<AnimationNodeAnimation>("Hit", attack_clip());
    fight->make_node<AnimationNodeOneShot>("OneShot");
    fight->connect_node("OneShot", 0, "Stand");
    fight->connect_node("OneShot", 1, "Hit");
    fight->connect_output("OneShot");
    // No transition leads to Fight, so the state is started directly. The step after it enters the
    // state before the request is made.
    sm->start("Fight");
    driver.step_physics(1);
    // The path names the state first and then the node inside that state's blend tree.
    ASSERT_TRUE(anim->set_parameter("parameters/Fight/OneShot/request", 1));
    // 20 steps are 0.33 s: past the call key at 0.2 s but before the clip's end at 0.5 s, so there
    // is a shoot event, no finished notice, and the shot is still active.
    driver.step_physics(20);
    EXPECT_EQ(events, Names{"shoot"});
    EXPECT_EQ(anim->get_parameter("parameters/Fight/OneShot/active"), Variant(true));
}

}  // namespace
}  // namespace lk
