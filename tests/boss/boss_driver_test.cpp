#include <gtest/gtest.h>

#include <string>

#include "boss_battle_fixture.h"
#include "engine/anim/animation_player.h"
#include "game/character/zombie/boss/boss_clone.h"
#include "game/character/zombie/boss/boss_driver.h"

namespace lk::game::test {
namespace {

class BossDriverTest : public BossBattleTest {
  protected:
    static BossDriver& driver_of(Zombie026Boss& boss) { return *boss.get_node_as<BossDriver>("BossDriver"); }
    static std::string driver_clip(Zombie026Boss& boss) {
        return driver_of(boss).player()->current_animation();
    }
    static bool flag_shown(Zombie026Boss& boss) {
        return boss
            .get_node_as<CanvasItem>(std::string(BossDriver::kDome) + "/Boss_driver_arm/Boss_driver_flag")
            ->visible();
    }
};

// The robot's clips work the driver in its dome: he idles with the robot, raises and waves his flag
// while it summons, and settles again when it idles.
TEST_F(BossDriverTest, TheDriverWavesHisFlagWhileTheBossSummons) {
    Zombie026Boss& robot = enter_boss_level(false);
    seconds(0.2);
    EXPECT_EQ(driver_clip(robot), "Zombie_Boss_driver_idle");
    EXPECT_FALSE(flag_shown(robot));
    ASSERT_TRUE(until([&robot] { return robot._is_spawning; }, 6.0));
    seconds(0.1);
    EXPECT_EQ(driver_clip(robot), "Zombie_Boss_driver_flag");
    EXPECT_TRUE(flag_shown(robot));
    seconds(0.6);
    EXPECT_EQ(driver_clip(robot), "Zombie_Boss_driver_flag_loop");
    ASSERT_TRUE(until([&robot] { return state(robot) == "Idle"; }, 2.0));
    seconds(0.1);
    EXPECT_EQ(driver_clip(robot), "Zombie_Boss_driver_idle");
    EXPECT_FALSE(flag_shown(robot)) << "the idle clip puts the flag away";
}

// While the head is down the driver laughs; he swells as the ball is thrown and is shaken as the head
// rises. His speed follows the boss's ice: 0 while frozen (slowed or not), the slowed speed once only
// the slow remains, 1 when both are gone.
TEST_F(BossDriverTest, TheDriverRidesTheHeadAttackAndFollowsTheIce) {
    Zombie026Boss& robot = enter_boss_level();
    ASSERT_TRUE(until([&robot] { return state(robot) == "HeadIdle"; }, 55.0));
    seconds(0.1);
    EXPECT_EQ(driver_clip(robot), "Zombie_Boss_driver_laugh");
    AnimationPlayer& player = *driver_of(robot).player();
    EXPECT_EQ(player.speed_scale(), 1.0);
    robot.be_ice_decelerate(20.0);
    seconds(0.1);
    EXPECT_EQ(player.speed_scale(), robot.decelerate_speed_scale);
    robot.be_ice_freeze(1.0, 20.0);
    seconds(0.1);
    EXPECT_EQ(player.speed_scale(), 0.0) << "frozen and slowed";
    ASSERT_TRUE(until([&robot] { return !robot._is_frozen; }, 2.0));
    seconds(0.1);
    ASSERT_TRUE(robot._is_decelerated);
    EXPECT_EQ(player.speed_scale(), robot.decelerate_speed_scale) << "the slow remains";
    robot.cancel_ice();
    seconds(0.1);
    EXPECT_EQ(player.speed_scale(), 1.0);
    ASSERT_TRUE(until([&robot] { return state(robot).starts_with("HeadAttack"); }, 6.0));
    seconds(0.1);
    EXPECT_EQ(driver_clip(robot), "Zombie_Boss_driver_swell");
    ASSERT_TRUE(until([&robot] { return state(robot) == "HeadLeave"; }, 8.0));
    seconds(0.1);
    EXPECT_EQ(driver_clip(robot), "Zombie_Boss_driver_damage");
}

// The stand-ins carry a copy of the driver and his dome, but only the boss's own driver moves.
TEST_F(BossDriverTest, TheStandInsDriversStayStill) {
    Zombie026Boss& robot = enter_boss_level();
    ASSERT_FALSE(robot.clones().empty());
    for (const WeakRef<BossClone>& ref : robot.clones()) {
        BossDriver* copy = ref->get_node_as<BossDriver>("BossDriver");
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->boss(), nullptr);
        EXPECT_EQ(copy->player(), nullptr);
        auto* player = ref->get_node_as<AnimationPlayer>(std::string(BossDriver::kDome) + "/" +
                                                         std::string(BossDriver::kPlayerName));
        ASSERT_NE(player, nullptr);
        EXPECT_FALSE(player->is_playing());
    }
}

}  // namespace
}  // namespace lk::game::test
