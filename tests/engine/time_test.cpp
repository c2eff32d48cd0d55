/*
 * Moves a scene tree by hand and checks when its clocks, coroutine waits and Timer nodes come due.
 * The driver advances the tree by real time (advance, frame) or by whole physics steps of 1/60 s
 * (step_physics), so results can be stated as step counts: 0.5 s is 30 steps. Tasks are started
 * with Node::run, which ties them to that node; they suspend on an awaiter and report through
 * pointers to the test's locals. The second half pins the edges: the step a wait counts from, the
 * order of frees and resumes, and the cap on steps in one frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/time/timer.h"
#include "support/log_capture.h"
#include "support/tree_fixture.h"

namespace lk {
namespace {

using test::TreeTest;
using Log = std::vector<std::string>;

// Game and scaled time part only in the paused rows: a pause stops the game clock, while the
// scaled clock runs on.
struct ClockCase {
    const char* name;
    double scale;
    bool paused;
    double real_seconds;
    double game, scaled;  // expected clocks afterwards
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ClockCase.
void PrintTo(const ClockCase& c, std::ostream* os) {
    *os << c.name;
}

class Clocks : public TreeTest, public ::testing::WithParamInterface<ClockCase> {};

// Real time ignores both scale and pause. In the "slow" row, 10 real seconds at 0.01 give 0.1 s of
// game time, or 6 steps. The last check is exact: a running sum of rounded deltas could miss it.
TEST_P(Clocks, AdvanceByScaleAndPause) {
    const ClockCase& c = GetParam();
    tree.set_time_scale(c.scale);
    tree.set_paused(c.paused);
    driver.advance(c.real_seconds);
    EXPECT_NEAR(tree.real_time(), c.real_seconds, 1e-9);
    EXPECT_NEAR(tree.game_time(), c.game, 1e-9);
    EXPECT_NEAR(tree.scaled_time(), c.scaled, 1e-9);
    // Game time only ever moves in whole steps.
    EXPECT_EQ(double(tree.game_physics_frames()) / 60.0, tree.game_time());
}

INSTANTIATE_TEST_SUITE_P(Engine, Clocks,
                         ::testing::Values(ClockCase{"normal", 1.0, false, 2.0, 2.0, 2.0},
                                           ClockCase{"double", 2.0, false, 1.0, 2.0, 2.0},
                                           ClockCase{"slow", 0.01, false, 10.0, 0.1, 0.1},
                                           ClockCase{"paused", 1.0, true, 1.0, 0.0, 1.0},
                                           ClockCase{"paused_double", 2.0, true, 1.0, 0.0, 2.0},
                                           ClockCase{"stopped", 0.0, false, 1.0, 0.0, 0.0}),
                         [](const auto& info) { return info.param.name; });

// At scale 2 a frame of 0.05 s hands _process 0.1 s, and 0.1 * 60 gives 6 physics steps.
TEST_F(TreeTest, StepsPerFrameAreCappedAndDeltaIsScaled) {
    struct Hook : Node {
        double seen = 0;
        int physics = 0;
        void _process(double d) override { seen = d; }
        void _physics_process(double d) override {
            EXPECT_DOUBLE_EQ(d, 1.0 / 60.0);  // never stretched by the time scale
            ++physics;
        }
    };
    auto* h = root()->make_child<Hook>();
    h->set_process(true);
    h->set_physics_process(true);
    tree.set_time_scale(2.0);
    driver.frame(0.05);
    EXPECT_DOUBLE_EQ(h->seen, 0.1);
    EXPECT_EQ(h->physics, 6);
    driver.frame(1.0);  // a stall: 120 steps due, 12 run, the rest is dropped
    EXPECT_EQ(tree.max_steps_per_frame(), 12);
    EXPECT_EQ(h->physics, 6 + 12);
    // 1/60 s at scale 2 is 2 steps. If the 108 steps over the cap were still owed, 12 would run
    // here.
    driver.frame(1.0 / 60.0);
    EXPECT_EQ(h->physics, 6 + 12 + 2);
}

Task wait_and_mark(double seconds, Clock clock, bool* done) {
    co_await wait(seconds, clock);
    *done = true;
}

// Paused at scale 0.5, the first 0.5 s completes just the real wait, and the next 0.5 s brings
// scaled time to 2 * 0.25 = 0.5. The game wait has gained nothing by then and needs one more real
// second, unpaused, to collect its 0.5 s.
TEST_F(TreeTest, WaitsFollowTheirClockThroughPause) {
    Node* n = root()->make_child<Node>();
    bool game = false, scaled = false, real = false;
    n->run(wait_and_mark(0.5, Clock::Game, &game));
    n->run(wait_and_mark(0.5, Clock::Scaled, &scaled));
    n->run(wait_and_mark(0.5, Clock::Real, &real));
    tree.set_paused(true);
    tree.set_time_scale(0.5);
    driver.advance(0.5);
    EXPECT_FALSE(game);
    EXPECT_FALSE(scaled);  // only 0.25 s of scaled time so far
    EXPECT_TRUE(real);
    driver.advance(0.5);
    EXPECT_FALSE(game);
    EXPECT_TRUE(scaled);
    tree.set_paused(false);
    driver.advance(1.0);
    EXPECT_TRUE(game);
}

// Stores the absolute step number, which equals n only for a task started at step 0.
Task count_physics(int n, int* resumed_at, SceneTree* tree) {
    co_await physics_frames(n);
    *resumed_at = int(tree->physics_frames());
}

TEST_F(TreeTest, PhysicsFrameWaitsAreExact) {
    Node* n = root()->make_child<Node>();
    int at8 = -1, at1 = -1;
    n->run(count_physics(8, &at8, &tree));
    n->run(count_physics(1, &at1, &tree));
    driver.step_physics(20);
    EXPECT_EQ(at8, 8);
    EXPECT_EQ(at1, 1);
    EXPECT_EQ(n->task_count(), 0u);  // finished tasks are dropped
}

Task guarded(bool* resumed) {
    co_await wait(1.0);
    *resumed = true;
}

// 120 steps are 2 s, twice the wait, so a task still queued would have resumed. The last check
// also requires that the freed node's wait leaves no entry in the scheduler.
TEST_F(TreeTest, TaskOfFreedNodeNeverResumes) {
    Node* a = root()->make_child<Node>();
    Node* b = root()->make_child<Node>();
    bool a_resumed = false, b_resumed = false;
    a->run(guarded(&a_resumed));
    b->run(guarded(&b_resumed));
    a->queue_free();
    driver.step_physics(120);
    EXPECT_FALSE(a_resumed);
    EXPECT_TRUE(b_resumed);
    EXPECT_EQ(tree.scheduler().waiting_count(), 0u);
}

struct Emitter : Node {
    Signal<int, std::string> fired;
};

// The result is true only when the signal fired, so the value is read only then. The signal is
// held by reference and not touched after the wait, because its emitter may be gone.
Task await_signal(Signal<int, std::string>& s, int* value, bool* cancelled) {
    auto r = co_await s;
    *cancelled = r.cancelled();
    if (r)
        *value = r.get<0>();
}

TEST_F(TreeTest, AwaitSignalGetsValuesOrCancelled) {
    Node* waiter = root()->make_child<Node>();
    auto* e = root()->make_child<Emitter>();
    int value = 0;
    bool cancelled = true;
    waiter->run(await_signal(e->fired, &value, &cancelled));
    // The values are checked with no step in between: emit has to resume the waiter before it
    // returns.
    e->fired.emit(7, "x");
    EXPECT_EQ(value, 7);
    EXPECT_FALSE(cancelled);

    value = 0;
    waiter->run(await_signal(e->fired, &value, &cancelled));
    // Destroys the signal while the task waits on it; e dangles from here on.
    e->free_now();
    driver.step_physics();
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(value, 0);
}

Task inner(Log* log) {
    log->push_back("inner start");
    co_await physics_frames(2);
    log->push_back("inner end");
}

// Goes on only when inner has returned, in the same step in which inner's wait ends.
Task outer(Log* log) {
    co_await inner(log);
    log->push_back("outer after");
}

TEST_F(TreeTest, AwaitAnotherTask) {
    Node* n = root()->make_child<Node>();
    // run carries the task up to its first wait at once, so "inner start" is logged before any
    // step.
    n->run(outer(&events));
    EXPECT_EQ(events, (Log{"inner start"}));
    driver.step_physics(2);
    EXPECT_EQ(events, (Log{"inner start", "inner end", "outer after"}));
}

Task frames_task(int* count) {
    for (;;) {
        co_await frames(1);
        ++*count;
    }
}

// Frames still pass during the pause, but a default frame wait does not count them.
TEST_F(TreeTest, FrameWaitsOnTheGameClockStopWhilePaused) {
    Node* n = root()->make_child<Node>();
    int count = 0;
    n->run(frames_task(&count));
    driver.advance(5.0 / 60.0);
    EXPECT_EQ(count, 5);
    tree.set_paused(true);
    driver.advance(5.0 / 60.0);
    EXPECT_EQ(count, 5);
}

struct TimerCase {
    const char* name;
    bool one_shot;
    double wait_time;
    int steps;
    int timeouts;
};

void PrintTo(const TimerCase& c, std::ostream* os) {
    *os << c.name;
}

class Timers : public TreeTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(Timers, TimeoutsPerSteps) {
    const auto& c = GetParam();
    auto* t = root()->make_child<Timer>();
    t->set_one_shot(c.one_shot);
    t->set_wait_time(c.wait_time);
    int n = 0;
    t->timeout.connect([&] { ++n; });
    t->start();
    driver.step_physics(c.steps);
    EXPECT_EQ(n, c.timeouts);
}

// 0.5 s is 30 steps: 90 steps just reach the third timeout and 89 stop one short. 0.1 s is 6 steps
// but has no exact binary form, so 100 timeouts in 600 steps show that rounding does not build up.
INSTANTIATE_TEST_SUITE_P(Engine, Timers,
                         ::testing::Values(TimerCase{"one_shot", true, 0.5, 300, 1},
                                           TimerCase{"repeat_exact_steps", false, 0.5, 90, 3},
                                           TimerCase{"repeat_before_edge", false, 0.5, 89, 2},
                                           TimerCase{"one_step", false, 1.0 / 60.0, 10, 10},
                                           TimerCase{"repeat_no_drift", false, 0.1, 600, 100}),
                         [](const auto& info) { return info.param.name; });

// start(0.25) at step 30 drops the running period, due at step 60, and replaces wait_time too. The
// new period is 15 steps, so timeouts fall on 45, 60 and 75; a leftover deadline would add a
// second 60.
TEST_F(TreeTest, TimerRestartedWithStartKeepsTheNewPeriod) {
    auto* t = root()->make_child<Timer>();
    t->set_wait_time(1.0);
    std::vector<uint64_t> at;
    t->timeout.connect([&] { at.push_back(tree.physics_frames()); });
    t->start();
    driver.step_physics(30);
    t->start(0.25);
    EXPECT_DOUBLE_EQ(t->wait_time(), 0.25);
    EXPECT_DOUBLE_EQ(t->time_left(), 0.25);
    driver.step_physics(45);
    EXPECT_EQ(at, (std::vector<uint64_t>{45, 60, 75}));
}

// A paused timer keeps its remaining time: 15 of 30 steps leave 0.25 s, 100 paused steps take
// nothing off, and 15 more fire it.
TEST_F(TreeTest, TimerPauseStopAndErrors) {
    test::LogCapture log;
    auto* t = root()->make_child<Timer>();
    int n = 0;
    t->timeout.connect([&] { ++n; });
    t->start(0.5);
    driver.step_physics(15);
    t->set_paused(true);
    driver.step_physics(100);
    EXPECT_EQ(n, 0);
    EXPECT_NEAR(t->time_left(), 0.25, 1e-9);
    t->set_paused(false);
    driver.step_physics(15);
    EXPECT_EQ(n, 1);
    t->stop();
    EXPECT_TRUE(t->is_stopped());
    EXPECT_EQ(t->time_left(), 0.0);
    driver.step_physics(100);
    EXPECT_EQ(n, 1);

    // Zero is refused and the 0.5 set by start stays. With the start outside a tree below, that
    // makes the two logged errors.
    t->set_wait_time(0.0);
    EXPECT_EQ(t->wait_time(), 0.5);
    Timer outside;
    outside.start(1.0);
    EXPECT_TRUE(outside.is_stopped());
    EXPECT_EQ(log.error_count(), 2);
}

// No start call is made: entering the tree arms the timer. The tree's pause holds it for 60 steps,
// after which it still needs its full 6.
TEST_F(TreeTest, TimerAutostartAndTreePause) {
    auto t = std::make_unique<Timer>();
    t->set_autostart(true);
    t->set_wait_time(0.1);
    int n = 0;
    t->timeout.connect([&] { ++n; });
    root()->add_child(std::move(t));
    tree.set_paused(true);
    driver.step_physics(60);
    EXPECT_EQ(n, 0);
    tree.set_paused(false);
    driver.step_physics(6);
    EXPECT_EQ(n, 1);
}

}  // namespace
}  // namespace lk

namespace lk {
namespace {

using test::TreeTest;

Task mark_after(TimeAwaiter awaiter, const SceneTree* tree, int* at_step) {
    co_await awaiter;
    *at_step = int(tree->physics_frames());
}

// A node that starts a wait in its physics hook at a given step.
struct StartsInHook : Node {
    StartsInHook(int at, TimeAwaiter what, int* resumed) : at_(at), what_(what), resumed_(resumed) {
        set_physics_process(true);
    }
    void _physics_process(double) override {
        // The equality holds in a single step, so the wait starts once although the hook runs in
        // every step.
        if (int(tree()->physics_frames()) == at_)
            run(mark_after(what_, tree(), resumed_));
    }
    int at_;
    TimeAwaiter what_;
    int* resumed_;
};

// Waits count from the step after the one they start in, wherever they start: a physics hook, a timer's
// timeout, between frames.
TEST_F(TreeTest, WaitsCountFromTheStepAfterTheirStart) {
    struct Case {
        const char* name;
        TimeAwaiter what;
        int steps;  // from the step the wait starts in to the step it resumes in
    };
    const Case cases[] = {{"one physics frame", physics_frames(1), 1},
                          {"eight physics frames", physics_frames(8), 8},
                          {"one second", wait(1.0), 60},
                          {"one scaled second", wait(1.0, Clock::Scaled), 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int from_hook = -1, from_timer = -1, from_outside = -1;
        // The hook and the 3-step timer both begin their wait in step now + 3, the outside task at
        // step now. With now = 0 and a wait of 8 they resume at 11, 11 and 8.
        root()->make_child<StartsInHook>(int(tree.physics_frames()) + 3, c.what, &from_hook);
        const int hook_start = int(tree.physics_frames()) + 3;
        auto* timer = root()->make_child<Timer>();
        timer->set_wait_time(3.0 / 60.0);
        // One shot, so it cannot fire again in a later case, when the locals captured by reference
        // are gone.
        timer->set_one_shot(true);
        timer->timeout.connect(timer, [&, timer] { timer->run(mark_after(c.what, &tree, &from_timer)); });
        timer->start();
        const int timer_start = int(tree.physics_frames()) + 3;
        Node* outside = root()->make_child<Node>();
        const int outside_start = int(tree.physics_frames());
        outside->run(mark_after(c.what, &tree, &from_outside));
        driver.step_physics(c.steps + 5);
        EXPECT_EQ(from_hook - hook_start, c.steps) << "from a physics hook";
        EXPECT_EQ(from_timer - timer_start, c.steps) << "from a timer";
        EXPECT_EQ(from_outside - outside_start, c.steps) << "between steps";
    }
}

// frames(1) resumes at the end of the next frame, after the frees queued in the frame it began in.
TEST_F(TreeTest, AFrameWaitResumesAfterTheFramesQueuedFrees) {
    // Queues the other node's free from its physics hook and starts, in the same step, a task that
    // notes whether that node is gone when it resumes. The weak reference can still be asked after
    // the free.
    struct Dies : Node {
        explicit Dies(Node* watched, bool* gone_first) : watched_(watched), gone_first_(gone_first) {
            set_physics_process(true);
        }
        void _physics_process(double) override {
            if (!watched_.is_alive() || started_)
                return;
            started_ = true;
            watched_->queue_free();
            run(look());
        }
        Task look() {
            co_await frames(1);
            *gone_first_ = !watched_.is_alive();
        }
        WeakRef<Node> watched_;
        bool* gone_first_;
        bool started_ = false;
    };
    bool gone_first = false;
    Node* plant = root()->make_child<Node>("Plant");
    root()->make_child<Dies>(plant, &gone_first);
    const uint64_t frame = tree.process_frames();
    driver.frame(SceneTree::kPhysicsStep);
    EXPECT_FALSE(gone_first);
    driver.frame(SceneTree::kPhysicsStep);
    EXPECT_TRUE(gone_first);
    EXPECT_EQ(tree.process_frames(), frame + 2);
}

// At 30 frames a second every time scale up to the bot's keeps up; a real stall drops its whole steps
// beyond the cap and keeps the fraction of a step.
TEST_F(TreeTest, TheStepCapKeepsUpAtEveryGameSpeed) {
    // Each speed runs 30 frames of 1/30 s. At 20 that is 1200 steps, 40 a frame, more than the cap
    // of 12 that holds at scale 2, so the cap has to rise with the time scale.
    for (double scale : {0.5, 1.0, 2.0, 3.0, 5.0, 10.0, 20.0}) {
        SCOPED_TRACE(scale);
        tree.set_time_scale(scale);
        const uint64_t before = tree.physics_frames();
        for (int f = 0; f < 30; ++f)
            driver.frame(1.0 / 30.0);
        EXPECT_EQ(tree.physics_frames() - before, uint64_t(std::llround(60.0 * scale)));
    }
    tree.set_time_scale(1.0);
    uint64_t before = tree.physics_frames();
    driver.frame(1.0 + 0.5 / 60.0);  // a stall: 60.5 steps due
    EXPECT_EQ(tree.physics_frames() - before, uint64_t(tree.max_steps_per_frame()));
    before = tree.physics_frames();
    // 0.5 kept + 0.6 new = 1.1 steps, so one runs; 0.6 alone would run none.
    driver.frame(0.6 / 60.0);
    EXPECT_EQ(tree.physics_frames() - before, 1u) << "the half step left by the stall is kept";
}

}  // namespace
}  // namespace lk
