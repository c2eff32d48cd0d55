// The ice machine on the front lawn: the zombie manager makes it, it drives, crushes the plant in its
// way and lays its ice road, whose cells refuse planting until the road melts 30 s after the machine's
// death; how it dies decides whether it blows up.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/canvas.h"
#include "engine/render/software_renderer.h"
#include "game/battle_seams/lawn_plant.h"
#include "game/character/components/hp_component.h"
#include "game/character/plant/plant_000_base.h"
#include "game/character/zombie/zombie_013_glissor.h"
#include "game/main_game_item/ice_road/ice_road.h"
#include "game/manager/plant_cell_manager.h"
#include "zombie_battle_fixture.h"

namespace lk::game::test {
namespace {

constexpr int kLane = 2;

class IceMachine : public ZombieBattleTest {
  protected:
    IceMachine() { plant_doubles = false; }
    void SetUp() override {
        ZombieBattleTest::SetUp();
        open_lawn();
    }
    PlantCell& cell(int column) { return *battle->plant_cell_manager()->cell_at(kLane, column); }
    Zombie013Glissor* machine(double x = 700.0) {
        return dynamic_cast<Zombie013Glissor*>(spawn(ZombieType::Z013Glissor, kLane, x));
    }
};

TEST_F(IceMachine, ItCrushesThePlantAndItsRoadBlocksPlantingUntilItMelts) {
    cell(5).create_plant(PlantType::P004WallNut, false, false);
    WeakRef<Node> wall(&cell(5).plant_in(PlacePlantInCell::Norm)->plant_node());
    Zombie013Glissor* glissor = machine();
    ASSERT_TRUE(glissor && wall.get() && glissor->ice_road());
    WeakRef<Node> road(&glissor->ice_road()->trail_node());
    EXPECT_TRUE(dynamic_cast<IceRoad*>(road.get())) << "the machine carries the lawn's ice road";
    EXPECT_NE(road->parent(), glissor) << "the road lies under the background";
    EXPECT_TRUE(cell(6).can_common_plant());
    for (int step = 0; step < 60 * SceneTree::kPhysicsTicksPerSecond && cell(5).can_common_plant(); ++step)
        seconds(1.0 / SceneTree::kPhysicsTicksPerSecond);
    EXPECT_FALSE(wall.get()) << "the wall-nut in its way is crushed";
    EXPECT_FALSE(cell(6).can_common_plant()) << "the ice covers the cells it passed";
    EXPECT_FALSE(cell(5).can_common_plant());
    EXPECT_TRUE(cell(2).can_common_plant()) << "not yet where it has not been";
    EXPECT_EQ(glissor->curr_be_attack_status(), Zombie000Base::kIsNorm);

    glissor->hp_component()->Hp_loss_death(false);
    seconds(IceRoad().exist_time - 1.0);
    ASSERT_TRUE(road.get()) << "the road outlives its machine";
    EXPECT_FALSE(cell(6).can_common_plant());
    seconds(2.0);
    EXPECT_FALSE(road.get()) << "melted 30 s after the machine died";
    EXPECT_TRUE(cell(6).can_common_plant());
}

// A machine killed by damage blows up in the next step and is gone after its blast; a bomb removes it
// without a blast, and a caltrop wrecks it in place without one.
TEST_F(IceMachine, HowItDiesDecidesWhetherItBlowsUp) {
    struct Case {
        const char* name;
        void (*kill)(Zombie013Glissor&);
        bool blows_up;
    };
    const Case cases[] = {
        {"peas", [](Zombie013Glissor& z) { z.hp_component()->Hp_loss(5000); }, true},
        {"cherry bomb", [](Zombie013Glissor& z) { z.be_bomb(1800, true); }, false},
        {"caltrop", [](Zombie013Glissor& z) { z.be_caltrop(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Zombie013Glissor* glissor = machine(600.0);
        ASSERT_TRUE(glissor);
        seconds(0.5);
        WeakRef<Zombie000Base> ref(glissor);
        c.kill(*glissor);
        seconds(2.0 / SceneTree::kPhysicsTicksPerSecond);
        if (Zombie013Glissor* still = dynamic_cast<Zombie013Glissor*>(ref.get()))
            EXPECT_EQ(still->is_blowing_up(), c.blows_up);
        else
            EXPECT_FALSE(c.blows_up) << "gone at once only without a blast";
        seconds(Zombie013Glissor::kBlastSeconds + 0.1);
        if (c.blows_up) {
            EXPECT_FALSE(ref.get()) << "gone after its blast";
        }
        if (Zombie000Base* left = ref.get())
            left->free_now();
    }
}

// At its third body stage it shakes and loses 2 hit points every 0.1 s with nothing hitting it.
TEST_F(IceMachine, AtItsThirdStageItKeepsLosingHitPoints) {
    Zombie013Glissor* glissor = machine(600.0);
    ASSERT_TRUE(glissor);
    seconds(0.1);
    HpComponent& hp = *glissor->hp_component();
    hp.Hp_loss(hp.curr_hp() - 400, AttackMode::Real, true, false);
    EXPECT_TRUE(glissor->get_node_as<CanvasItem>(Zombie013Glissor::kSmoke)->visible());
    const int after_hit = hp.curr_hp();
    seconds(1.0);
    EXPECT_NEAR(hp.curr_hp(), after_hit - 10 * Zombie013Glissor::kShakeLoss, Zombie013Glissor::kShakeLoss);
}

// The lawn for a reviewer ("ice_screens/ice_road.png" in the working folder): an ice machine that has
// iced most of its lane, a bobsled team sliding on its road and a single rider walking.
TEST_F(IceMachine, TheIceRoadForAReviewer) {
    Zombie013Glissor* glissor = machine(760.0);
    ASSERT_TRUE(glissor);
    seconds(25.0);
    Zombie000Base* team = spawn(ZombieType::Z014Bobsled, kLane, 800.0);
    Zombie000Base* rider = spawn(ZombieType::Z1001BobsledSingle, kLane + 1, 600.0);
    ASSERT_TRUE(team && rider);
    seconds(5.0);
    EXPECT_FALSE(cell(6).can_common_plant());
    SoftwareRenderer screen(800, 600);
    Canvas canvas;
    canvas.draw(tree, screen, Color{0.0f, 0.0f, 0.0f, 1.0f});
    std::filesystem::create_directories("ice_screens");
    EXPECT_TRUE(screen.save_png("ice_screens/ice_road.png").ok());
}

}  // namespace
}  // namespace lk::game::test
