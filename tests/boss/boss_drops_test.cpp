#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "boss_battle_fixture.h"
#include "game/camera/main_game_camera.h"
#include "game/character/zombie/boss/boss_rv.h"
#include "support/scene_absent.h"

namespace lk::game::test {
namespace {

using BossDrops = BossBattleTest;

// The drop sends one zombie over each of the columns 1, 2 and 3, onto a planted cell of the column where
// there is one; the boss holds its pose until all three have gone, then pulls its arm back and idles.
TEST_F(BossDrops, TheBungeeDropWaitsForItsThreeZombies) {
    Zombie026Boss& robot = enter_with_stand_ins();
    plant(PlantType::P004WallNut, 4, 2);
    robot.start_bungee_sequence();
    EXPECT_TRUE(robot._is_bungee_active);
    EXPECT_EQ(state(robot), "BungeeEnter");
    ASSERT_EQ(robot.active_bungee_zombies().size(), 3u);
    std::set<int> columns;
    const PlantCellManager& cells = *battle->plant_cell_manager();
    for (const WeakRef<Zombie000Base>& ref : robot.active_bungee_zombies()) {
        const Zombie000Base* dropped = ref.get();
        for (int column = 1; column <= 3; ++column) {
            const PlantCell* at = cells.cell_at(dropped->lane, column);
            if (std::abs(at->global_position().x + at->size().x / 2.0 - dropped->global_position().x) < 1.0)
                columns.insert(column);
        }
        if (std::abs(dropped->global_position().x - (cell(4, 2).global_position().x + 40.0)) < 1.0) {
            EXPECT_EQ(dropped->lane, 4) << "onto the planted cell of column 2";
        }
    }
    EXPECT_EQ(columns, (std::set<int>{1, 2, 3}));
    seconds(3.0);
    EXPECT_EQ(state(robot), "BungeeEnter") << "it holds while they are there";
    std::vector<WeakRef<Zombie000Base>> dropped = robot.active_bungee_zombies();
    for (const WeakRef<Zombie000Base>& ref : dropped)
        ref->character_death_disappear();
    seconds(0.1);
    EXPECT_EQ(state(robot), "BungeeLeave");
    ASSERT_TRUE(until([&robot] { return !robot._is_bungee_active; }, 2.0));
    EXPECT_EQ(state(robot), "Idle");
}

// With no zombie of the drop's kind to make, the boss pulls its arm back at once instead of waiting
// for zombies that never come.
TEST_F(BossDrops, ADropThatMakesNothingDoesNotHoldTheBoss) {
    const lk::test::SceneAbsent no_bungee("scenes/character/zombie/zombie_021_bungi");
    lk::test::LogCapture logs;
    Zombie026Boss& robot = enter_boss_level();
    robot.bungee_zombie_kind = ZombieType::Z021Bungi;
    robot.start_bungee_sequence();
    EXPECT_TRUE(robot.active_bungee_zombies().empty());
    EXPECT_EQ(state(robot), "BungeeLeave");
    ASSERT_TRUE(until([&robot] { return !robot._is_bungee_active; }, 2.0));
    EXPECT_EQ(state(robot), "Idle");
}

// The RV lands on one block of two rows by three columns and flattens its plants, leaving the others;
// after the throw one zombie comes in from x 1000 of the screen in a random row.
TEST_F(BossDrops, TheRvCrushesItsBlockAndAZombieFollows) {
    Zombie026Boss& robot = enter_with_stand_ins();
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 5; ++column)
            plant(PlantType::P004WallNut, row, column);
    }
    const size_t before = zombies->all_zombies_1d().size();
    robot.start_rv_sequence();
    EXPECT_EQ(state(robot), "RV");
    const Zombie026Boss::CrushGroup block = robot.pending_rv_cells();
    ASSERT_EQ(block.size(), 6u);
    seconds(1.1);
    EXPECT_EQ(cell(block[0][0], block[0][1]).get_curr_plant_num(), 1) << "not before it lands";
    seconds(0.2);
    std::set<std::pair<int, int>> crushed;
    for (const auto& [row, column] : block) {
        EXPECT_EQ(cell(row, column).get_curr_plant_num(), 0);
        crushed.insert({row, column});
    }
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 5; ++column) {
            if (!crushed.contains({row, column})) {
                EXPECT_EQ(cell(row, column).get_curr_plant_num(), 1) << row << "," << column;
            }
        }
    }
    EXPECT_FALSE(cell(block[0][0], block[0][1]).is_crater) << "the RV leaves no crater";
    ASSERT_TRUE(until([&robot] { return !robot._is_rv_active; }, 2.0));
    EXPECT_EQ(state(robot), "Idle");
    ASSERT_EQ(zombies->all_zombies_1d().size(), before + 1);
    const Zombie000Base* follower = zombies->all_zombies_1d().back().get();
    EXPECT_NEAR(follower->global_position().x, BossRV::kSpawnX + MainGameCamera::kLawnView.x, 30.0);
}

// A drop the periodic timer chose while the boss was summoning waits for it: when the summoning ends
// and the boss is back to idle, the drop starts.
TEST_F(BossDrops, APendingDropRunsWhenTheBossIsNextReady) {
    Zombie026Boss& robot = enter_boss_level(false);
    robot.bungee_zombie_kind = ZombieType::Z001Norm;
    robot.be_bomb(15000);
    robot.be_bomb(10000);
    ASSERT_TRUE(robot._periodic_timer_activated) << "a fifth of its total lost";
    ASSERT_TRUE(until([&robot] { return robot._is_spawning; }, 12.0));
    robot.periodic_timer()->start(0.2);
    seconds(0.3);
    EXPECT_EQ(robot._pending_action, Zombie026Boss::PendingAction::BUNGEE);
    EXPECT_FALSE(robot._is_bungee_active) << "not while it summons";
    ASSERT_TRUE(until([&robot] { return !robot._is_spawning; }, 3.0));
    EXPECT_TRUE(robot._is_bungee_active);
    EXPECT_EQ(state(robot), "BungeeEnter");
    EXPECT_EQ(robot._pending_action, Zombie026Boss::PendingAction::NONE);
    EXPECT_EQ(robot.active_bungee_zombies().size(), 3u);
}

}  // namespace
}  // namespace lk::game::test
