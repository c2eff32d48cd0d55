/*
 * Drives MoveComponent through a real zombie in physics steps and compares how far the zombie, its
 * body and its flags change. In Speed mode the distance comes from the base speed and multipliers;
 * in Ground mode it comes from a marker that the tests move by hand before stepping. Reasons for
 * standing still, slopes, ladder climbs and the run-off damage are layered on top of either way of
 * moving. Expected distances rest on 20 px/s and 60 steps a second, so a product of 3 gives 1 px a
 * step. Table-driven tests that build a zombie free it before the next row.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "move_fixture.h"
#include "support/log_capture.h"

namespace lk::game::test {
namespace {

using Factor = MoveComponent::E_MoveFactor;

// Written out by hand, so a new reason is covered by the test below only once it is added here.
constexpr Factor kAllFactors[] = {
    Factor::IsDisable, Factor::IsCharacter,        Factor::IsAttack,       Factor::IsBombDeath,
    Factor::IsJump,    Factor::IsTivvetEnterPlant, Factor::IsDancerAttack, Factor::IsSwimingChange,
    Factor::IsAnimGap, Factor::IsBlover,           Factor::IsDeath,
};

// Adds nothing to the fixture; it only gives these tests their own suite name.
class Movement : public MoveTest {};

// Speed mode: ori_speed × the owner's product × the movement's own multiplier, towards the facing,
// whatever the walking status and without any marker.
TEST_F(Movement, SpeedModeScalesBaseSpeedByProductAndFacing) {
    enum Op { Product, OnlyMove };
    struct Case {
        std::string name;
        // Applied in the written order, which matters: the own multiplier alone, before a product
        // has arrived, gives a different result from no update at all.
        std::vector<std::pair<Op, double>> ops;
        int direction;
        double dx_per_second;
    };
    // Direction 1 faces left, hence the negative distances. Half the product with an own
    // multiplier of 4 gives 20 × 0.5 × 4 = 40 px in a second, in either order of the two updates.
    // In the last row the missing product counts as 0, although a walker without updates moves at
    // the base speed.
    const Case cases[] = {
        {"no speed update yet: the base speed", {}, 1, -20.0},
        {"product 1", {{Product, 1.0}}, 1, -20.0},
        {"slowed to half", {{Product, 0.5}}, 1, -10.0},
        {"frozen", {{Product, 0.0}}, 1, 0.0},
        {"facing right: the same speed the other way", {{Product, 1.0}}, -1, 20.0},
        {"own multiplier on the product", {{Product, 0.5}, {OnlyMove, 4.0}}, 1, -40.0},
        {"a later product keeps the own multiplier", {{OnlyMove, 4.0}, {Product, 0.5}}, 1, -40.0},
        {"own multiplier 0 holds it", {{Product, 1.0}, {OnlyMove, 0.0}}, 1, 0.0},
        {"own multiplier before the first speed update: no product yet", {{OnlyMove, 1.0}}, 1, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lk::test::LogCapture log;
        Walker w = walker(Mode::Speed);
        w.zombie->update_direction_x_root(c.direction);
        for (auto [op, value] : c.ops) {
            if (op == Product)
                w.move->owner_update_speed(value);
            else
                w.move->update_only_move_speed(value);
        }
        const Vector2 start = w.zombie->position();
        // One second's worth of steps, so the distance moved can be compared directly with a speed
        // per second.
        steps(SceneTree::kPhysicsTicksPerSecond);
        EXPECT_NEAR(w.x() - start.x, c.dx_per_second, 1e-9);
        EXPECT_EQ(w.y(), start.y);
        EXPECT_EQ(w.move->walking_status(), Walking::end);  // never started, moved all the same
        EXPECT_EQ(log.error_count(), 0);
        w.zombie->free_now();
    }
}

// Every reason holds the zombie from the next step on; the descent after a ladder climb still ends
// where the body started; clearing the reason lets it go on.
TEST_F(Movement, AnyReasonStopsAtOnceButTheLadderDescentCompletes) {
    for (Factor factor : kAllFactors) {
        SCOPED_TRACE(int(factor));
        Walker w = walker(Mode::Speed);
        w.move->owner_update_speed(3.0);  // 1 px a step
        w.move->start_ladder();
        // At 1 px a step the lift takes 25 steps; the limit of 100 only keeps a climb that never
        // ends from hanging the test.
        for (int i = 0; i < 100 && w.move->ladder_state() == Ladder::Up; ++i)
            steps();
        ASSERT_EQ(w.move->ladder_state(), Ladder::Down);
        // The lift has reached 2.5 × 25 = 62.5 px by now. Checking it makes sure that there is a
        // real descent left to complete while the zombie is held.
        ASSERT_LT(w.body_y(), -60.0);

        w.move->update_move_factor(true, factor);
        EXPECT_FALSE(w.move->is_move());
        const double held_x = w.x();
        // One second is enough for the descent, since 62.5 px at 100 px/s take 0.625 s.
        steps(SceneTree::kPhysicsTicksPerSecond);
        EXPECT_EQ(w.x(), held_x);
        EXPECT_EQ(w.move->ladder_state(), Ladder::None);
        EXPECT_NEAR(w.body_y(), 0.0, 1e-9);

        w.move->update_move_factor(false, factor);
        EXPECT_TRUE(w.move->is_move());
        steps();
        // Exactly one step's distance: the time spent held is not made up for.
        EXPECT_NEAR(w.x(), held_x - 1.0, 1e-9);
        w.zombie->free_now();
    }
}

TEST_F(Movement, ReasonsHoldTogetherAndOnlyTheDancersOwnCanBeExcluded) {
    struct Case {
        std::string name;
        std::vector<std::pair<Factor, bool>> updates;
        bool is_move;
        // What get_exclude_dancer_move_res() must return: true as long as no reason other than
        // IsDancerAttack is set. With only the dancer's reason it differs from is_move().
        bool exclude_dancer;
    };
    // The last row shows that a reason is a flag and not a counter: set twice, it is gone after
    // one clear.
    const Case cases[] = {
        {"none", {}, true, true},
        {"only the dancer's", {{Factor::IsDancerAttack, true}}, false, true},
        {"the dancer's and an attack",
         {{Factor::IsDancerAttack, true}, {Factor::IsAttack, true}},
         false,
         false},
        {"an attack", {{Factor::IsAttack, true}}, false, false},
        {"one of two cleared",
         {{Factor::IsAttack, true}, {Factor::IsJump, true}, {Factor::IsAttack, false}},
         false,
         false},
        {"both cleared",
         {{Factor::IsAttack, true},
          {Factor::IsJump, true},
          {Factor::IsAttack, false},
          {Factor::IsJump, false}},
         true,
         true},
        {"set twice, cleared once",
         {{Factor::IsJump, true}, {Factor::IsJump, true}, {Factor::IsJump, false}},
         true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Needs neither a zombie nor the scene tree, because only the reasons are stored and read
        // back.
        MoveComponent move;
        for (auto [factor, value] : c.updates)
            move.update_move_factor(value, factor);
        EXPECT_EQ(move.is_move(), c.is_move);
        EXPECT_EQ(move.get_exclude_dancer_move_res(), c.exclude_dancer);
    }
}

// Disabling for any reason holds the walker through IsDisable; it walks again only once no disabling
// reason is left.
TEST_F(Movement, DisablingHoldsItUntilEveryDisablingReasonIsCleared) {
    using Reason = ComponentNormBase::E_IsEnableFactor;
    enum Op { Disable, Enable };
    struct Case {
        std::string name;
        bool enable_default;
        std::vector<std::pair<Op, Reason>> ops;
        bool moves;
    };
    // Disabling reasons are kept apart like the move reasons, so clearing Jump does not lift
    // GameMode. The state set by the scene counts as the reason Default and can be cleared by that
    // name.
    const Case cases[] = {
        {"enabled", true, {}, true},
        {"disabled", true, {{Disable, Reason::Death}}, false},
        {"disabled and enabled again", true, {{Disable, Reason::Jump}, {Enable, Reason::Jump}}, true},
        {"one of two reasons cleared",
         true,
         {{Disable, Reason::Jump}, {Disable, Reason::GameMode}, {Enable, Reason::Jump}},
         false},
        {"the scene starts it disabled", false, {}, false},
        {"the scene's reason cleared", false, {{Enable, Reason::Default}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Walker w = walker(Mode::Speed, {500.0, 300.0},
                          [&](MoveComponent& m) { m.is_enable_default = c.enable_default; });
        w.move->owner_update_speed(3.0);
        for (auto [op, reason] : c.ops)
            w.move->change_is_enabling(op == Enable, reason);
        // IsDisable has to mirror the component's enabled state, and this is checked before a step
        // is made, so the change must take effect at once.
        EXPECT_EQ(w.move->move_factor(Factor::IsDisable), !c.moves);
        const double x = w.x();
        steps();
        // Subtracted the other way round from the other tests, so that a step to the left counts
        // as positive.
        EXPECT_NEAR(x - w.x(), c.moves ? 1.0 : 0.0, 1e-9);
        w.zombie->free_now();
    }
}

// Ground mode follows the marker against its change once walking, and only re-reads it in the step
// after a start and while ended, so a marker that jumps back between two clips moves nobody.
TEST_F(Movement, GroundModeFollowsTheMarkerOnlyWhileWalking) {
    enum Kind { Step, Start, Finish, End, ClearNeverSet, Hold, Release, Rewind };
    struct Event {
        Kind kind;
        // Left at 0, a plain Step means that the zombie must stand still although the marker
        // moves.
        double dx = 0.0;  // Step: the zombie's expected change
    };
    struct Case {
        std::string name;
        int direction;
        std::vector<Event> events;
    };
    constexpr double kMarkerStep = 2.0;  // the marker's own change each step, in the body's frame
    // In the walking row the first step after Start only reads the marker and gives 0. In the next
    // one the marker has gone 2 px further and the zombie moves 2 px against it, to -2. A mirrored
    // zombie turns the sign round. Clearing a reason acts as a start even if that reason was never
    // set, and so costs a step when already walking.
    const Case cases[] = {
        {"not started yet: it stands", 1, {{Step}, {Step}}},
        {"walking", 1, {{Start}, {Step, 0.0}, {Step, -2.0}, {Step, -2.0}}},
        {"a mirrored zombie walks right", -1, {{Start}, {Step, 0.0}, {Step, 2.0}, {Step, 2.0}}},
        {"a finished clip stops it until a start",
         1,
         {{Start}, {Step}, {Step, -2.0}, {Finish}, {Step}, {Step}, {Start}, {Step}, {Step, -2.0}}},
        {"walking end stops it", 1, {{Start}, {Step}, {Step, -2.0}, {End}, {Step}, {Step}}},
        {"clearing a reason never set restarts it with a re-read",
         1,
         {{Start}, {Step}, {Step, -2.0}, {Finish}, {Step}, {ClearNeverSet}, {Step}, {Step, -2.0}}},
        {"a start while walking costs one step",
         1,
         {{Start}, {Step}, {Step, -2.0}, {ClearNeverSet}, {Step}, {Step, -2.0}}},
        {"held and released: a re-read first",
         1,
         {{Start}, {Step}, {Step, -2.0}, {Hold}, {Step}, {Step}, {Release}, {Step}, {Step, -2.0}}},
        {"the marker jumps back between two clips",
         1,
         {{Start}, {Step}, {Step, -2.0}, {Finish}, {Rewind}, {Step}, {Start}, {Step}, {Step, -2.0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Walker w = walker(Mode::Ground);
        w.zombie->update_direction_x_root(c.direction);
        int step_index = 0;
        for (const Event& e : c.events) {
            switch (e.kind) {
                case Step: {
                    SCOPED_TRACE("step " + std::to_string(step_index++));
                    // The marker goes on moving while the zombie is stopped or held. If it were
                    // not read again on the restart, the whole distance gathered meanwhile would
                    // be made good in one jump.
                    w.ground->set_position({w.ground->position().x + kMarkerStep, 0.0});
                    const double x = w.x();
                    steps();
                    EXPECT_NEAR(w.x() - x, e.dx, 1e-9);
                    break;
                }
                case Start:
                    w.move->_walking_start();
                    break;
                case Finish:
                    w.move->_on_animation_finished("walk");
                    break;
                case End:
                    w.move->_walking_end();
                    break;
                case ClearNeverSet:
                    w.move->update_move_factor(false, Factor::IsBlover);
                    break;
                case Hold:
                    w.move->update_move_factor(true, Factor::IsAttack);
                    break;
                case Release:
                    w.move->update_move_factor(false, Factor::IsAttack);
                    break;
                case Rewind:
                    // The following Step adds 2 first, so the marker stands at 0 when it is read,
                    // after having reached 4 earlier. The Start then reads it at 2, and only the
                    // change from 2 to 4 moves the zombie.
                    w.ground->set_position({-kMarkerStep, 0.0});
                    break;
            }
        }
        w.zombie->free_now();
    }
}

TEST_F(Movement, GroundModeWithoutAMarkerStandsAndSaysSoOnce) {
    lk::test::LogCapture log;
    // Starting in Speed mode yields a walker without a marker, which is then switched to Ground.
    Walker w = walker(Mode::Speed);  // built without a marker
    w.move->owner_update_speed(3.0);
    w.move->update_move_mode(Mode::Ground);
    w.move->_walking_start();
    const Vector2 at = w.zombie->position();
    // Ten steps with one error in the log prove that the missing marker is reported once and not
    // on each step.
    steps(10);
    EXPECT_EQ(w.zombie->position(), at);
    EXPECT_EQ(log.error_count(), 1);
    EXPECT_TRUE(log.contains("_ground")) << (log.empty() ? "" : log.lines().front());

    w.move->update_move_mode(Mode::Speed);  // Speed mode needs none
    steps();
    EXPECT_NEAR(w.x(), at.x - 1.0, 1e-9);
    EXPECT_EQ(log.error_count(), 1);
}

// The slope correction: dy = -step / direction.x × direction.y on the zombie's own y, with is_roofing
// following whether a slope is set, on each moving step.
TEST_F(Movement, SlopeMovesTheZombiesYAndMarksItRoofing) {
    struct Case {
        std::string name;
        Mode mode;
        int direction;
        Vector2 slope;
        double dy;
        bool roofing;
        int errors;
    };
    // For 10 px left on the slope (0.8, -0.6), dy is -10 / 0.8 × -0.6 = 7.5. Moving right reverses
    // the sign of the step and so of dy. A direction.x of 0 cannot be divided by: that slope is
    // refused with one error, and the zombie still walks its 10 px on a level line.
    const Case cases[] = {
        {"10 px left up the slope", Mode::Speed, 1, {0.8, -0.6}, 7.5, true, 0},
        {"10 px left down a slope", Mode::Speed, 1, {0.8, 0.6}, -7.5, true, 0},
        {"10 px right", Mode::Speed, -1, {0.8, -0.6}, -7.5, true, 0},
        {"walking 10 px by the marker", Mode::Ground, 1, {0.8, -0.6}, 7.5, true, 0},
        {"off the slope", Mode::Speed, 1, {0.0, 0.0}, 0.0, false, 0},
        {"a slope with no horizontal part: refused", Mode::Speed, 1, {0.0, 1.0}, 0.0, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lk::test::LogCapture log;
        Walker w = walker(c.mode);
        w.zombie->update_direction_x_root(c.direction);
        w.move->owner_update_speed(30.0);  // 600 px/s: 10 px a step
        w.move->_walking_start();
        // Only the Ground walker has a marker. Its first step must be spent before the slope is
        // set and y is noted, so that both modes are measured over a single moving step.
        if (w.ground) {
            steps();  // the start's re-read
            w.ground->set_position({10.0, 0.0});
        }
        w.zombie->update_move_dir_y_correct(c.slope);
        const double y = w.y();
        steps();
        // The walker starts at x 500, and the absolute value serves both facings.
        EXPECT_NEAR(std::abs(w.x() - 500.0), 10.0, 1e-9);
        EXPECT_NEAR(w.y() - y, c.dy, 1e-9);
        EXPECT_EQ(w.zombie->is_roofing, c.roofing);
        EXPECT_EQ(log.error_count(), c.errors);
        w.zombie->free_now();
    }
}

TEST_F(Movement, LeavingTheSlopeClearsRoofingOnTheNextMovingStep) {
    Walker w = walker(Mode::Speed);
    w.move->owner_update_speed(30.0);
    w.zombie->update_move_dir_y_correct({0.8, -0.6});
    steps();
    ASSERT_TRUE(w.zombie->is_roofing);

    // The empty vector means no slope. The hold comes before the next step, so the flag has had no
    // moving step in which to follow.
    w.zombie->update_move_dir_y_correct({});
    w.move->update_move_factor(true, Factor::IsAttack);
    steps();
    EXPECT_TRUE(w.zombie->is_roofing);  // held: no moving step yet

    w.move->update_move_factor(false, Factor::IsAttack);
    const double y = w.y();
    steps();
    EXPECT_FALSE(w.zombie->is_roofing);
    // The step after the release already uses the cleared slope, so y must not change at all.
    EXPECT_EQ(w.y(), y);
}

// A climb lifts the body 2.5 px for each pixel moved until 25 px are behind it (the last step not cut
// short), then lowers it at 100 px/s to exactly where it was; a second start during a climb changes
// nothing, and each new climb starts from nothing.
TEST_F(Movement, LadderLiftsTheBodyThenLowersItToItsFormerHeight) {
    // Names the moment of the second start. Only SecondClimb waits for the first climb to end, and
    // it is the one that must have an effect.
    enum When { Never, DuringLift, DuringDescent, SecondClimb };
    struct Case {
        std::string name;
        int direction;
        double speed_product;  // × 20 px/s
        When restart;
    };
    const Case cases[] = {
        {"a climb", 1, 1.0, Never},
        {"a climb facing right", -1, 1.0, Never},
        {"steps that pass 25 px", 1, 2.25, Never},  // 0.75 px a step: the 34th ends at 25.5
        {"a start during the lift is ignored", 1, 1.0, DuringLift},
        {"a start during the descent is ignored", 1, 1.0, DuringDescent},
        {"a second climb after the first", 1, 1.0, SecondClimb},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Walker w = walker(Mode::Speed);
        w.zombie->update_direction_x_root(c.direction);
        w.move->owner_update_speed(c.speed_product);
        // Pixels per step. With a product of 1 this is a third of a pixel, so the lift takes about
        // 75 steps.
        const double step = 20.0 * c.speed_product * kStep;
        const int climbs = c.restart == SecondClimb ? 2 : 1;
        for (int climb = 0; climb < climbs; ++climb) {
            SCOPED_TRACE("climb " + std::to_string(climb));
            w.zombie->start_climbing_ladder();
            ASSERT_EQ(w.move->ladder_state(), Ladder::Up);
            double moved = 0.0;
            int up_steps = 0;
            // The limit of 200 leaves ample room for the slowest row and ends the loop if the
            // state never changes.
            while (w.move->ladder_state() == Ladder::Up && up_steps < 200) {
                const double before = w.body_y();
                steps();
                ++up_steps;
                moved += step;
                EXPECT_NEAR(w.body_y() - before, -2.5 * step, 1e-9);
                // If this start were obeyed, the 25 px would be counted afresh from step 20, and
                // the check on the last step below would fail.
                if (c.restart == DuringLift && up_steps == 20)
                    w.move->start_ladder();
            }
            ASSERT_EQ(w.move->ladder_state(), Ladder::Down);
            // Together the two checks say that the lift ended on the first step to reach 25 px.
            // The tolerance is for rounding, since adding a third many times may end a hair short
            // of 25.
            EXPECT_GE(moved, 25.0 - 1e-9);
            EXPECT_LT(moved - step, 25.0);
            const double lift = -w.body_y();
            // Measured against the distance really moved: 25.5 px give a lift of 63.75 and not
            // 62.5, so the descent has to start from the actual height.
            EXPECT_NEAR(lift, 2.5 * moved, 1e-9);

            // An obeyed start would set the state back to Up, the loop below would end at once and
            // the check for None would fail.
            if (c.restart == DuringDescent)
                w.move->start_ladder();
            for (int i = 0; i < 200 && w.move->ladder_state() == Ladder::Down; ++i) {
                const double before = w.body_y();
                steps();
                EXPECT_LE(w.body_y(), 1e-9);  // never below where it was
                // The step that ends the descent is usually shorter: 62.5 px at 1.67 px a step
                // leave half a step for the end. Its length is therefore not compared; only the
                // final height is.
                if (w.move->ladder_state() == Ladder::Down) {
                    EXPECT_NEAR(w.body_y() - before, 100.0 * kStep, 1e-9);
                }
            }
            EXPECT_EQ(w.move->ladder_state(), Ladder::None);
            EXPECT_NEAR(w.body_y(), 0.0, 1e-9);
            // Shows that the descent does not carry on after the state is back to None.
            steps(10);
            EXPECT_NEAR(w.body_y(), 0.0, 1e-9);  // and stays there
        }
        w.zombie->free_now();
    }
}

// The run-off blow comes once the component is past x 920 while the zombie runs away, however long it
// stays there afterwards.
TEST_F(Movement, RunningOffPast920CostsTheBlowOnce) {
    struct Case {
        std::string name;
        bool run_end;
        double x;
        double speed_product;  // facing right, × 20 px/s
        int blows;
    };
    // The limit itself is excluded: at 920 there is no blow. The walking row covers 60 px/s from
    // 915, so it crosses within the first few steps and spends the rest of the two seconds beyond
    // the limit.
    const Case cases[] = {
        {"standing past 920", true, 920.5, 0.0, 1},
        {"at 920 exactly", true, 920.0, 0.0, 0},
        {"walking right across 920", true, 915.0, 3.0, 1},
        {"past 920 but not running off", false, 1000.0, 0.0, 0},
        {"short of 920", true, 900.0, 0.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Walker w = walker(Mode::Speed, {c.x, 300.0});
        w.zombie->is_run_end = c.run_end;
        w.zombie->update_direction_x_root(-1);
        w.move->owner_update_speed(c.speed_product);
        int losses = 0;
        // The handler refers to a local counter, so the zombie has to be freed before that counter
        // goes out of scope at the end of the row.
        w.zombie->hp_component()->signal_hp_loss.connect([&losses](int, bool) { ++losses; });
        steps(2 * SceneTree::kPhysicsTicksPerSecond);
        EXPECT_EQ(losses, c.blows);
        // Compares the amount as well as the count, so one blow takes exactly kRunOffDamage from
        // the total.
        EXPECT_EQ(w.zombie->hp_component()->get_all_hp(), kHp - c.blows * MoveComponent::kRunOffDamage);
        w.zombie->free_now();
    }
}

}  // namespace
}  // namespace lk::game::test
