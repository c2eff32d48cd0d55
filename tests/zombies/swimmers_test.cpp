// The snorkel and the dolphin rider in the back yard's real pool, against real plants on lily pads: the
// snorkel dives out of reach of a pea shooter and comes up into its peas to bite; the dolphin rider
// jumps the first plant in the water once, then swims on and bites the next.
#include <gtest/gtest.h>

#include "game/battle_seams/lawn_plant.h"
#include "game/character/components/hp_component.h"
#include "game/character/components/jump_component.h"
#include "game/character/plant/plant_000_base.h"
#include "game/character/zombie/zombie_012_snorkle.h"
#include "game/character/zombie/zombie_015_dolphinrider.h"
#include "game/manager/plant_cell_manager.h"
#include "zombie_battle_fixture.h"

namespace lk::game::test {
namespace {

constexpr int kWaterLane = 2;
// Global x: the water reaches the lane's right edge at x 800 (650 on screen).
constexpr double kInWaterX = 700.0;

class Swimmers : public ZombieBattleTest {
  protected:
    Swimmers() { plant_doubles = false; }
    void SetUp() override {
        ZombieBattleTest::SetUp();
        open_lawn(kBackYard);
    }
    // A plant on a lily pad in the water lane.
    Plant000Base* plant_on_pad(PlantType kind, int column) {
        PlantCell& at = *battle->plant_cell_manager()->cell_at(kWaterLane, column);
        at.create_plant(PlantType::P017LilyPad, false, false);
        return dynamic_cast<Plant000Base*>(&at.create_plant(kind, false, false)->plant_node());
    }
    template <class T>
    T* swimmer(ZombieType kind, double x = kInWaterX) {
        return dynamic_cast<T*>(spawn(kind, kWaterLane, x));
    }
    // Physics steps until done() or limit seconds; the statuses the zombie went through, in order.
    template <class Done>
    std::vector<int> statuses_until(const Zombie000Base& zombie, double limit, Done done) {
        std::vector<int> seen;
        for (int step = 0; step < int(limit * SceneTree::kPhysicsTicksPerSecond) && !done(); ++step) {
            seconds(1.0 / SceneTree::kPhysicsTicksPerSecond);
            if (seen.empty() || seen.back() != zombie.curr_be_attack_status())
                seen.push_back(zombie.curr_be_attack_status());
        }
        return seen;
    }
};

// The snorkel dives (IsJumpInPool) and swims under water (IsDownPool), where the pea shooter in its lane
// neither sees nor hits it; at the wall-nut it surfaces (IsNorm), bites, and the peas hit it.
TEST_F(Swimmers, ASnorkelUnderWaterIsMissedAndHitWhileItBites) {
    Plant000Base* shooter = plant_on_pad(PlantType::P001PeaShooterSingle, 0);
    Plant000Base* wall = plant_on_pad(PlantType::P004WallNut, 4);
    ASSERT_TRUE(shooter && wall);
    auto* snorkel = swimmer<Zombie012Snorkle>(ZombieType::Z012Snorkle, 900.0);
    ASSERT_TRUE(snorkel);
    const std::vector<int> diving =
        statuses_until(*snorkel, 20.0, [&] { return snorkel->water() == Zombie012Snorkle::Water::Under; });
    EXPECT_EQ(diving, (std::vector<int>{Zombie000Base::kIsNorm, Zombie000Base::kIsJumpInPool,
                                        Zombie000Base::kIsDownPool}));
    EXPECT_FALSE(snorkel->shadow()->visible());

    const double wall_hp = wall->hp_component()->curr_hp();
    // Peas shot at it on land may still be on their way when it dives.
    seconds(1.0);
    const int under = snorkel->hp_component()->curr_hp();
    statuses_until(*snorkel, 30.0, [&] { return snorkel->is_attack; });
    ASSERT_TRUE(snorkel->is_attack) << "it reached the wall-nut";
    EXPECT_EQ(snorkel->hp_component()->curr_hp(), under) << "no pea reached it under water";

    seconds(3.0);
    EXPECT_EQ(snorkel->curr_be_attack_status(), Zombie000Base::kIsNorm) << "surfaced to bite";
    EXPECT_LT(wall->hp_component()->curr_hp(), wall_hp);
    EXPECT_LT(snorkel->hp_component()->curr_hp(), under) << "the peas hit it while it bites";
}

// When its bite ends the snorkel stands still until it is under water again, then swims on.
TEST_F(Swimmers, ASnorkelDivesAgainWhenItsBiteEnds) {
    Plant000Base* wall = plant_on_pad(PlantType::P004WallNut, 4);
    auto* snorkel = swimmer<Zombie012Snorkle>(ZombieType::Z012Snorkle);
    ASSERT_TRUE(wall && snorkel);
    statuses_until(*snorkel, 30.0, [&] { return snorkel->water() == Zombie012Snorkle::Water::Up; });
    ASSERT_EQ(snorkel->curr_be_attack_status(), Zombie000Base::kIsNorm);
    wall->hp_component()->Hp_loss_death(false);
    const std::vector<int> after =
        statuses_until(*snorkel, 3.0, [&] { return snorkel->water() == Zombie012Snorkle::Water::Under; });
    ASSERT_EQ(snorkel->water(), Zombie012Snorkle::Water::Under);
    EXPECT_EQ(after.back(), Zombie000Base::kIsDownPool);
    const double x = snorkel->global_position().x;
    seconds(1.0);
    EXPECT_LT(snorkel->global_position().x, x) << "it swims on";
}

// The dolphin rider rides into the water, jumps the first plant once and lands past it unbitten, then
// swims on without its dolphin and bites the next plant, which it does not jump.
TEST_F(Swimmers, ADolphinRiderJumpsTheFirstPlantOnce) {
    Plant000Base* first = plant_on_pad(PlantType::P004WallNut, 6);
    Plant000Base* second = plant_on_pad(PlantType::P004WallNut, 2);
    auto* rider = swimmer<Zombie015Dolphinrider>(ZombieType::Z015Dolphinrider, 900.0);
    ASSERT_TRUE(first && second && rider);
    const std::vector<int> seen =
        statuses_until(*rider, 30.0, [&] { return !rider->is_ride && !rider->is_jumping; });
    EXPECT_EQ(seen, (std::vector<int>{Zombie000Base::kIsNorm, Zombie000Base::kIsJumpInPool,
                                      Zombie000Base::kIsNorm, Zombie000Base::kIsJump}));
    seconds(0.2);
    EXPECT_EQ(rider->curr_be_attack_status(), Zombie000Base::kIsNorm);
    EXPECT_LT(rider->global_position().x, first->global_position().x - 40.0) << "landed past the plant";
    EXPECT_FALSE(rider->jump_component()->is_enabling()) << "it never jumps again";

    const int first_hp = first->hp_component()->curr_hp();
    const int second_hp = second->hp_component()->curr_hp();
    statuses_until(*rider, 40.0, [&] { return rider->is_attack; });
    seconds(2.0);
    EXPECT_EQ(first->hp_component()->curr_hp(), first_hp);
    EXPECT_LT(second->hp_component()->curr_hp(), second_hp) << "the next plant is bitten";
    EXPECT_GT(rider->global_position().x, second->global_position().x) << "and not jumped";
}

}  // namespace
}  // namespace lk::game::test
