// The digger's tunnel and the lawn mower that waits for it, the pogo's bounces and the ladder zombie's
// ladder, on the shipped lawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "gadget_fixture.h"
#include "game/character/body_character.h"
#include "game/character/components/attack_component_base.h"
#include "game/character/components/hp_component_zombie.h"
#include "game/character/components/move_component.h"
#include "game/character/zombie/zombie_018_digger.h"
#include "game/character/zombie/zombie_019_pogo.h"
#include "game/character/zombie/zombie_022_ladder.h"

namespace lk::game::test {
namespace {

class DiggerTest : public GadgetTest {};

// It tunnels under the wall-nut and past the idle mower, which does not start, surfaces at the house end
// facing right and eats the plant nearest the house from behind.
TEST_F(DiggerTest, SurfacesAtTheHouseEndAndEatsFromBehind) {
    open();
    Plant000Base* back = plant(PlantType::P004WallNut, 2, 0);
    Plant000Base* front = plant(PlantType::P004WallNut, 2, 3);
    ASSERT_TRUE(back && front);
    const int full = hp_of(*back);
    auto* digger = dynamic_cast<Zombie018Digger*>(spawn(ZombieType::Z018Digger, 2, column_x(5)));
    ASSERT_TRUE(digger);
    seconds(0.1);
    EXPECT_EQ(digger->curr_be_attack_status(), Zombie000Base::kIsDownGround);
    EXPECT_FALSE(digger->body()->visible()) << "underground only its mound shows";
    int steps = 0;
    while (digger->is_dig && steps++ < 60 * 30)
        seconds(1.0 / 60.0);
    ASSERT_FALSE(digger->is_dig);
    EXPECT_NEAR(digger->global_position().x, digger->digger_target_pos_x, 1.0);
    EXPECT_EQ(digger->direction_x_root(), -1) << "facing the plants' backs";
    EXPECT_EQ(digger->lane, 2) << "no garage rule away from the garage";
    EXPECT_EQ(digger->curr_be_attack_status(), Zombie000Base::kIsNorm);
    EXPECT_TRUE(digger->body()->visible());
    EXPECT_EQ(hp_of(*front), full) << "passed under";
    ASSERT_TRUE(mower(2));
    EXPECT_FALSE(mower(2)->is_moving()) << "it held its pickaxe under the mower";
    seconds(5.0);
    EXPECT_TRUE(digger->is_up_end);
    EXPECT_LT(hp_of(*back), full) << "it eats the plant by the house";
    EXPECT_EQ(hp_of(*front), full);
    EXPECT_FALSE(mower(2)->is_moving());
}

// A magnet-shroom that takes its pickaxe while it tunnels under the mower sets the mower off, and the
// digger, puzzled for a second, surfaces where it is, still facing the house.
TEST_F(DiggerTest, LosingThePickaxeUnderTheMowerSetsTheMowerOff) {
    open(false);
    auto* digger = dynamic_cast<Zombie018Digger*>(spawn(ZombieType::Z018Digger, 2, column_x(3)));
    ASSERT_TRUE(digger);
    WeakRef<Zombie000Base> ref(digger);
    // Its hurt box well inside the mower's area.
    const double under_mower = mower(2)->global_position().x + LawnMover::kAreaSize.x / 2.0;
    int steps = 0;
    while (digger->global_position().x > under_mower && steps++ < 60 * 30)
        seconds(1.0 / 60.0);
    ASSERT_TRUE(digger->is_dig) << "still tunnelling";
    EXPECT_FALSE(mower(2)->is_moving());
    ASSERT_TRUE(plant(PlantType::P032MagnetShroom, 2, 1));
    seconds(0.1);
    EXPECT_TRUE(digger->is_can_trigger_mower);
    EXPECT_TRUE(mower(2)->is_moving()) << "the pickaxe gone, the mower it touched starts";
    seconds(0.5);
    EXPECT_TRUE(!ref.get() || digger->is_death) << "run over";
}

class PogoTest : public GadgetTest {};

struct WallCase {
    std::string name;
    PlantType wall;
    bool crosses;  // it bounces over the wall and keeps its stick
};

// In front of a wall-nut it bounces once in place and crosses with the next, big bounce, leaving the
// nut whole; a tall-nut stops it: at the second bounce before it the stick is lost and it eats the nut.
TEST_F(PogoTest, BouncesOverAWallNutButNotATallNut) {
    const WallCase cases[] = {
        {"wall-nut", PlantType::P004WallNut, true},
        {"tall-nut", PlantType::P024TallNut, false},
    };
    for (const WallCase& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        Plant000Base* wall = plant(c.wall, 2, 3);
        ASSERT_TRUE(wall);
        const int full = hp_of(*wall);
        auto* pogo = dynamic_cast<Zombie019Pogo*>(spawn(ZombieType::Z019Pogo, 2, column_x(5)));
        ASSERT_TRUE(pogo);
        EXPECT_FALSE(pogo->attack_component()->is_enabling()) << "no eating on the stick";
        bool held_in_place = false;
        double lowest_bounce = 0.0;
        for (int i = 0; i < 60 * 8; ++i) {
            seconds(1.0 / 60.0);
            const auto* correct = pogo->get_node_as<Node2D>("Body/BodyCorrect");
            lowest_bounce = std::min(lowest_bounce, correct->position().y);
            held_in_place = held_in_place || pogo->move_component()->curr_speed() == 0.0;
        }
        EXPECT_TRUE(held_in_place) << "one bounce in place before the plant";
        EXPECT_EQ(pogo->is_pogo, c.crosses);
        if (c.crosses) {
            EXPECT_LT(pogo->global_position().x, column_x(3) - 40.0) << "over it";
            EXPECT_EQ(hp_of(*wall), full);
            EXPECT_LT(lowest_bounce, -(pogo->pogo_y_defalut + 1.0)) << "the big bounce is higher";
        } else {
            EXPECT_GT(pogo->global_position().x, column_x(3)) << "held before it";
            EXPECT_TRUE(pogo->attack_component()->is_enabling());
            EXPECT_LT(hp_of(*wall), full) << "it eats the tall-nut";
        }
    }
}

class LadderTest : public GadgetTest {};

struct LadderCase {
    std::string name;
    bool ladder_shot_off;  // its ladder destroyed before it reaches the wall-nut
};

// It leans its ladder on the wall-nut it meets instead of biting it, walks on without it, and the
// ordinary zombie behind climbs over the nut. One whose ladder was shot off first eats the nut.
TEST_F(LadderTest, ALadderOnAWallNutLetsTheNextWalkerClimbOver) {
    const LadderCase cases[] = {{"with its ladder", false}, {"its ladder shot off", true}};
    for (const LadderCase& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        Plant000Base* wall = plant(PlantType::P004WallNut, 2, 3);
        ASSERT_TRUE(wall);
        const int full = hp_of(*wall);
        auto* ladder = dynamic_cast<Zombie022Ladder*>(spawn(ZombieType::Z022Ladder, 2, column_x(4) + 10.0));
        ASSERT_TRUE(ladder);
        seconds(0.1);
        if (c.ladder_shot_off)
            ladder->zombie_hp()->Hp_loss(ladder->zombie_hp()->curr_hp_armor2());
        EXPECT_EQ(ladder->is_drop_ladder, c.ladder_shot_off);
        seconds(4.0);
        EXPECT_EQ(cell(2, 3).laddering(), !c.ladder_shot_off);
        if (c.ladder_shot_off) {
            EXPECT_LT(hp_of(*wall), full - 200) << "eaten";
            EXPECT_GT(ladder->global_position().x, column_x(3));
            continue;
        }
        EXPECT_EQ(ladder->zombie_hp()->curr_hp_armor2(), 0);
        EXPECT_FALSE(ladder->get_node_as<CanvasItem>(Zombie022Ladder::kLadderPart)->visible());
        EXPECT_GT(hp_of(*wall), full - 200) << "at most a bite before the ladder";
        Zombie000Base* walker = spawn(ZombieType::Z001Norm, 2, column_x(4) + 30.0);
        bool climbed = false;
        for (int i = 0; i < 60 * 12; ++i) {
            seconds(1.0 / 60.0);
            climbed = climbed || walker->move_component()->ladder_state() == MoveComponent::E_LadderState::Up;
        }
        EXPECT_TRUE(cell(2, 3).has_ladder());
        EXPECT_TRUE(climbed);
        EXPECT_LT(walker->global_position().x, column_x(3) - 40.0) << "over the nut";
        EXPECT_LT(ladder->global_position().x, column_x(3) - 40.0);
        EXPECT_GT(hp_of(*wall), full - 200) << "neither bit it";
    }
}

}  // namespace
}  // namespace lk::game::test
