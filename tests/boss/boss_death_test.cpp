#include <gtest/gtest.h>

#include <vector>

#include "boss_battle_fixture.h"
#include "game/character/zombie/boss/boss_ball_base.h"
#include "game/character/zombie/boss/boss_ball_manager.h"
#include "game/ui/trophy.h"

namespace lk::game::test {
namespace {

class BossDeath : public BossBattleTest {};

// Killed while its head is down, the boss pulls the head back at double speed, then plays its death
// (flash, explosion) from which the trophy drops: the battle is over. Every ball on the lawn goes with it.
TEST_F(BossDeath, ItsDeathEndsTheLevelWithTheTrophy) {
    Zombie026Boss& robot = enter_boss_level();
    int deaths = 0;
    robot.signal_character_death.connect(tree.root(), [&deaths] { ++deaths; });
    ASSERT_TRUE(until([&robot] { return state(robot) == "HeadIdle"; }, 55.0));
    robot.ball_manager()->spawn_ball(2, 1, int(Zombie026Boss::BallType::FIRE));
    robot.hp_component()->set_curr_hp(15);
    plant(PlantType::P001PeaShooterSingle, 1, 0);
    ASSERT_TRUE(until([&robot] { return robot._is_dying_transition; }, 10.0));
    EXPECT_EQ(state(robot), "HeadLeave");
    EXPECT_EQ(robot.boss_anim()->speed_scale(), robot.death_transition_speed);
    EXPECT_FALSE(robot.is_death) << "dead when the death animation starts";
    EXPECT_TRUE(robot.clones().empty());
    ASSERT_TRUE(until([&robot] { return robot.is_death; }, 2.0));
    EXPECT_EQ(state(robot), "Death");
    EXPECT_EQ(deaths, 1);
    ASSERT_TRUE(until(
        [this] { return battle->main_game_progress() == MainGameManager::E_MainGameProgress::GAME_OVER; },
        5.0));
    seconds(0.5);
    EXPECT_TRUE(tree.get_nodes_in_group(BossBallBase::kGroup).empty());
    bool trophy = false;
    for (Node* child : battle->children())
        trophy = trophy || dynamic_cast<Trophy*>(child) != nullptr;
    EXPECT_TRUE(trophy);
    EXPECT_EQ(deaths, 1);
}

}  // namespace
}  // namespace lk::game::test
