#include <gtest/gtest.h>

#include "boss_battle_fixture.h"

namespace lk::game::test {
namespace {

class BossHits : public BossBattleTest {};

// A pea shooter in row 0, a stand-in's row, shoots at the boss: while the head is down its peas reach the
// boss through the stand-in and the boss loses the hit points; once the head is up again, after its first
// action, the same peas do nothing.
TEST_F(BossHits, APeaInAnotherRowHitsTheStandInOnlyWhileTheHeadIsDown) {
    Zombie026Boss& robot = enter_boss_level();
    plant(PlantType::P001PeaShooterSingle, 0, 0);
    const int full = body_hp(robot);
    seconds(45.0);
    EXPECT_EQ(body_hp(robot), full) << "the stand-in's box is off while the head is up";
    ASSERT_TRUE(until([&robot] { return state(robot) == "HeadIdle"; }, 10.0));
    ASSERT_TRUE(until([&robot] { return state(robot) == "HeadLeave"; }, 12.0));
    const int after_window = body_hp(robot);
    EXPECT_LT(after_window, full);
    EXPECT_EQ((full - after_window) % 20, 0) << "whole peas of 20";
    ASSERT_TRUE(until([&robot] { return state(robot) == "Idle"; }, 3.0));
    seconds(1.0);
    const int idle = body_hp(robot);
    seconds(20.0);
    EXPECT_EQ(body_hp(robot), idle) << "head up after its first action: peas pass through";
}

// The boss's own box is on from its entry until its first action: a pea in its own lane hurts it then,
// and after its first spawn no longer.
TEST_F(BossHits, ItsOwnLaneHitsItOnlyUntilItsFirstAction) {
    Zombie026Boss& robot = enter_boss_level(false);
    robot.phase1_zombie_types.clear();
    plant(PlantType::P001PeaShooterSingle, 2, 3);
    const int full = body_hp(robot);
    ASSERT_TRUE(until([&robot] { return robot._is_spawning; }, 6.0));
    const int before_first_action = body_hp(robot);
    EXPECT_LT(before_first_action, full);
    seconds(3.0);
    const int later = body_hp(robot);
    seconds(8.0);
    EXPECT_EQ(body_hp(robot), later);
}

// A jalapeno anywhere on the lawn burns the boss by 1800 only while its head is down.
TEST_F(BossHits, AJalapenoHurtsTheBossOnlyWhileItsHeadIsDown) {
    Zombie026Boss& robot = enter_boss_level();
    const int full = body_hp(robot);
    plant(PlantType::P021Jalapeno, 4, 1);
    seconds(3.0);
    EXPECT_EQ(body_hp(robot), full);
    ASSERT_TRUE(until([&robot] { return state(robot) == "HeadIdle"; }, 55.0));
    plant(PlantType::P021Jalapeno, 4, 1);
    seconds(2.0);
    EXPECT_EQ(body_hp(robot), full - 1800);
}

}  // namespace
}  // namespace lk::game::test
