#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "boss_battle_fixture.h"
#include "game/character/zombie/boss/boss_ball_base.h"
#include "game/character/zombie/boss/boss_ball_manager.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/main_game_item/lawn_mover/lawn_mover.h"
#include "game/manager/game_item_manager.h"

namespace lk::game::test {
namespace {

class BossBalls : public BossBattleTest {
  protected:
    // The boss throws a ball of the type down the row from its first marker.
    WeakRef<BossBallBase> throw_ball(Zombie026Boss& robot, int row, Zombie026Boss::BallType type) {
        robot.ball_manager()->spawn_ball(1, row, int(type));
        std::vector<Node*> balls = tree.get_nodes_in_group(BossBallBase::kGroup);
        return WeakRef<BossBallBase>(balls.empty() ? nullptr : dynamic_cast<BossBallBase*>(balls.back()));
    }
};

// A ball rolls toward the house and smashes each column of its row once, the far one first; a plant of
// another row is untouched; past the mowers it squashes its row's parked mower and ends.
TEST_F(BossBalls, FireAndIceRollDownTheirRowColumnByColumn) {
    Zombie026Boss& robot = enter_boss_level();
    for (Zombie026Boss::BallType type : {Zombie026Boss::BallType::FIRE, Zombie026Boss::BallType::ICE}) {
        SCOPED_TRACE(type == Zombie026Boss::BallType::FIRE ? "fire" : "ice");
        const int row = type == Zombie026Boss::BallType::FIRE ? 1 : 3;
        plant(PlantType::P004WallNut, row, 2);
        plant(PlantType::P004WallNut, row, 5);
        plant(PlantType::P004WallNut, row + 1, 4);
        WeakRef<BossBallBase> ball = throw_ball(robot, row, type);
        ASSERT_NE(ball.get(), nullptr);
        seconds(1.3);
        EXPECT_EQ(ball->row(), row);
        EXPECT_FALSE(ball->is_rolling()) << "it rolls from 1.33 s of its animation";
        ASSERT_TRUE(until([&ball] { return ball->last_column_hit() == 5; }, 15.0));
        EXPECT_EQ(cell(row, 5).get_curr_plant_num(), 0);
        EXPECT_EQ(cell(row, 2).get_curr_plant_num(), 1);
        ASSERT_TRUE(until([&ball] { return ball->last_column_hit() == 2; }, 10.0));
        EXPECT_EQ(cell(row, 2).get_curr_plant_num(), 0);
        EXPECT_EQ(cell(row + 1, 4).get_curr_plant_num(), 1);
        LawnMover* mower = battle->game_item_manager()->gim_lawn_mover().lawn_mover(row);
        ASSERT_NE(mower, nullptr);
        WeakRef<LawnMover> mower_ref(mower);
        ASSERT_TRUE(until([&ball] { return !ball.get() || ball->reached_end_of_road(); }, 15.0));
        seconds(0.3);
        EXPECT_EQ(mower_ref.get(), nullptr) << "the parked mower is squashed";
        ASSERT_TRUE(until([&ball] { return !ball.get(); }, 5.0));
    }
}

struct PutOutCase {
    std::string name;
    Zombie026Boss::BallType type;
    std::function<void()> event;
    bool put_out;
};

// Freezing all zombies puts out a fire ball and leaves an ice ball rolling; a jalapeno shatters an ice
// ball of its own lane only and leaves a fire ball burning.
TEST_F(BossBalls, EachBallIsPutOutByItsOwnCounter) {
    Zombie026Boss& robot = enter_boss_level();
    const auto ice_all = [] { EventBus::singleton()->push_event(events::kIceAllZombie, 4.0, 5.0); };
    const auto jalapeno = [](int lane) {
        return [lane] { EventBus::singleton()->push_event(events::kJalapenoBombLaneZombie, lane); };
    };
    const PutOutCase cases[] = {
        {"fire, freeze", Zombie026Boss::BallType::FIRE, ice_all, true},
        {"ice, freeze", Zombie026Boss::BallType::ICE, ice_all, false},
        {"ice, its lane's jalapeno", Zombie026Boss::BallType::ICE, jalapeno(1), true},
        {"ice, another lane's jalapeno", Zombie026Boss::BallType::ICE, jalapeno(3), false},
        {"fire, its lane's jalapeno", Zombie026Boss::BallType::FIRE, jalapeno(1), false},
    };
    for (const PutOutCase& c : cases) {
        SCOPED_TRACE(c.name);
        WeakRef<BossBallBase> ball = throw_ball(robot, 1, c.type);
        ASSERT_NE(ball.get(), nullptr);
        seconds(2.0);
        c.event();
        seconds(0.1);
        EXPECT_EQ(ball->is_rolling(), !c.put_out);
        seconds(4.0);
        EXPECT_EQ(ball.get() == nullptr, c.put_out);
        if (BossBallBase* still = ball.get())
            still->destroy_ball();
        ASSERT_TRUE(until([&ball] { return !ball.get(); }, 2.0)) << "the boss's death removes it";
    }
}

}  // namespace
}  // namespace lk::game::test
