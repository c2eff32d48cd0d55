/*
 * Checks how a lane is picked for a new zombie: lane kinds decide which lanes are open, a memory
 * of earlier choices weights them, and a random draw lands on one. Choices enter the memory
 * through on_zombie_spawned or through select_spawn_row itself, so the order of calls matters
 * within a test. init_zombie_choose_row_system comes first, since it tells the chooser which lanes
 * the lawn has.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game/manager/zm_zombie_choose_row_system.h"
#include "support/log_capture.h"
#include "support/scripted_random.h"

namespace lk::game::test {
namespace {

using R = ZombieRowType;

const std::vector<R> kFrontLawn(5, R::Land);
const std::vector<R> kBackYard = {R::Land, R::Land, R::Pool, R::Pool, R::Land, R::Land};

struct WeightCase {
    const char* what;
    std::vector<int> picks;  // lanes chosen before, in order
    std::vector<double> weights;
};

TEST(LaneChoice, WeightsFollowHowLongAgoEachLaneWasChosen) {
    // A lane left alone for longer weighs more. After 0, 1, 3 the just chosen lane 3 is at 0.002,
    // lane 0, two choices back, at 0.02, and lanes 2 and 4, not chosen at all, at 0.08.
    const WeightCase cases[] = {
        {"nothing chosen yet", {}, {0.002, 0.002, 0.002, 0.002, 0.002}},
        {"lane 0 once", {0}, {0.002, 0.002, 0.002, 0.002, 0.002}},
        {"lanes 0 and 1", {0, 1}, {0.002, 0.002, 0.01, 0.01, 0.01}},
        {"lanes 0, 1, 3", {0, 1, 3}, {0.02, 0.002, 0.08, 0.002, 0.08}},
    };
    for (const WeightCase& c : cases) {
        ZombieChooseRowSystem lanes;
        lanes.init_zombie_choose_row_system(kFrontLawn);
        for (int pick : c.picks)
            lanes.on_zombie_spawned(pick);
        const ZombieChooseRowSystem::Weights weights = lanes.calculate_smooth_weights(R::Land);
        for (size_t i = 0; i < 5; ++i)
            EXPECT_NEAR(weights[i], c.weights[i], 1e-12) << c.what << ", lane " << i;
        EXPECT_EQ(weights[5], 0.0) << c.what << ": a five-lane lawn has no lane 5";
    }
}

TEST(LaneChoice, MemoryCountsChoicesSinceTheLastAndSecondLast) {
    ZombieChooseRowSystem lanes;
    lanes.init_zombie_choose_row_system(kFrontLawn);
    // Every choice ages all counters by one, then the chosen lane's count moves to second-last and
    // restarts at 0. Lane 0 is chosen, ages to 2 by the third choice, and ends with 0 and 2. Slot
    // 5 ages too, although this lawn has no such lane.
    for (int pick : {0, 1, 0})
        lanes.on_zombie_spawned(pick);
    EXPECT_EQ(lanes.last_picked(), (std::array<int, 6>{0, 1, 3, 3, 3, 3}));
    EXPECT_EQ(lanes.second_last_picked(), (std::array<int, 6>{2, 3, 3, 3, 3, 3}));
}

TEST(LaneChoice, TheFirstChoiceIsUniformAndADrawPicksTheLaneItReaches) {
    ScriptedRandom random;
    ZombieChooseRowSystem lanes(random);
    lanes.init_zombie_choose_row_system(kFrontLawn);
    // Each draw is a fraction of the weight sum. For the third, the sum is 0.034 and half of it
    // 0.017; the running totals are 0.002, 0.004, 0.014, 0.024, so lane 3 is the first to reach
    // it.
    random.script({0.0, 0.39, 0.5, 0.999});
    EXPECT_EQ(lanes.select_spawn_row(R::Land), 0);
    EXPECT_EQ(lanes.select_spawn_row(R::Land), 1);  // still uniform: 0.39 of the sum ends in lane 1
    EXPECT_EQ(lanes.select_spawn_row(R::Land), 3);  // weights 0.002, 0.002, 0.01, 0.01, 0.01
    EXPECT_EQ(lanes.select_spawn_row(R::Land), 4);  // weights 0.02, 0.002, 0.08, 0.002, 0.08
}

struct KindCase {
    R kind;
    std::set<int> lanes;
};

TEST(LaneChoice, BackYardKeepsLandKindsOffTheWaterAndWaterKindsOnIt) {
    const KindCase cases[] = {{R::Land, {0, 1, 4, 5}}, {R::Pool, {2, 3}}, {R::Both, {0, 1, 2, 3, 4, 5}}};
    for (const KindCase& c : cases) {
        RandomSource random(5);
        ZombieChooseRowSystem lanes(random);
        lanes.init_zombie_choose_row_system(kBackYard);
        std::set<int> seen;
        for (int i = 0; i < 300; ++i)
            seen.insert(lanes.select_spawn_row(c.kind));
        EXPECT_EQ(seen, c.lanes) << "kind " << int(c.kind);
    }
}

TEST(LaneChoice, SpecialWeightsRestrictTheChoiceAndShareTheMemory) {
    RandomSource random(3);
    ZombieChooseRowSystem lanes(random);
    lanes.init_zombie_choose_row_system(kFrontLawn);
    // The zeros rule out lanes 0 to 3, so lane 4 must win even though its own memory weight is
    // lowest right after each choice.
    const std::vector<double> ice_on_lane_4 = {0, 0, 0, 0, 1};
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(lanes.select_spawn_row(R::Land, ice_on_lane_4), 4);
    EXPECT_EQ(lanes.last_picked()[4], 0);
    EXPECT_EQ(lanes.last_picked()[0], 20);
}

struct FallbackCase {
    const char* what;
    std::vector<R> lawn;
    R kind;
    int lane;
};

TEST(LaneChoice, ALaneKindNoLaneSuitsGetsTheLawnsLastLaneWithAWarning) {
    // The fallback is the lawn's size minus one, not a fixed lane: 4, 5 or 1 for five, six or two
    // lanes.
    const FallbackCase cases[] = {
        {"water kind on a five-lane dry lawn", kFrontLawn, R::Pool, 4},
        {"water kind on a six-lane dry lawn", std::vector<R>(6, R::Land), R::Pool, 5},
        {"land kind on an all-water lawn", std::vector<R>(5, R::Pool), R::Land, 4},
        {"two-lane stairs", std::vector<R>(2, R::Land), R::Pool, 1},
    };
    for (const FallbackCase& c : cases) {
        ZombieChooseRowSystem lanes;
        lanes.init_zombie_choose_row_system(c.lawn);
        lk::test::LogCapture log;
        EXPECT_EQ(lanes.select_spawn_row(c.kind), c.lane) << c.what;
        EXPECT_TRUE(log.has(LogLevel::Warning, "整体平滑权重小于等于0")) << c.what;
        // The fallback is not recorded as a choice, so the counters are still the zeros that init
        // left.
        EXPECT_EQ(lanes.last_picked(), (std::array<int, 6>{})) << c.what << ": the memory is untouched";
    }
}

}  // namespace
}  // namespace lk::game::test
