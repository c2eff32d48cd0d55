// The pole vaulter on the front lawn meets real plants: its jump area sees the first plant, its vault
// clip carries it over and lands it, and its bite finds the next plant; a tall-nut's stop area stops
// the vault in front of it.
#include <gtest/gtest.h>

#include "game/battle_seams/lawn_plant.h"
#include "game/character/components/hp_component.h"
#include "game/character/components/jump_component.h"
#include "game/character/plant/plant_000_base.h"
#include "game/character/zombie/zombie_004_pole_vaulter.h"
#include "game/manager/plant_cell_manager.h"
#include "zombie_battle_fixture.h"

namespace lk::game::test {
namespace {

constexpr int kLane = 2;

class Vaulter : public ZombieBattleTest {
  protected:
    Vaulter() { plant_doubles = false; }
    void SetUp() override {
        ZombieBattleTest::SetUp();
        open_lawn();
    }
    Plant000Base* plant(PlantType kind, int column) {
        PlantCell& at = *battle->plant_cell_manager()->cell_at(kLane, column);
        return dynamic_cast<Plant000Base*>(&at.create_plant(kind, false, false)->plant_node());
    }
    Zombie004PoleVaulter* vaulter(double x) {
        return dynamic_cast<Zombie004PoleVaulter*>(spawn(ZombieType::Z004PoleVaulter, kLane, x));
    }
    // Frames until the vaulter has landed, at most limit seconds; counts the frames it spent jumping.
    int steps_until_landed(Zombie004PoleVaulter& zombie, double limit) {
        int jumping = 0;
        for (int step = 0; step < int(limit * SceneTree::kPhysicsTicksPerSecond) && !zombie.has_vaulted();
             ++step) {
            driver.frame(SceneTree::kPhysicsStep);  // drawn frames: the landing waits two of them
            jumping += zombie.curr_be_attack_status() == Zombie000Base::kIsJump ? 1 : 0;
        }
        return jumping;
    }
};

// It runs up to the first plant without biting it, vaults it once and lands past it, then walks on to
// the next plant and bites that one; no second vault.
TEST_F(Vaulter, VaultsTheFirstPlantOnceThenWalksAndBites) {
    Plant000Base* first = plant(PlantType::P004WallNut, 6);
    Plant000Base* second = plant(PlantType::P004WallNut, 3);
    ASSERT_TRUE(first && second);
    Zombie004PoleVaulter* zombie = vaulter(first->global_position().x + 200.0);
    ASSERT_TRUE(zombie);
    const int first_hp = first->hp_component()->curr_hp();
    EXPECT_GT(steps_until_landed(*zombie, 20.0), 0) << "its status was IsJump during the vault";
    ASSERT_TRUE(zombie->has_vaulted());
    EXPECT_LT(zombie->global_position().x, first->global_position().x - 40.0) << "landed past the plant";
    EXPECT_EQ(zombie->curr_be_attack_status(), Zombie000Base::kIsNorm);
    EXPECT_FALSE(zombie->jump_component()->is_enabling()) << "it never jumps again";
    EXPECT_FALSE(zombie->is_trigger_tall_nut_stop_jump);

    const int second_hp = second->hp_component()->curr_hp();
    seconds(25.0);
    EXPECT_EQ(first->hp_component()->curr_hp(), first_hp) << "the vaulted plant was never bitten";
    EXPECT_TRUE(zombie->is_attack);
    EXPECT_LT(second->hp_component()->curr_hp(), second_hp) << "the next plant is bitten";
    EXPECT_GT(zombie->global_position().x, second->global_position().x) << "and not vaulted";
}

// A tall-nut stops the vault: the vaulter lands 20 px right of it, walks normally and bites it, and
// tall-nuts ignore it from then on.
TEST_F(Vaulter, ATallNutStopsTheVault) {
    Plant000Base* wall = plant(PlantType::P024TallNut, 5);
    ASSERT_TRUE(wall);
    Zombie004PoleVaulter* zombie = vaulter(wall->global_position().x + 200.0);
    ASSERT_TRUE(zombie);
    steps_until_landed(*zombie, 20.0);
    ASSERT_TRUE(zombie->has_vaulted());
    EXPECT_TRUE(zombie->jump_component()->is_jump_stop());
    EXPECT_NEAR(zombie->global_position().x, wall->global_position().x + JumpComponent::kJumpStopOffsetX,
                1.0);
    EXPECT_EQ(zombie->curr_be_attack_status(), Zombie000Base::kIsNorm);
    EXPECT_FALSE(zombie->is_trigger_tall_nut_stop_jump);

    const int hp = wall->hp_component()->curr_hp();
    seconds(5.0);
    EXPECT_TRUE(zombie->is_attack);
    EXPECT_LT(wall->hp_component()->curr_hp(), hp);
    EXPECT_GT(zombie->global_position().x, wall->global_position().x) << "still in front of it";
}

}  // namespace
}  // namespace lk::game::test
