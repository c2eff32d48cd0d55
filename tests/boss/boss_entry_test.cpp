#include <gtest/gtest.h>

#include "boss_battle_fixture.h"
#include "game/character/zombie/boss/boss_clone.h"

namespace lk::game::test {
namespace {

class BossEntry : public BossBattleTest {};

// The battle makes the boss once, in lane 2, and waits for its entry: the boss is hittable from its
// entry, its stand-ins appear on the other rows when the entry ends (with their boxes off), it holds
// its pose until the "ready, set, plant", and then idles with its spawn cycle and the 50 s cool-down
// of its first head attack running.
TEST_F(BossEntry, TheBattleWaitsForTheEntryThenStartsTheBoss) {
    lk::test::LogCapture logs;
    play(kBossLevel);
    ASSERT_TRUE(until([this] { return boss() != nullptr; }, 10.0));
    Zombie026Boss& robot = *boss();
    int entered = 0;
    robot.boss_enter_finished.connect(tree.root(), [&entered] { ++entered; });
    seconds(0.1);
    EXPECT_EQ(robot.lane, 2);
    EXPECT_EQ(state(robot), "Enter");
    EXPECT_TRUE(hurt_box_on(robot));
    EXPECT_TRUE(robot.clones().empty());
    EXPECT_EQ(battle->main_game_progress(), MainGameManager::E_MainGameProgress::PREPARE);

    ASSERT_TRUE(until([&entered] { return entered == 1; }, 10.0));
    EXPECT_EQ(state(robot), "Idle");
    EXPECT_EQ(robot.boss_anim()->speed_scale(), 0.0) << "the pose holds until the game starts";
    EXPECT_EQ(battle->main_game_progress(), MainGameManager::E_MainGameProgress::PREPARE);
    ASSERT_EQ(robot.clones().size(), 4u);
    for (const WeakRef<BossClone>& ref : robot.clones()) {
        BossClone* clone = ref.get();
        ASSERT_NE(clone, nullptr);
        EXPECT_NE(clone->lane, 2);
        EXPECT_FALSE(hurt_box_on(*clone));
        EXPECT_FALSE(clone->visible());
        EXPECT_EQ(clone->global_position().x, robot.global_position().x);
    }

    ASSERT_TRUE(until(
        [this] { return battle->main_game_progress() == MainGameManager::E_MainGameProgress::MAIN_GAME; },
        10.0));
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(robot.boss_anim()->speed_scale(), robot.idle_speed_scale);
    ASSERT_NE(robot.spawn_timer(), nullptr);
    EXPECT_FALSE(robot.spawn_timer()->is_stopped());
    EXPECT_DOUBLE_EQ(robot.spawn_timer()->wait_time(), 5.0);
    EXPECT_NEAR(robot.head_attack_cool_down_timer()->time_left(), 50.0, 0.1);
    EXPECT_TRUE(hurt_box_on(robot)) << "hittable until its first action";
    EXPECT_EQ(zombies->all_zombies_1d().size(), 1u) << "made once; the stand-ins are not registered";
}

// Before any damage the first head attack comes 50 s after the game starts; the head stays down for
// its idle, attack and idle again, then rises; the stand-ins' boxes are on exactly while it is down.
TEST_F(BossEntry, TheFirstHeadAttackComesFiftySecondsIn) {
    Zombie026Boss& robot = enter_boss_level();
    seconds(49.5);
    EXPECT_FALSE(robot._is_head_attacking);
    seconds(1.0);
    EXPECT_TRUE(robot._is_head_attacking);
    EXPECT_EQ(state(robot), "HeadEnter");
    EXPECT_TRUE(hurt_box_on(robot)) << "no action yet since its entry";
    for (const WeakRef<BossClone>& ref : robot.clones())
        EXPECT_FALSE(hurt_box_on(*ref.get()));
    ASSERT_TRUE(until([&robot] { return state(robot) == "HeadIdle"; }, 3.0));
    EXPECT_TRUE(hurt_box_on(robot));
    for (const WeakRef<BossClone>& ref : robot.clones())
        EXPECT_TRUE(hurt_box_on(*ref.get()));
    ASSERT_TRUE(until([&robot] { return state(robot) == "HeadLeave"; }, 12.0));
    EXPECT_FALSE(hurt_box_on(robot));
    ASSERT_TRUE(until([&robot] { return state(robot) == "Idle"; }, 3.0));
    EXPECT_FALSE(robot._is_head_attacking);
    EXPECT_GE(robot.head_attack_cool_down_timer()->time_left(), 0.0);
}

}  // namespace
}  // namespace lk::game::test
