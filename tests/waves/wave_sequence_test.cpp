/*
 * Checks the order of wave types and plays a 30-wave level through, frame by frame, to see what
 * the progress display is told on the way. The play-through kills the zombies with an event in
 * each wave so that the next one follows soon, and gathers types and display calls to compare once
 * the last wave has begun. Waves count from 0, so a level with max_wave 30 ends at wave 29.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "waves/wave_battle_fixture.h"

namespace lk::game::test {
namespace {

using W = E_WaveType;

TEST(WaveSequence, WaveTypesFollowTheTensAndTheRoundsLastWave) {
    struct Row {
        int last_wave;
        std::map<int, W> types;  // waves not named are Norm
    };
    const Row rows[] = {
        {9, {{8, W::FlagFront}, {9, W::Final}}},
        {29,
         {{8, W::FlagFront},
          {9, W::Flag},
          {18, W::FlagFront},
          {19, W::Flag},
          {28, W::FlagFront},
          {29, W::Final}}},
        {59,
         {{38, W::FlagFront},
          {39, W::Flag},
          {48, W::FlagFront},
          {49, W::Flag},
          {58, W::FlagFront},
          {59, W::Final}}},
    };
    for (const Row& r : rows) {
        // Looks at the last 30 waves at most, since a row names special waves in that stretch
        // alone: the row ending at 59 starts at 30, and the one ending at 9 is clamped from -20 to
        // 0.
        for (int wave = r.last_wave - 29 < 0 ? 0 : r.last_wave - 29; wave <= r.last_wave; ++wave) {
            auto named = r.types.find(wave);
            EXPECT_EQ(ZombieWaveManager::wave_type(wave, r.last_wave),
                      named == r.types.end() ? W::Norm : named->second)
                << "wave " << wave << " of a round ending at " << r.last_wave;
        }
    }
}

class WaveSequenceTest : public WaveBattleTest {};

TEST_F(WaveSequenceTest, A30WaveLevelRaisesItsFlagsAtItsFlagWavesAndCreepsBetween) {
    lk::test::LogCapture log;
    play(R"({"look_show_zombie": false, "max_wave": 30, "start_time": 0, "zombie_refresh_types": [1]})");
    EXPECT_EQ(display.flag_waves, std::vector<int>{30});
    std::vector<W> types;
    int seen = -1;
    for (int step = 0; step < 60 * 400 && seen < 29; ++step) {
        driver.advance(1.0 / 60.0);
        // Handles a wave once, and not before it has finished starting, so that its type, timer
        // and progress are settled when read.
        if (waves().curr_wave() == seen || waves().is_wave_starting())
            continue;
        seen = waves().curr_wave();
        types.push_back(waves().curr_wave_type());
        const double share = 100.0 / 29.0;
        const Timer& timer = waves().zombie_wave_refresh_manager().wave_norm_refresh_timer();
        if (waves().curr_wave_type() == W::FlagFront) {
            EXPECT_NEAR(waves().progress_bar_segment_mini_every_sec(), share / timer.wait_time(), 1e-9);
        }
        if (waves().curr_wave_type() == W::Flag) {
            // One wave's share of the bar is 100 / 29, about 3.45. A Flag wave creeps through it
            // over its timer plus 6 s, so more slowly than the timer alone would give.
            EXPECT_NEAR(waves().progress_bar_segment_mini_every_sec(), share / (timer.wait_time() + 6.0),
                        1e-9);
        }
        if (seen == 12) {
            ASSERT_FALSE(display.progress.empty());
            EXPECT_NEAR(display.progress.back().value, 12 * 100.0 / 29.0, 1e-9);
        }
        // Beat the wave down so that the next one comes 6 s later.
        EventBus::singleton()->push_event(events::kTestDeathAllZombie);
    }
    ASSERT_EQ(types.size(), 30u);
    for (int w = 0; w < 30; ++w)
        EXPECT_EQ(types[size_t(w)], ZombieWaveManager::wave_type(w, 29)) << "wave " << w;
    // Progress entries with flag -1 raise no flag. The others come at waves 9, 19 and 29, at about
    // 31.03, 65.52 and 100 percent, with flags numbered from 0.
    std::vector<std::pair<double, int>> flags;
    for (const RecordingDisplay::Progress& p : display.progress) {
        if (p.flag != -1)
            flags.emplace_back(p.value, p.flag);
    }
    ASSERT_EQ(flags.size(), 3u);
    EXPECT_NEAR(flags[0].first, 9 * 100.0 / 29.0, 1e-9);
    EXPECT_EQ(flags[0].second, 0);
    EXPECT_NEAR(flags[1].first, 19 * 100.0 / 29.0, 1e-9);
    EXPECT_EQ(flags[1].second, 1);
    EXPECT_NEAR(flags[2].first, 100.0, 1e-9);
    EXPECT_EQ(flags[2].second, 2);
    EXPECT_EQ(display.approaches, (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(display.visible_now);
    EXPECT_FALSE(display.creep.empty());
    EXPECT_TRUE(log.contains("wave 29 Final:"));
    // Two minutes is far longer than the gap between earlier waves, so a wave that wrongly
    // followed would show up here.
    run_for(120.0);
    EXPECT_EQ(waves().curr_wave(), 29) << "no wave follows the final wave";
    EXPECT_TRUE(zombies->is_end_wave());
}

TEST_F(WaveSequenceTest, EachWaveIsLoggedWithItsKindsAndCounts) {
    lk::test::LogCapture log;
    play(R"({"look_show_zombie": false, "max_wave": 10, "start_time": 0, "zombie_refresh_types": [1]})");
    run_for(8.0);
    ASSERT_EQ(waves().curr_wave(), 0);
    EXPECT_TRUE(log.contains("wave 0 Norm: ZombieNorm x1"));
    EXPECT_EQ(zombies->curr_zombie_num(), 1);
}

}  // namespace
}  // namespace lk::game::test
