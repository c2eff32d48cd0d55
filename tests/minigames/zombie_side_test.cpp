// The zombie side: zombies walking to the brains eat them, and the last brain's death wins the level.
#include <gtest/gtest.h>

#include "game/manager/game_item_manager.h"
#include "minigames/mini_game_fixture.h"

namespace lk::game::test {
namespace {

TEST_F(MiniGameTest, ALevelOfTheZombieSideIsWonByEatingEveryBrain) {
    MainGameManager& battle = play(R"({"type": "ResourceLevelData", "is_zombie_mode": true, "card_mode": 0,
        "monster_mode": 0, "look_show_zombie": false, "is_day_sun": false, "is_lawn_mover": false,
        "plant_col_on_zombie_mode": 0})",
                                   1.0);
    GIM_Brain& brains = battle.game_item_manager()->gim_brain();
    ASSERT_EQ(brains.curr_brain_num(), 5);
    // Each zombie starts on the lawn's first column and walks to its lane's brain.
    const PlantCell& first = *battle.plant_cell_manager()->cell_at(0, 0);
    const double start_x = first.global_position().x + first.size().x / 2.0;
    for (int lane = 0; lane < 5; ++lane)
        ASSERT_NE(zombie_at(battle, ZombieType::Z001Norm, lane, start_x), nullptr);
    run_for(40.0);
    EXPECT_EQ(brains.curr_brain_num(), 0) << "every brain eaten";
    EXPECT_EQ(trophies, 1) << "the last brain's death makes the trophy";
    for (const WeakRef<Zombie000Base>& zombie : battle.zombie_manager()->all_zombies_1d())
        EXPECT_GT(zombie->global_position().x, brains.GlobalXBrain - 40.0)
            << "no zombie walked past its brain";
}

}  // namespace
}  // namespace lk::game::test
