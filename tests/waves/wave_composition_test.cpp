/*
 * Checks how a wave's zombie list is composed: a power limit is worked out from the wave, fixed
 * openings are placed, and the rest is drawn by weight from the level's kinds until the power is
 * spent. Composer ties a level, its kinds and a seeded random source together, so a result depends
 * on the seed and on the waves composed before it. Waves count from 0, which makes 9, 19 and 29
 * the big ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/global.h"
#include "game/manager/zm_zombie_wave_create_manager.h"
#include "support/log_capture.h"
#include "support/services_fixture.h"

namespace lk::game::test {
namespace {

using Z = ZombieType;
using Kinds = std::vector<ZombieType>;

// A wave composer for a level's settings and round kinds, on its own seeded source and no scene.
struct Composer {
    // The kinds go both into the level record and to init, so the two agree. The capture ends with
    // the constructor, so a test's own capture sees only what composing a wave logs.
    explicit Composer(LevelDataFields level, Kinds kinds, uint64_t seed = 11) : random(seed) {
        level.zombie_refresh_types = kinds;
        lk::test::LogCapture quiet;
        waves.init_zombie_wave_create_manager(level, kinds, nullptr);
    }
    Kinds wave(int w, bool big = false) { return waves.create_curr_wave_zombie_list(w, big); }

    // Must stay declared before waves: members are initialised in declaration order, and waves is
    // built from this source.
    RandomSource random;
    ZombieWaveCreateManager waves{random};
};

LevelDataFields single_round(int max_wave = 30) {
    LevelDataFields level;
    level.max_wave = max_wave;
    return level;
}

// The result of find is dereferenced unchecked, so this suits only kinds that the wave tables
// list.
int power(const Kinds& kinds) {
    int total = 0;
    for (ZombieType kind : kinds)
        total += ZombieWaveTables::find(kind)->power;
    return total;
}

int tier_of(ZombieType kind) {
    return ZombieWaveTables::find(kind)->tier;
}

struct LimitCase {
    int wave;
    bool big;
    int zombie_multy;
    int difficulty;
    int64_t limit;
};

// The limit depends on the difficulty held by Global, so these cases need the booted services; the
// plain TEST cases below do without them.
class WaveLimitTest : public lk::test::ServicesTest {};

TEST_F(WaveLimitTest, PowerLimitGrowsWithTheWaveTimesTheMultiplierOrTheDifficulty) {
    boot();
    // The limits fit wave / 3 + 1 in whole numbers, times 2.5 and cut down on a big wave: wave 19
    // gives 7, then 17. A zombie_multy other than 1 replaces the difficulty instead of combining
    // with it: wave 29 with 3 and difficulty 4 gives 25 * 3 = 75.
    const LimitCase cases[] = {
        {0, false, 1, 1, 1},  {5, false, 1, 1, 2},  {8, false, 1, 1, 3},   {9, true, 1, 1, 10},
        {19, true, 1, 1, 17}, {29, true, 1, 1, 25}, {8, false, 1, 2, 6},   {9, true, 1, 2, 20},
        {8, false, 3, 2, 9},  {29, true, 3, 4, 75}, {12, false, 2, 1, 10},
    };
    for (const LimitCase& c : cases) {
        Global::singleton()->set_difficulty(c.difficulty);
        LevelDataFields level = single_round();
        level.zombie_multy = c.zombie_multy;
        Composer composer(level, {Z::Z001Norm});
        EXPECT_EQ(composer.waves.calculate_wave_power_limit(c.wave, c.big), c.limit)
            << "wave " << c.wave << " big " << c.big << " multy " << c.zombie_multy << " difficulty "
            << c.difficulty;
    }
    Global::singleton()->set_difficulty(1);
}

struct BaseCase {
    bool plenty;
    bool banana;
    int wave;
    int64_t limit;
};

TEST(WaveComposition, ManyZombieAndBananaLevelsTakeTheirListsClampedAtTheirEnd) {
    // With both flags set the many-zombie list wins, giving 16 at wave 20 and not 18. Past its end
    // a list repeats its last entry, so wave 40 gets the same 20 as wave 32.
    const BaseCase cases[] = {
        {true, false, 20, 16}, {false, true, 20, 18}, {true, true, 20, 16},  {true, false, 32, 20},
        {true, false, 40, 20}, {false, true, 28, 23}, {false, true, 50, 23},
    };
    for (const BaseCase& c : cases) {
        LevelDataFields level = single_round();
        level.plenty_of_zombies = c.plenty;
        level.banana_zombie = c.banana;
        Composer composer(level, {Z::Z001Norm});
        lk::test::LogCapture log;
        EXPECT_EQ(composer.waves.calculate_wave_power_limit(c.wave, false), c.limit) << "wave " << c.wave;
        // The lists end at waves 32 and 28, so these are the first waves beyond them.
        const bool past_end = c.wave >= (c.plenty ? 33 : 29);
        if (past_end) {
            EXPECT_EQ(composer.waves.calculate_wave_power_limit(c.wave + 5, false), c.limit)
                << "wave " << c.wave + 5;
        }
        // Two lookups beyond the end have been made by now, yet one line is expected: a composer
        // reports running past its list once, not on every wave.
        EXPECT_EQ(int(std::ranges::count_if(log.lines(),
                                            [](const std::string& l) {
                                                return l.find("past the level's list") != std::string::npos;
                                            })),
                  past_end ? 1 : 0)
            << "wave " << c.wave;
    }
}

TEST(WaveComposition, FlagWavesOpenWithTheFlagAndOrdinaryZombiesAndFillTheirLimit) {
    for (int wave : {9, 19}) {
        Composer composer(single_round(), {Z::Z001Norm, Z::Z003Cone});
        const Kinds list = composer.wave(wave, true);
        const size_t norms = wave == 9 ? 4 : 8;
        // Guards the iterator arithmetic below, which would run past a shorter list.
        ASSERT_GE(list.size(), 1 + norms);
        EXPECT_EQ(list[0], Z::Z002Flag);
        EXPECT_TRUE(std::all_of(list.begin() + 1, list.begin() + 1 + std::ptrdiff_t(norms),
                                [](ZombieType k) { return k == Z::Z001Norm; }));
        // The opening counts towards the limit instead of coming on top of it. Ordinary zombies
        // cost 1, so whatever is left can be filled exactly.
        EXPECT_EQ(power(list), composer.waves.calculate_wave_power_limit(wave, true)) << "wave " << wave;
    }
}

TEST(WaveComposition, WeightsOfOrdinaryConeAngryGargantuarAndGourmetFollowTheWave) {
    Composer composer(single_round(40), {Z::Z001Norm, Z::Z003Cone, Z::Z028AngryGargantuar, Z::Z030Gourmet});
    // Held by reference, so the weights read through it follow each _update_weights call in the
    // loop.
    const RandomPicker& pool = composer.waves.zombie_choose_random_pool();
    auto weight = [&pool](ZombieType k) { return pool.get_item_weight(Variant(int(k))); };
    struct Row {
        int wave;
        double norm, cone, angry, gourmet;
    };
    // Ordinary zombies lose 180 a wave after wave 5 and cones 150: wave 10 gives 4000 - 5 * 180 =
    // 3100 and 4000 - 5 * 150 = 3250. From wave 25 they rest at 400 and 1000. The angry gargantuar
    // is at 6000 on the rows whose wave is a multiple of 10 and at 1000 on the others, and the
    // gourmet drops from 4000 to 1500 between waves 10 and 15.
    const Row rows[] = {{0, 4000, 4000, 6000, 4000},  {4, 4000, 4000, 1000, 4000},
                        {10, 3100, 3250, 6000, 4000}, {15, 2200, 2500, 1000, 1500},
                        {20, 1300, 1750, 6000, 1500}, {25, 400, 1000, 1000, 1500},
                        {30, 400, 1000, 6000, 1500},  {31, 400, 1000, 1000, 1500}};
    for (const Row& r : rows) {
        composer.waves._update_weights(r.wave);
        EXPECT_EQ(weight(Z::Z001Norm), r.norm) << "wave " << r.wave;
        EXPECT_EQ(weight(Z::Z003Cone), r.cone) << "wave " << r.wave;
        EXPECT_EQ(weight(Z::Z028AngryGargantuar), r.angry) << "wave " << r.wave;
        EXPECT_EQ(weight(Z::Z030Gourmet), r.gourmet) << "wave " << r.wave;
    }
    EXPECT_EQ(composer.waves.zombie_weight(Z::Z001Norm), 400);
}

TEST(WaveComposition, EarlyWavesRedrawKindsAboveTheirTiersButCountTheFirstDrawsPower) {
    bool pole_counted = false;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        Composer composer(single_round(), {Z::Z004PoleVaulter, Z::Z001Norm}, seed);
        const Kinds list = composer.wave(3);
        // A pole vaulter drawn first is replaced by an ordinary zombie but costs its own power 2.
        EXPECT_TRUE(list == Kinds({Z::Z001Norm}) || list == Kinds({Z::Z001Norm, Z::Z001Norm}))
            << "seed " << seed;
        // Wave 3 has a limit of 2. A list of one ordinary zombie, worth 1, therefore means that
        // the other point was charged for a pole vaulter drawn first. At least one seed has to
        // show this, or the rule would go untested.
        pole_counted = pole_counted || list.size() == 1;
    }
    EXPECT_TRUE(pole_counted);
}

TEST(WaveComposition, TierLimitAppliesBeforeWave15OfSingleRoundLevelsWithTheLimitOn) {
    struct Row {
        int wave;
        bool limit_on;
        int game_round;
        int highest_tier;
    };
    // The allowed tier rises through 1, 2 and 3 at waves 2, 7 and 12. The last three rows each
    // lift the limit in a different way: the switch is off, the level has several rounds, or the
    // wave is past 15.
    const Row rows[] = {{2, true, 1, 1},   {7, true, 1, 2},  {12, true, 1, 3},
                        {12, false, 1, 4}, {12, true, 3, 4}, {16, true, 1, 4}};
    const Kinds kinds = {Z::Z001Norm, Z::Z004PoleVaulter, Z::Z012Snorkle, Z::Z024Gargantuar};
    for (const Row& r : rows) {
        int highest = 0;
        for (uint64_t seed = 1; seed <= 60; ++seed) {
            LevelDataFields level = single_round();
            level.zombie_level_limit = r.limit_on;
            level.game_round = r.game_round;
            Composer composer(level, kinds, seed);
            composer.waves.calculate_wave_power_limit(r.wave, false);
            for (ZombieType kind : composer.waves.get_curr_wave_zombie_list(r.wave, false, 40))
                highest = std::max(highest, tier_of(kind));
        }
        // Equality over sixty seeds checks both directions: no draw goes above the allowed tier,
        // and that tier is actually reached.
        EXPECT_EQ(highest, r.highest_tier)
            << "wave " << r.wave << " limit " << r.limit_on << " rounds " << r.game_round;
    }
}

struct FillCase {
    const char* what;
    Kinds kinds;
    LevelDataFields::ZombieCounts overrides;
    int wave;
    Kinds expected;
    const char* warning;  // empty: none
};

TEST(WaveComposition, PoolsThatCannotFitEndBoundedAndFillWithOrdinaryZombies) {
    // Wave 6 has a limit of 3: a cone costs 2, and the 1 left is too little for another, so an
    // ordinary zombie fills it. At wave 15 the limit is 6 and a gargantuar does not fit, hence six
    // ordinary zombies. An override of 0 takes a kind out of the draw, but ordinary zombies still
    // serve as filler. If no kind has an allowed tier, the drawn one is kept.
    const FillCase cases[] = {
        {"one power left below min_power",
         {Z::Z003Cone, Z::Z005Bucket},
         {},
         6,
         {Z::Z003Cone, Z::Z001Norm},
         ""},
        {"min_power counts only drawable kinds",
         {Z::Z001Norm, Z::Z003Cone},
         {{Z::Z001Norm, 0}},
         6,
         {Z::Z003Cone, Z::Z001Norm},
         ""},
        {"every kind too strong", {Z::Z024Gargantuar}, {}, 15, Kinds(6, Z::Z001Norm), ""},
        {"no kind of the allowed tiers", {Z::Z004PoleVaulter}, {}, 4, {Z::Z004PoleVaulter}, ""},
        {"nothing drawable",
         {Z::Z003Cone},
         {{Z::Z003Cone, 0}},
         3,
         {Z::Z001Norm, Z::Z001Norm},
         "no kind to draw"},
    };
    for (const FillCase& c : cases) {
        LevelDataFields level = single_round();
        level.update_zombie = c.overrides;
        Composer composer(level, c.kinds);
        lk::test::LogCapture log;
        EXPECT_EQ(composer.wave(c.wave), c.expected) << c.what;
        // Cases without an expected warning must also stay quiet about the wave, so ordinary
        // filling is not mistaken for an empty pool.
        EXPECT_EQ(
            std::string(c.warning).empty() ? !log.has(LogLevel::Warning, "wave ") : log.contains(c.warning),
            true)
            << c.what;
    }
    Composer min_power({}, {Z::Z001Norm, Z::Z003Cone});
    EXPECT_EQ(min_power.waves.min_power(), 1);
    LevelDataFields no_norm = single_round();
    no_norm.update_zombie = {{Z::Z001Norm, 0}};
    // With ordinary zombies out of the draw the cheapest kind left is the cone at 2. If min_power
    // still said 1, the draw would go on with power that no kind can use.
    EXPECT_EQ(Composer(no_norm, {Z::Z001Norm, Z::Z003Cone}).waves.min_power(), 2);
}

TEST(WaveComposition, MiddleWaveBringsTheChosenKindAndTheFinalWaveOneOfEach) {
    LevelDataFields level = single_round(30);
    // Football is not among the round's kinds, so any that appears was put there by this setting
    // and the count below is exact.
    level.must_be_chosen_zombie = Z::Z008Football;
    const Kinds kinds = {Z::Z001Norm, Z::Z003Cone, Z::Z004PoleVaulter, Z::Z005Bucket};
    Composer composer(level, kinds);
    for (int w = 0; w < 30; ++w) {
        const Kinds list = composer.wave(w, w % 10 == 9);
        const long footballs = std::ranges::count(list, Z::Z008Football);
        // The chosen kind comes once, at the front of wave 30 / 2 = 15, and in no other wave.
        EXPECT_EQ(footballs, w == 15 ? 1 : 0) << "wave " << w;
        if (w == 15) {
            EXPECT_EQ(list.front(), Z::Z008Football);
        }
        if (w == 29) {
            // Thirteen entries are the 4 kinds of the round, the flag and 8 ordinary zombies, in
            // that order; what follows them is drawn at random and left unchecked.
            Kinds opening(list.begin(), list.begin() + 13);
            Kinds expected = kinds;
            expected.push_back(Z::Z002Flag);
            expected.insert(expected.end(), 8, Z::Z001Norm);
            EXPECT_EQ(opening, expected);
        }
    }
}

TEST(WaveComposition, MultiRoundLevelsBringNoKindOfEachAtTheirLastWave) {
    LevelDataFields level = single_round(10);
    level.game_round = 3;
    Composer composer(level, {Z::Z003Cone, Z::Z005Bucket});
    const Kinds list = composer.wave(9, true);
    ASSERT_GE(list.size(), 5u);
    // A single-round level would open its last wave with a cone and a bucket, so finding the flag
    // first shows that this step was skipped.
    EXPECT_EQ(list[0], Z::Z002Flag);
}

TEST(WaveComposition, ALevelsWavesReplayExactlyFromOneSeed) {
    // Each call builds its own composer and runs all thirty waves in order, so nothing carries
    // over between runs and the seed alone can make them differ.
    auto compose_level = [](uint64_t seed) {
        LevelDataFields level = single_round(30);
        level.must_be_chosen_zombie = Z::Z007ScreenDoor;
        Composer composer(level,
                          {Z::Z001Norm, Z::Z003Cone, Z::Z004PoleVaulter, Z::Z005Bucket, Z::Z008Football,
                           Z::Z012Snorkle, Z::Z024Gargantuar, Z::Z028AngryGargantuar},
                          seed);
        std::vector<Kinds> waves;
        for (int w = 0; w < 30; ++w)
            waves.push_back(composer.wave(w, w % 10 == 9));
        return waves;
    };
    const std::vector<Kinds> first = compose_level(2024);
    EXPECT_EQ(compose_level(2024), first);
    EXPECT_NE(compose_level(2025), first);
}

}  // namespace
}  // namespace lk::game::test
