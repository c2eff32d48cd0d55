/*
 * Checks the easing curves as plain functions, then runs tweens on a hand-stepped tree. A tween is
 * a list of steps played in order, each with one or more tweeners, and it advances with the
 * physics steps of 1/60 s, so durations translate to step counts. is_valid() turns false once a
 * tween has finished, been killed or lost its node, and the finished signal lets callbacks and
 * tasks follow its end. Lambdas given to tweens write to the test's locals, which must outlive the
 * stepping.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/node_2d.h"
#include "engine/tween/tween.h"
#include "support/log_capture.h"
#include "support/tree_fixture.h"

namespace lk {
namespace {

using test::TreeTest;

struct EaseCase {
    TransitionType trans;
    EaseType ease;
    double at_quarter;  // value at t = 0.25
};

TEST(Easing, EndsAreExactAndShapesDiffer) {
    // The expected values follow from the In curve: Out(t) = 1 - In(1 - t), and the first half of
    // InOut is In(2t) / 2. For Quad at 0.25 that gives 1 - 0.75 * 0.75 = 0.4375 and 0.5 * 0.5 / 2
    // = 0.125.
    const EaseCase cases[] = {
        {TransitionType::Linear, EaseType::In, 0.25},
        {TransitionType::Linear, EaseType::InOut, 0.25},
        {TransitionType::Sine, EaseType::In, 1.0 - std::cos(0.25 * M_PI / 2.0)},
        {TransitionType::Sine, EaseType::Out, std::sin(0.25 * M_PI / 2.0)},
        {TransitionType::Sine, EaseType::InOut, (1.0 - std::cos(0.5 * M_PI / 2.0)) / 2.0},
        {TransitionType::Quad, EaseType::In, 0.0625},
        {TransitionType::Quad, EaseType::Out, 1.0 - 0.75 * 0.75},
        {TransitionType::Quad, EaseType::InOut, 0.125},
        {TransitionType::Cubic, EaseType::In, 0.015625},
        {TransitionType::Cubic, EaseType::Out, 1.0 - 0.75 * 0.75 * 0.75},
        {TransitionType::Cubic, EaseType::InOut, 0.0625},
        {TransitionType::Back, EaseType::In, 2.70158 * 0.015625 - 1.70158 * 0.0625},  // dips below 0
        {TransitionType::Back, EaseType::Out, 1.0 - (2.70158 * 0.421875 - 1.70158 * 0.5625)},
        {TransitionType::Back, EaseType::InOut, (2.70158 * 0.125 - 1.70158 * 0.25) / 2.0},
        {TransitionType::Expo, EaseType::In, std::pow(2.0, -7.5)},
        {TransitionType::Expo, EaseType::Out, 1.0 - std::pow(2.0, -2.5)},
        {TransitionType::Expo, EaseType::InOut, std::pow(2.0, -5.0) / 2.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.trans) << "/" << int(c.ease));
        // The ends are compared without tolerance: the bare exponential 2^(10t - 10) would give
        // 2^-10 at the start and not 0.
        EXPECT_EQ(ease(0.0, c.trans, c.ease), 0.0);
        EXPECT_EQ(ease(1.0, c.trans, c.ease), 1.0);
        EXPECT_NEAR(ease(0.25, c.trans, c.ease), c.at_quarter, 1e-12);
        EXPECT_NEAR(ease(0.5, c.trans, EaseType::InOut), 0.5, 1e-12);  // in-out curves are symmetric
    }
    EXPECT_LT(ease(0.25, TransitionType::Back, EaseType::In), 0.0);
}

// 0.3 s is 18 steps: after 17 the tween must still run, and the eighteenth must land on the target
// itself, even for a curve that overshoots on the way.
TEST_F(TreeTest, EveryEasingEndsOnTheFinalValue) {
    for (auto trans : {TransitionType::Linear, TransitionType::Sine, TransitionType::Quad,
                       TransitionType::Cubic, TransitionType::Back, TransitionType::Expo}) {
        for (auto e : {EaseType::In, EaseType::Out, EaseType::InOut}) {
            auto* n = root()->make_child<Node2D>();
            n->set_position({3, 4});
            auto t = create_tween(n);
            t->tween_property(n, &Node2D::position, &Node2D::set_position, Vector2{103, -6}, 0.3)
                ->set_trans(trans)
                ->set_ease(e);
            driver.step_physics(17);
            EXPECT_TRUE(t->is_valid());
            driver.step_physics(1);
            EXPECT_EQ(n->position(), (Vector2{103, -6}));
            EXPECT_FALSE(t->is_valid());
            n->free_now();
        }
    }
}

// Position and rotation share one step, which lasts as long as the longer of them, up to physics
// step 30. The callback takes no time, so the colour runs from step 30 to 60. as_relative adds to
// the start value: 10 + 5 = 15, with 12.5 at the halfway mark.
TEST_F(TreeTest, SequentialParallelRelativeAndCallbacks) {
    auto* n = root()->make_child<Node2D>();
    n->set_position({10, 0});
    std::vector<std::string> log;
    auto t = create_tween(n);
    t->tween_property(n, &Node2D::position, &Node2D::set_position, Vector2{5, 0}, 0.5)->as_relative();
    t->parallel()->tween_property(n, &Node2D::rotation, &Node2D::set_rotation, 1.0, 0.25);
    t->tween_callback([&] { log.push_back("mid:" + std::to_string(tree.physics_frames())); });
    t->tween_property(n, &Node2D::modulate, &Node2D::set_modulate, Color(1, 1, 1, 0), 0.5)
        ->from(Color(2, 2, 2, 1));
    t->finished.connect([&] { log.push_back("finished:" + std::to_string(tree.physics_frames())); });

    driver.step_physics(15);
    EXPECT_DOUBLE_EQ(n->rotation(), 1.0);
    EXPECT_NEAR(n->position().x, 12.5, 1e-9);
    driver.step_physics(15);
    EXPECT_EQ(n->position(), (Vector2{15, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"mid:30"}));
    EXPECT_FLOAT_EQ(n->modulate().r, 2.0f);  // from() applies when the step begins
    driver.step_physics(30);
    EXPECT_EQ(n->modulate(), Color(1, 1, 1, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"mid:30", "finished:60"}));
}

TEST_F(TreeTest, LeftoverTimeFlowsIntoTheNextStep) {
    // Three 0.1 s steps end on step 18, not 18 plus rounding slack per step.
    auto* n = root()->make_child<Node>();
    double v = 0;
    auto t = create_tween(n);
    // Each round appends a step of 0.1 s, 6 physics steps, that moves v from i - 1 to i.
    for (int i = 1; i <= 3; ++i)
        t->tween_method<double>(
            n, [&](const double& x) { v = x; }, i - 1.0, double(i), 0.1);
    driver.step_physics(17);
    EXPECT_TRUE(t->is_valid());
    driver.step_physics(1);
    EXPECT_FALSE(t->is_valid());
    EXPECT_EQ(v, 3.0);
}

// Three loops mean three passes in all. The first takes 30 physics steps; at double speed the next
// 30 hold the other two, 15 each.
TEST_F(TreeTest, LoopsSpeedScaleAndKill) {
    auto* n = root()->make_child<Node>();
    int calls = 0;
    auto t = create_tween(n);
    t->set_loops(3);
    t->tween_interval(0.5);
    t->tween_callback([&] { ++calls; });
    driver.step_physics(30);
    EXPECT_EQ(calls, 1);
    t->set_speed_scale(2.0);  // changed while running
    driver.step_physics(30);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(t->is_valid());

    auto endless = create_tween(n);
    // Zero loops means no end: 60 physics steps hold 10 passes of 6, and kill then stops the tween
    // without emitting finished.
    endless->set_loops(0);
    endless->tween_interval(0.1);
    endless->tween_callback([&] { ++calls; });
    bool finished = false;
    endless->finished.connect([&] { finished = true; });
    driver.step_physics(60);
    EXPECT_EQ(calls, 3 + 10);
    endless->kill();
    driver.step_physics(60);
    EXPECT_EQ(calls, 13);
    EXPECT_FALSE(finished);
}

// A pass that takes no time could repeat forever within one physics step, so the tween runs its
// callback once, logs an error and becomes invalid.
TEST_F(TreeTest, EndlessLoopWithNoDurationEndsWithAnError) {
    test::LogCapture log;
    auto* n = root()->make_child<Node>();
    int calls = 0;
    auto t = create_tween(n);
    t->set_loops(0);
    t->tween_callback([&] { ++calls; });
    driver.step_physics();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(t->is_valid());
    EXPECT_EQ(log.error_count(), 1);
}

// A bound tween pauses as its node does: 30 paused steps move only the one on the Always node, to
// 30 / 60 = 0.5. The tween made by the tree has no node and stops with the tree's pause. Freeing a
// node ends its tween, even though the test still holds a Ref to it.
TEST_F(TreeTest, TweenFollowsBoundNodeProcessModeAndDiesWithIt) {
    auto* pausable = root()->make_child<Node2D>();
    auto* always = root()->make_child<Node2D>();
    always->set_process_mode(ProcessMode::Always);
    auto a = create_tween(pausable);
    a->tween_property(pausable, &Node2D::rotation, &Node2D::set_rotation, 1.0, 1.0);
    auto b = create_tween(always);
    b->tween_property(always, &Node2D::rotation, &Node2D::set_rotation, 1.0, 1.0);
    auto unbound = tree.create_tween();
    double seen = 0;
    unbound->tween_method<double>(
        nullptr, [&](const double& x) { seen = x; }, 0.0, 1.0, 1.0);
    tree.set_paused(true);
    driver.step_physics(30);
    EXPECT_EQ(pausable->rotation(), 0.0);
    EXPECT_NEAR(always->rotation(), 0.5, 1e-9);
    EXPECT_EQ(seen, 0.0);
    tree.set_paused(false);
    pausable->free_now();
    driver.step_physics(1);
    EXPECT_FALSE(a->is_valid());
    EXPECT_GT(seen, 0.0);
}

// The Ref is taken by value, so the waiting task holds its own reference to the tween whose signal
// it awaits.
Task await_tween(Ref<Tween> t, bool* done) {
    co_await t->finished;
    *done = true;
}

TEST_F(TreeTest, TaskAwaitsTweenEnd) {
    auto* n = root()->make_child<Node2D>();
    auto t = create_tween(n);
    t->tween_property(n, &Node2D::position, &Node2D::set_position, Vector2{1, 1}, 0.1);
    bool done = false;
    n->run(await_tween(t, &done));
    driver.step_physics(5);
    EXPECT_FALSE(done);
    driver.step_physics(1);
    EXPECT_TRUE(done);
}

// An empty tween can be created and is turned down when it is first stepped; a node outside the
// tree gets a null Ref at once. Two errors are logged in all.
TEST_F(TreeTest, EmptyTweenAndTweenOutsideTreeAreRefused) {
    test::LogCapture log;
    auto empty = tree.create_tween();
    driver.step_physics();
    EXPECT_FALSE(empty->is_valid());
    Node2D outside;
    EXPECT_FALSE(create_tween(&outside));
    EXPECT_EQ(log.error_count(), 2);
}

}  // namespace
}  // namespace lk

namespace lk {
namespace {

using test::TreeTest;

// A tween made in a physics hook starts with the next step, as one made between frames does.
TEST_F(TreeTest, ATweenMadeInAPhysicsHookStartsOnTheNextStep) {
    struct MakesTween : Node {
        MakesTween() { set_physics_process(true); }
        void _physics_process(double) override {
            if (made)
                return;
            made = true;
            // Dropping this Ref at the end of the hook does not stop the tween: value still moves
            // in the next step.
            Ref<Tween> t = create_tween(this);
            t->tween_value<double>(
                this, [this] { return value; }, [this](const double& v) { value = v; }, 1.0, 1.0);
        }
        bool made = false;
        double value = 0.0;
    };
    auto* hook = root()->make_child<MakesTween>();
    driver.step_physics();
    EXPECT_TRUE(hook->made);
    EXPECT_DOUBLE_EQ(hook->value, 0.0) << "not stepped in the step that made it";
    driver.step_physics();
    EXPECT_NEAR(hook->value, 1.0 / 60.0, 1e-9);
}

Task await_end(Ref<Tween> tween, int* outcome) {
    auto r = co_await tween->finished;
    *outcome = r.cancelled() ? 0 : 1;
}

// A task awaiting a tween resumes: at its end, or as cancelled when it is killed or its node is freed.
TEST_F(TreeTest, ATaskAwaitingATweenResumesWhenTheTweenEndsHoweverItEnds) {
    enum class End { Finished, Killed, NodeFreed };
    struct Case {
        const char* name;
        End end;
        int outcome;  // 1 finished, 0 cancelled
    };
    const Case cases[] = {
        {"finished", End::Finished, 1}, {"killed", End::Killed, 0}, {"node freed", End::NodeFreed, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The waiter is a node of its own, so freeing the bound node ends the tween but not the
        // waiting task.
        auto* waiter = root()->make_child<Node>("Waiter");
        auto* bound = root()->make_child<Node2D>("Bound");
        Ref<Tween> tween = create_tween(bound);
        tween->tween_interval(0.5);
        // -1 stands for a task that never resumed, which keeps that apart from 0 for cancelled.
        int outcome = -1;
        waiter->run(await_end(tween, &outcome));
        driver.step_physics(3);
        if (c.end == End::Killed)
            tween->kill();
        if (c.end == End::NodeFreed)
            bound->queue_free();
        // 60 steps outlast the 30 of the interval, so a tween that had not been ended would report
        // 1.
        driver.step_physics(60);
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(waiter->task_count(), 0u);
        waiter->free_now();
        // In the freed case the queued free has already destroyed the bound node.
        if (c.end != End::NodeFreed)
            bound->free_now();
    }
}

}  // namespace
}  // namespace lk
