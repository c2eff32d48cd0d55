/*
 * Checks when a wave calls for the next one, driving ZombieWaveRefreshManager on its own with
 * scripted draws and a stepped clock. The tests start a wave, report lost health through
 * judge_half_refresh and the number of living zombies through judge_total_refresh, then compare
 * the recorded refresh times, in seconds since the wave began. start_wave has to run before
 * run_to, because it sets the zero point for those times.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/manager/zm_zombie_wave_refresh_manager.h"
#include "support/log_capture.h"
#include "support/scripted_random.h"
#include "support/tree_fixture.h"

namespace lk::game::test {
namespace {

using W = E_WaveType;

// A refresh manager in a tree, with its threshold and timer draws scripted; records when it refreshes.
class RefreshTest : public lk::test::TreeTest {
  public:
    void SetUp() override {
        refresh = root()->make_child<ZombieWaveRefreshManager>(random);
        refresh->signal_refresh.connect([this] { refreshes.push_back(now()); });
        refresh->signal_norm_time.connect([this](double t) { norm_times.push_back(t); });
        // Five living zombies keep the rule for an empty field out of play until a test reports
        // another count.
        refresh->judge_total_refresh(5);
    }
    // A wave with the threshold share and the timer at these fractions of their ranges.
    void start_wave(int total, W type, int wave, double threshold_fraction, double time_fraction) {
        // The scripted values must match the manager's draws in number and order, threshold first
        // and timer second. A FlagFront wave scripts just the timer, so its threshold_fraction is
        // ignored, and a Final wave scripts nothing.
        if (type == W::Norm || type == W::Flag)
            random.script({threshold_fraction});
        if (type != W::Final)
            random.script({time_fraction});
        lk::test::LogCapture quiet;
        refresh->update_wave_health_data(total, type, wave);
        start_ = driver.real_now();
    }
    double now() const { return driver.real_now() - start_; }
    // Takes a time since the wave began, not a duration: run_to(5.9) called at 3.0 s advances 2.9
    // s.
    void run_to(double seconds) { driver.advance(seconds - now()); }

    ScriptedRandom random;
    ZombieWaveRefreshManager* refresh = nullptr;
    std::vector<double> refreshes;
    std::vector<double> norm_times;

  private:
    double start_ = 0.0;
};

// t = 0.6 of 1000: the threshold (0.5..0.67) at fraction (0.6 - 0.5) / 0.17.
constexpr double kT06 = (0.6 - 0.5) / 0.17;

TEST_F(RefreshTest, ABeatenWaveRefreshesOnceTheMinimumIsOverAtItsThreshold) {
    start_wave(1000, W::Norm, 0, kT06, 0.0);
    EXPECT_EQ(refresh->refresh_health(), 600);
    EXPECT_EQ(norm_times, std::vector<double>{25.0});
    run_to(3.0);
    refresh->judge_half_refresh(399, 0);
    refresh->judge_half_refresh(1, 0);  // 600 left: beaten, but before 6.0 s
    run_to(5.9);
    EXPECT_TRUE(refreshes.empty());
    run_to(6.2);
    ASSERT_EQ(refreshes.size(), 1u);
    EXPECT_NEAR(refreshes[0], 6.0, 0.05);
}

TEST_F(RefreshTest, AfterTheMinimumTheThresholdRefreshesAtOnceAndNotBefore) {
    start_wave(1000, W::Flag, 9, kT06, 0.5);
    run_to(10.0);
    refresh->judge_half_refresh(399, 9);
    driver.advance(1.0 / 60.0);
    EXPECT_TRUE(refreshes.empty()) << "601 left";
    refresh->judge_half_refresh(1, 9);
    driver.advance(1.0 / 60.0);
    ASSERT_EQ(refreshes.size(), 1u);
    EXPECT_NEAR(refreshes[0], 10.0, 0.05);
}

TEST_F(RefreshTest, ManyTriggersGiveOneRefreshAndLossesOfOtherWavesCountForNothing) {
    start_wave(1000, W::Norm, 4, kT06, 0.0);
    refresh->judge_half_refresh(900, 3);
    refresh->judge_half_refresh(900, -1);
    EXPECT_EQ(refresh->wave_current_health(), 1000);
    // The second hit takes 1000 down to 400, already under the threshold of 600, and the five hits
    // add up to 1500, more than the wave had. Running on to 40 s also passes the 25 s timer, which
    // must not add a second refresh.
    for (int i = 0; i < 5; ++i)
        refresh->judge_half_refresh(300, 4);
    run_to(40.0);
    EXPECT_EQ(refreshes.size(), 1u);
}

TEST_F(RefreshTest, TheWavesTimerRefreshesWhenNothingElseDoes) {
    start_wave(1000, W::Norm, 2, kT06, 0.5);  // 28 s
    run_to(27.9);
    EXPECT_TRUE(refreshes.empty());
    run_to(28.2);
    ASSERT_EQ(refreshes.size(), 1u);
    EXPECT_NEAR(refreshes[0], 28.0, 0.05);
}

TEST_F(RefreshTest, AWaveBeforeAFlagRefreshesEarlyOnlyWhenNoZombieIsLeft) {
    start_wave(1000, W::FlagFront, 8, 0.0, 0.0);  // 40 s
    EXPECT_EQ(norm_times, std::vector<double>{40.0});
    // The whole 1000 is lost and 10 s is past the 6 s minimum, yet one living zombie still holds
    // the refresh back.
    refresh->judge_half_refresh(1000, 8);
    refresh->judge_total_refresh(1);
    run_to(10.0);
    EXPECT_TRUE(refreshes.empty());
    refresh->judge_total_refresh(0);
    driver.advance(1.0 / 60.0);
    ASSERT_EQ(refreshes.size(), 1u);
    EXPECT_NEAR(refreshes[0], 10.0, 0.05);
}

TEST_F(RefreshTest, TheFinalWaveNeverRefreshes) {
    start_wave(1000, W::Final, 9, 0.0, 0.0);
    EXPECT_TRUE(norm_times.empty());
    refresh->judge_half_refresh(1000, 9);
    refresh->judge_total_refresh(0);
    run_to(120.0);
    EXPECT_TRUE(refreshes.empty());
    EXPECT_TRUE(refresh->wave_norm_refresh_timer().is_stopped());
    EXPECT_TRUE(refresh->wave_min_time_timer().is_stopped());
}

TEST_F(RefreshTest, AWaveKilledAtOnceRefreshesAtSixSeconds) {
    start_wave(500, W::Norm, 1, 0.0, 0.0);
    refresh->judge_total_refresh(0);
    // Fraction 0.0 puts the threshold at half of 500, so the 499 left is well above 250.
    refresh->judge_half_refresh(1, 1);  // not at the threshold, but no zombie is left
    run_to(7.0);
    ASSERT_EQ(refreshes.size(), 1u);
    EXPECT_NEAR(refreshes[0], 6.0, 0.05);
}

}  // namespace
}  // namespace lk::game::test
