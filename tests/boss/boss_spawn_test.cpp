#include <gtest/gtest.h>

#include <algorithm>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "boss_battle_fixture.h"
#include "game/character/zombie/boss/boss_family.h"

namespace lk::game::test {
namespace {

class BossSpawnCycle : public BossBattleTest {};

struct SpawnCase {
    int body_hp;
    double interval;  // of the cycle restarted when that spawn ends
    ZombieType summoned;
};

// Each phase summons its own kind (the test gives each phase one landed kind) into the row of the spawn
// animation, a second after it starts; the cycle that restarts afterwards runs 5 s, then 4 s below
// 30000 (exactly 30000 keeps the interval it had) and 2 s from 6000 down.
TEST_F(BossSpawnCycle, ThePeriodAndTheKindsFollowTheBodyHitPoints) {
    const SpawnCase cases[] = {
        {60000, 5.0, ZombieType::Z001Norm},   {59999, 5.0, ZombieType::Z003Cone},
        {30000, 5.0, ZombieType::Z005Bucket}, {29999, 4.0, ZombieType::Z005Bucket},
        {6000, 2.0, ZombieType::Z005Bucket},  {4500, 2.0, ZombieType::Z008Football},
    };
    Zombie026Boss& robot = enter_boss_level(false);
    robot.phase1_zombie_types = {ZombieType::Z001Norm};
    robot.phase2_zombie_types = {ZombieType::Z003Cone};
    robot.phase3_zombie_types = {ZombieType::Z005Bucket};
    robot.phase4_zombie_types = {ZombieType::Z008Football};
    for (const SpawnCase& c : cases) {
        SCOPED_TRACE("body " + std::to_string(c.body_hp));
        robot.hp_component()->set_curr_hp(c.body_hp);
        ASSERT_TRUE(until([&robot] { return robot._is_spawning; }, 6.0));
        const int row = robot._current_spawn_row;
        // The spawn's own zombie: of the phase's kind, in the spawn's row (the boss's other moves at low
        // hit points may bring others elsewhere meanwhile).
        auto summoned = [&] {
            const auto& all = zombies->all_zombies_1d();
            return std::count_if(all.begin(), all.end(), [&](const WeakRef<Zombie000Base>& z) {
                return z.get() && z->zombie_type == c.summoned && z->lane == row;
            });
        };
        const auto before = summoned();
        EXPECT_EQ(state(robot), "Spawn" + std::to_string(row + 1));
        EXPECT_FALSE(hurt_box_on(robot));
        seconds(0.9);
        EXPECT_EQ(summoned(), before);
        seconds(0.2);
        EXPECT_EQ(summoned(), before + 1);
        ASSERT_TRUE(until([&robot] { return !robot._is_spawning; }, 3.0));
        EXPECT_EQ(state(robot), "Idle");
        EXPECT_DOUBLE_EQ(robot.spawn_timer()->wait_time(), c.interval);
        EXPECT_NEAR(robot.spawn_timer()->time_left(), c.interval, 0.02);
    }
}

}  // namespace
}  // namespace lk::game::test

namespace lk::game::test {
namespace {

struct FamilyCase {
    std::string name;
    VariantMap numbers;
    std::optional<std::vector<ZombieType>> phase2;  // what phase 2 reads
    bool reported;
};

// The phases' kinds come from the boss's data entry; a list of something else, the boss itself, a
// number that is no kind or an unknown key is reported and leaves the phase to the built-in list.
TEST(BossFamilyData, ThePhaseKindsAreReadAndCheckedFromTheEntry) {
    const auto list = [](std::initializer_list<int64_t> numbers) {
        VariantList out;
        for (int64_t n : numbers)
            out.emplace_back(n);
        return Variant(std::move(out));
    };
    const FamilyCase cases[] = {
        {"two kinds",
         {{"phase2_zombie_types", list({1, 3})}},
         std::vector{ZombieType::Z001Norm, ZombieType::Z003Cone},
         false},
        {"empty", {{"phase2_zombie_types", list({})}}, std::vector<ZombieType>{}, false},
        {"not a list", {{"phase2_zombie_types", Variant(int64_t(3))}}, std::nullopt, true},
        {"the boss", {{"phase2_zombie_types", list({1, 30})}}, std::nullopt, true},
        {"no kind", {{"phase2_zombie_types", list({9999})}}, std::nullopt, true},
        {"unknown key", {{"phase5_zombie_types", list({1})}}, std::nullopt, true},
    };
    for (const FamilyCase& c : cases) {
        SCOPED_TRACE(c.name);
        lk::test::LogCapture logs;
        const BossFamily family = BossFamily::read(c.numbers);
        EXPECT_EQ(family.phase_zombie_types[1], c.phase2);
        EXPECT_EQ(logs.contains("families: boss"), c.reported);
    }
}

}  // namespace
}  // namespace lk::game::test
