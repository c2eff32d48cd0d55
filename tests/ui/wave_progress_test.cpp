// The wave progress bar as the wave managers drive it through the battle's display, its flags, its
// creep and its chase; and the announcements' timeline on the game clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/battle_seams/wave_progress_display.h"
#include "game/core/tree_pause_manager.h"
#include "ui/battle_ui_fixture.h"

namespace lk::game::test {

namespace {

// The two helpers sit at opposite ends of the path under test: wave_comes feeds a wave in through
// the battle's display interface, and raised reads the outcome back from the bar's own flags.
class WaveProgressTest : public BattleUiTest {
  protected:
    // What the ordinary wave manager does at wave `wave` (from 0) of a round of `waves` waves.
    static void wave_comes(WaveProgressDisplay& display, int wave, int waves) {
        // The flag index is sent only on waves ending in 9 and is -1 otherwise: wave 9 sends 0,
        // wave 19 sends 1, and wave 12 sends -1, which leaves the flags as they were.
        display.set_progress(wave_progress_at(wave, waves), wave % 10 == 9 ? wave / 10 : -1);
    }
    // Returns a copy in flag order, so index 0 is the flag of the earliest flag wave and a whole
    // state can be compared in one expectation.
    static std::vector<bool> raised(const FlagProgressBar& bar) {
        std::vector<bool> flags;
        for (const FlagProgressBarFlag* flag : bar.flag_arr())
            flags.push_back(flag->raised());
        return flags;
    }
};

TEST_F(WaveProgressTest, TheBattleInstallsItsBarAsTheWaveDisplay) {
    MainGameManager& main_game = open();
    // Compares addresses, not contents: the wave managers reach the bar through this pointer, so
    // it has to be the very object the battle UI owns.
    EXPECT_EQ(main_game.wave_progress_display(), &ui().wave_display());
    EXPECT_EQ(ui().flag_progress_bar().level_name().text(), "冒险模式 1-3");
}

TEST_F(WaveProgressTest, ThirtyWavesRaiseTheirFlagsAtTheNinthOfEachTen) {
    open();
    WaveProgressDisplay& display = *battle().wave_progress_display();
    const FlagProgressBar& bar = ui().flag_progress_bar();
    display.init_flag_from_wave(30);
    struct Case {
        int wave;
        double value;
        std::vector<bool> flags;
    };
    // Progress is wave / (waves - 1) on a scale of 100, so wave 9 of 30 stands at 900 / 29, about
    // 31.03, and the last wave, 29, at exactly 100. The row for wave 12 shows that the flag raised
    // at wave 9 stays up while later waves send -1.
    const Case cases[] = {
        {1, 100.0 / 29.0, {false, false, false}},  {9, 900.0 / 29.0, {true, false, false}},
        {12, 1200.0 / 29.0, {true, false, false}}, {19, 1900.0 / 29.0, {true, true, false}},
        {29, 100.0, {true, true, true}},
    };
    // The counter lives outside the case loop, so each wave is sent once and in order, and the
    // flags accumulate from row to row. The rows must therefore stay sorted by wave.
    int wave = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("wave " + std::to_string(c.wave));
        for (; wave <= c.wave; ++wave)
            wave_comes(display, wave, 30);
        EXPECT_NEAR(bar.real_value(), c.value, 1e-9);
        EXPECT_EQ(raised(bar), c.flags);
    }
    // Starting the next round has to undo everything the thirty waves built up: the flags go down,
    // the value returns to 0 and the head goes back to its starting place.
    display.start_next_game_flag_progress_bar_update();
    EXPECT_EQ(raised(bar), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(bar.real_value(), 0.0);
    EXPECT_EQ(bar.curr_minizombie(), FlagProgressBar::start_minizombie);
}

TEST_F(WaveProgressTest, FlagsAreSpreadOverTheBarOnePerTenWaves) {
    open();
    FlagProgressBar& bar = ui().flag_progress_bar();
    // A million waves: the bar's ten flags each stand for 10000 flag waves, where the first of them would.
    std::vector<double> many_flags;
    // Flag k is placed at the first flag wave it stands for, whose index is 10 * (k * 10000 + 1) -
    // 1. For k = 0 that is wave 9 and for k = 1 wave 100009. The last, k = 9, is wave 900009,
    // which puts it near x = 16.6 rather than at the end of the bar.
    for (int k = 0; k < FlagProgressBar::kMaxShownFlags; ++k)
        many_flags.push_back(148.0 - 146.0 * (10.0 * (k * 10000 + 1) - 1.0) / (1000000.0 - 1.0));
    struct Case {
        int waves;
        std::vector<double> x;
        bool reported;
    };
    // The bar fills from x = 148 down to x = 2, so later flags have smaller x: with 30 waves the
    // first stands at 148 - 146 * 9 / 29, about 102.7, and the last at 2. A count that is not a
    // multiple of ten is reported and laid out as the tens below it: 25 gives the flags of 20, and
    // 5 gives none.
    const Case cases[] = {
        {10, {2.0}, false},
        {20, {148.0 - 146.0 * 9.0 / 19.0, 2.0}, false},
        {30, {148.0 - 146.0 * 9.0 / 29.0, 148.0 - 146.0 * 19.0 / 29.0, 2.0}, false},
        {25, {148.0 - 146.0 * 9.0 / 19.0, 2.0}, true},
        {5, {}, true},
        {1000000, many_flags, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.waves) + " waves");
        // A fresh capture for each case keeps the message logged for 25 waves from counting
        // against a later case. The bar itself is reused, so every init must also replace the
        // flags of the case before.
        lk::test::LogCapture log;
        bar.init_flag_from_wave(c.waves);
        // Has to stop the test on a mismatch, because the loop below indexes flag_arr by the
        // expected count.
        ASSERT_EQ(bar.flag_arr().size(), c.x.size());
        for (size_t i = 0; i < c.x.size(); ++i)
            EXPECT_NEAR(bar.flag_arr()[i]->position().x, c.x[i], 1e-9);
        EXPECT_EQ(log.contains(std::string(FlagProgressBar::kNotTensMessage)), c.reported);
    }
}

// A round of a million waves shows the bar's ten flags; each is raised with the first flag wave it
// stands for, the last with the final wave.
TEST_F(WaveProgressTest, AMillionWavesRaiseTheTenFlagsTheBarShows) {
    open();
    WaveProgressDisplay& display = *battle().wave_progress_display();
    const FlagProgressBar& bar = ui().flag_progress_bar();
    constexpr int kWaves = 1000000;
    display.init_flag_from_wave(kWaves);
    ASSERT_EQ(bar.flag_arr().size(), size_t(FlagProgressBar::kMaxShownFlags));
    struct Case {
        int wave;
        int raised;  // flags raised so far
    };
    // Each shown flag covers 10000 flag indices, so wave 99999 sends 9999 and still means flag 0,
    // while wave 100009 sends 10000 and raises flag 1. Wave 500009 raises flag 5 alone. The flags
    // skipped between stay down, which is why the count goes to 3 and not 6.
    const Case cases[] = {{9, 1}, {99999, 1}, {100009, 2}, {500009, 3}, {kWaves - 1, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE("wave " + std::to_string(c.wave));
        wave_comes(display, c.wave, kWaves);
        const std::vector<bool> flags = raised(bar);
        EXPECT_EQ(std::count(flags.begin(), flags.end(), true), c.raised);
    }
    EXPECT_TRUE(raised(bar).back()) << "the final wave's flag";
    EXPECT_EQ(bar.real_value(), 100.0);
}

TEST_F(WaveProgressTest, ARoundOfOneWaveGoesToTheEndWithoutDividingByZero) {
    open();
    WaveProgressDisplay& display = *battle().wave_progress_display();
    display.init_flag_from_wave(10);
    // With one wave, waves - 1 is zero, so the quotient used for longer rounds does not exist; the
    // only wave counts as the end of the round, and so does a round of no waves.
    wave_comes(display, 0, 1);
    EXPECT_EQ(ui().flag_progress_bar().real_value(), 100.0);
    EXPECT_EQ(wave_progress_at(0, 0), 100.0);
    lk::test::LogCapture log;
    // A value that is not a number is refused with one logged error, and the bar keeps the 100 it
    // had. Clamping alone would not catch it, since comparisons with NaN are false.
    display.set_progress(std::nan(""));
    EXPECT_EQ(ui().flag_progress_bar().real_value(), 100.0);
    EXPECT_EQ(log.error_count(), 1);
}

TEST_F(WaveProgressTest, TheHeadGlidesAtTenUnitsASecondAndTakesSmallStepsAtOnce) {
    open();
    WaveProgressDisplay& display = *battle().wave_progress_display();
    const FlagProgressBar& bar = ui().flag_progress_bar();
    display.set_bar_visible(true);
    // A target past the end is clamped to 100. Only real_value jumps there; chase_value, which
    // places the head and fills the drawn bar, has to travel the distance.
    display.set_progress(250.0);
    EXPECT_EQ(bar.real_value(), 100.0);
    run_for(5.0);
    EXPECT_NEAR(bar.chase_value(), 50.0, 0.2);
    // The head's position follows from the chased value, not the target: 142 at 0 and 142 - 146 =
    // -4 at 100, the figure checked once the chase ends.
    EXPECT_NEAR(bar.curr_minizombie(), 142.0 - 1.46 * bar.chase_value(), 1e-9);
    EXPECT_NEAR(bar.bar().value(), bar.chase_value(), 1e-9);
    // The chase runs on pausable time, so a second spent in a pause must not move the head at all,
    // hence the exact comparison.
    TreePauseManager::singleton()->start_tree_pause(TreePauseManager::E_PauseFactor::Menu);
    const double paused_at = bar.chase_value();
    run_for(1.0);
    EXPECT_EQ(bar.chase_value(), paused_at);
    TreePauseManager::singleton()->end_tree_pause_clear_all_pause_factors();
    // Together with the 5 seconds before the pause this makes 10.1, just over the 10 seconds that
    // 100 units take, so the chase ends exactly on the target without overshooting.
    run_for(5.1);
    EXPECT_EQ(bar.chase_value(), 100.0);
    EXPECT_EQ(bar.curr_minizombie(), -4.0);

    // The gap of 0.05 is smaller than the 10 / 60, about 0.17, covered in one frame, so the head
    // lands on the target at once. It also shows that the chase can run backwards.
    display.set_progress(99.95);
    run_for(1.0 / 60.0);
    EXPECT_EQ(bar.chase_value(), 99.95);
}

TEST_F(WaveProgressTest, TheCreepIsFollowedUntilItIsReached) {
    open();
    WaveProgressDisplay& display = *battle().wave_progress_display();
    const FlagProgressBar& bar = ui().flag_progress_bar();
    display.set_progress(10.0);
    // Four seconds of creep at 5 a second lift the target from 10 to 30. The head moves at 10 a
    // second, twice as fast, so it makes up the initial gap of 10 and then stays with the creep.
    for (int second = 0; second < 4; ++second) {
        display.set_progress_add_every_sec(5.0);
        run_for(1.0);
    }
    EXPECT_NEAR(bar.real_value(), 30.0, 1e-9);
    EXPECT_NEAR(bar.chase_value(), 30.0, 0.2);
}

// Reduces the announcement layer to one string per moment, so a whole sequence can be compared as
// a list. "-" means the layer itself is hidden, and "layer" that it is up with nothing showing on
// it.
class AnnouncementTest : public BattleUiTest {
  protected:
    // Which of the words and banners is on screen.
    std::string on_screen() const {
        const UIRemindWord& words = ui().ui_remind_word();
        if (!words.visible())
            return "-";
        for (int i = 0; i < 3; ++i) {
            if (words.word(i).visible())
                return words.word(i).name();
        }
        // The huge wave and the final wave share this banner, so its text, not its visibility,
        // tells them apart.
        if (words.final_wave().visible())
            return words.final_wave_text().text();
        return words.zombies_won().visible() ? "ZombiesWon" : "layer";
    }
    // Samples on_screen at these game times (seconds since now).
    std::vector<std::string> timeline(const std::vector<double>& at) {
        std::vector<std::string> seen;
        double now = 0.0;
        for (double t : at) {
            // Runs only the gap since the previous sample, so the times must ascend: {0.9, 1.3}
            // advances by 0.9 and then by 0.4.
            run_for(t - now);
            now = t;
            seen.push_back(on_screen());
        }
        return seen;
    }
};

TEST_F(AnnouncementTest, ReadySetPlantTakesThreeWordsOfGameTimeBeforeTheMainGame) {
    open();
    const double start = tree.game_time();
    const std::vector<std::string> seen = timeline({0.9, 1.3, 1.9, 2.5, 2.9});
    EXPECT_EQ(seen, (std::vector<std::string>{"-", "Ready", "Set", "Plant", "-"}));
    EXPECT_EQ(battle().main_game_progress(), MainGameManager::E_MainGameProgress::MAIN_GAME);
    EXPECT_NEAR(tree.game_time() - start, 2.9, 0.05);
    EXPECT_EQ(count_played("readysetplant"), 1u);
}

TEST_F(AnnouncementTest, APauseStretchesTheWords) {
    open();
    run_for(1.3);
    ASSERT_EQ(on_screen(), "Ready");
    TreePauseManager::singleton()->start_tree_pause(TreePauseManager::E_PauseFactor::Menu);
    run_for(2.0);
    EXPECT_EQ(on_screen(), "Ready");
    TreePauseManager::singleton()->end_tree_pause(TreePauseManager::E_PauseFactor::Menu);
    // By now 3.9 seconds have been driven, but 2.0 of them were paused. The words are at 1.9 of
    // game time, where the unpaused run above also shows "Set".
    run_for(0.6);
    EXPECT_EQ(on_screen(), "Set");
}

TEST_F(AnnouncementTest, TheFinalWaveFollowsTheHugeWaveTwoSecondsAfterItsBanner) {
    open();
    // The opening words are gone by 2.9 seconds, so they cannot mix with the banners sampled
    // below.
    run_for(3.0);
    bool ended = false;
    // The coroutine reaches its captures through the lambda object, so the lambda needs a name
    // that outlives the task. Invoking a temporary lambda here would leave the resumed code with
    // dangling captures.
    auto announce = [&]() -> Task {
        co_await battle().wave_progress_display()->zombie_approach(true);
        ended = true;
    };
    battle().run(announce());
    // The samples bracket each change: the first banner goes between 1.5 and 1.7, the second comes
    // between 3.5 and 3.7 and goes by 5.3. The awaiting task must have resumed by then too.
    const std::vector<std::string> seen = timeline({0.1, 1.5, 1.7, 3.5, 3.7, 5.1, 5.3});
    EXPECT_EQ(seen, (std::vector<std::string>{std::string(UIRemindWord::kApproachingText),
                                              std::string(UIRemindWord::kApproachingText), "layer", "layer",
                                              std::string(UIRemindWord::kFinalWaveText),
                                              std::string(UIRemindWord::kFinalWaveText), "-"}));
    EXPECT_TRUE(ended);
    EXPECT_EQ(count_played("hugewave"), 1u);
    EXPECT_EQ(count_played("finalwave"), 1u);
}

TEST_F(AnnouncementTest, AHugeWaveAloneShowsOneBanner) {
    open();
    run_for(3.0);
    // The layer stays up after the banner even with no final wave to follow, and at 3.7, where the
    // final banner would be showing, it is hidden.
    battle().run(battle().wave_progress_display()->zombie_approach(false));
    EXPECT_EQ(timeline({0.1, 1.7, 3.7}),
              (std::vector<std::string>{std::string(UIRemindWord::kApproachingText), "layer", "-"}));
    EXPECT_EQ(count_played("finalwave"), 0u);
}

}  // namespace

}  // namespace lk::game::test
