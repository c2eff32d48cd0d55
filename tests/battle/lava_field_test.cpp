#include <gtest/gtest.h>

#include "battle/lawn_fixture.h"
#include "battle/scenery_zombie.h"
#include "game/main_game_item/scenery/lava_field.h"

namespace lk::game::test {
namespace {

class LavaTest : public LawnTest {
  protected:
    // Far from the hit-point stages, so only the burns count.
    static constexpr int kHp = 10000;

    void SetUp() override {
        LawnTest::SetUp();
        lava = root()->make_child<LavaField>(Vector2{400.0, 100.0});
        lava->set_position({100.0, 250.0});
        on = root()->add_child(make_scenery_zombie({200.0, 330.0}, kHp));
        on->lane = 1;
        off = root()->add_child(make_scenery_zombie({700.0, 330.0}, kHp));
        off->lane = 3;
        driver.step_physics(2);
    }
    void seconds(double s) { driver.advance(s); }
    static int hp(const Zombie000Base* z) { return z->hp_component()->curr_hp(); }

    LavaField* lava = nullptr;
    Zombie000Base* on = nullptr;
    Zombie000Base* off = nullptr;
};

// Every 3 s each zombie on the field loses 100, whatever its lane; zombies beside it are spared.
TEST_F(LavaTest, BurnsTheZombiesOnItEveryThreeSeconds) {
    lava->lava_show();
    seconds(2.9);
    EXPECT_EQ(hp(on), kHp);
    seconds(0.2);
    EXPECT_EQ(hp(on), kHp - 100);
    EXPECT_EQ(hp(off), kHp);
    seconds(3.0);
    EXPECT_EQ(hp(on), kHp - 200);
}

// Hiding ends the burning at the next check: the burn whose wait was running still lands.
TEST_F(LavaTest, HidingStopsAfterTheBurnUnderWay) {
    lava->lava_show();
    seconds(1.0);
    lava->lava_hide();
    EXPECT_FALSE(lava->visible());
    seconds(2.1);
    EXPECT_EQ(hp(on), kHp - 100);
    seconds(6.0);
    EXPECT_EQ(hp(on), kHp - 100);
    lava->lava_show();
    seconds(3.1);
    EXPECT_EQ(hp(on), kHp - 200) << "shown again, it burns again";
}

// The burning waits on game time: a paused game holds it.
TEST_F(LavaTest, APauseHoldsTheBurning) {
    lava->lava_show();
    seconds(2.0);
    tree.set_paused(true);
    seconds(6.0);
    EXPECT_EQ(hp(on), kHp);
    tree.set_paused(false);
    seconds(1.1);
    EXPECT_EQ(hp(on), kHp - 100);
}

}  // namespace
}  // namespace lk::game::test
