// Zombies in the back yard's water lanes meet the real pool: the swim box at their feet notices the
// water, the body sinks and the zombie swims; leaving the water reports at once.
#include <gtest/gtest.h>

#include "game/character/body_character.h"
#include "game/character/components/move_component.h"
#include "game/character/components/swim_box_component.h"
#include "zombie_battle_fixture.h"

namespace lk::game::test {
namespace {

constexpr int kWaterLane = 2;
constexpr int kLandLane = 0;
// Global x: the water reaches the lane's right edge at x 800 (650 on screen).
constexpr double kInWaterX = 560.0;
constexpr double kOnLandX = 900.0;

class Swimming : public ZombieBattleTest {
  protected:
    void SetUp() override {
        ZombieBattleTest::SetUp();
        open_lawn(kBackYard);
    }
    static double body_y(const Zombie000Base* zombie) { return zombie->body()->position().y; }
    // Sets the zombie down at x; its walk starts again from there.
    static void place(Zombie000Base* zombie, double x) {
        zombie->set_global_position({x, zombie->global_position().y});
        zombie->move_component()->update_move_factor(false, MoveComponent::E_MoveFactor::IsCharacter);
    }
};

// An ordinary zombie in the water sinks 30 px over 0.5 s and only then swims, with its shadow hidden;
// out of the water it stops swimming at once while its body still rises.
TEST_F(Swimming, AZombieSinksThenSwimsAndLeavesAtOnce) {
    Zombie000Base* zombie = spawn(ZombieType::Z001Norm, kWaterLane, kInWaterX);
    ASSERT_TRUE(zombie);
    seconds(0.3);
    EXPECT_FALSE(zombie->is_swimming) << "still sinking";
    EXPECT_GT(body_y(zombie), 0.0);
    EXPECT_LT(body_y(zombie), SwimBoxComponentNorm::kSinkDepth);
    seconds(0.5);
    EXPECT_TRUE(zombie->is_swimming);
    EXPECT_DOUBLE_EQ(body_y(zombie), SwimBoxComponentNorm::kSinkDepth);
    EXPECT_FALSE(zombie->shadow()->visible());

    place(zombie, kOnLandX);
    seconds(0.05);
    EXPECT_FALSE(zombie->is_swimming);
    EXPECT_GT(body_y(zombie), 0.0) << "the body is still rising";
    seconds(1.0);
    EXPECT_DOUBLE_EQ(body_y(zombie), 0.0);
    EXPECT_TRUE(zombie->shadow()->visible());
}

// A dead zombie's body drifting out of the water reports nothing.
TEST_F(Swimming, ADeadZombieLeavingTheWaterReportsNothing) {
    Zombie000Base* zombie = spawn(ZombieType::Z001Norm, kWaterLane, kInWaterX);
    ASSERT_TRUE(zombie);
    seconds(0.8);
    ASSERT_TRUE(zombie->is_swimming);
    hp(zombie).Hp_loss_death(false);
    place(zombie, kOnLandX);
    seconds(0.1);
    EXPECT_TRUE(zombie->is_swimming);
}

// A zombie of a land lane never swims.
TEST_F(Swimming, ALandLaneZombieNeverSwims) {
    Zombie000Base* zombie = spawn(ZombieType::Z001Norm, kLandLane, kInWaterX);
    ASSERT_TRUE(zombie);
    seconds(1.0);
    EXPECT_FALSE(zombie->is_swimming);
    EXPECT_DOUBLE_EQ(body_y(zombie), 0.0);
}

}  // namespace
}  // namespace lk::game::test
