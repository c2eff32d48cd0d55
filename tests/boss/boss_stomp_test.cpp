#include <gtest/gtest.h>

#include "boss_battle_fixture.h"
#include "game/character/zombie/boss/boss_stomp_component.h"

namespace lk::game::test {
namespace {

class BossStomp : public BossBattleTest {};

// 20 s into the game the boss stomps the only row whose back columns hold a plant: at the foot's landing
// each planted back cell is smashed and cratered, an empty one between them is left alone, and the back
// columns of row 0 are never stomped.
TEST_F(BossStomp, AStompCrushesThePlantsOfItsCells) {
    Zombie026Boss& robot = enter_boss_level();
    plant(PlantType::P004WallNut, 3, 6);
    plant(PlantType::P004WallNut, 3, 8);
    plant(PlantType::P004WallNut, 0, 7);
    plant(PlantType::P004WallNut, 3, 5);
    seconds(19.9);
    EXPECT_FALSE(robot._is_stomping);
    ASSERT_TRUE(until([&robot] { return robot._is_stomping; }, 0.3));
    EXPECT_EQ(robot.stomp()->stomped_row(), 3);
    EXPECT_EQ(state(robot), "Stomp3");
    EXPECT_FALSE(hurt_box_on(robot));
    EXPECT_EQ(cell(3, 6).get_curr_plant_num(), 1) << "not before the foot lands";
    seconds(1.2);
    EXPECT_EQ(cell(3, 6).get_curr_plant_num(), 0);
    EXPECT_EQ(cell(3, 8).get_curr_plant_num(), 0);
    EXPECT_TRUE(cell(3, 6).is_crater);
    EXPECT_TRUE(cell(3, 8).is_crater);
    EXPECT_FALSE(cell(3, 7).is_crater);
    EXPECT_EQ(cell(3, 5).get_curr_plant_num(), 1) << "column 5 is out of reach";
    EXPECT_EQ(cell(0, 7).get_curr_plant_num(), 1);
    ASSERT_TRUE(until([&robot] { return !robot._is_stomping; }, 2.0));
    EXPECT_EQ(state(robot), "Idle");
    EXPECT_FALSE(robot.stomp()->is_active());
}

}  // namespace
}  // namespace lk::game::test
