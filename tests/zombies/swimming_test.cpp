// Zombies in the back yard's water lanes meet the real pool: the swim box at their feet notices the
// water, the body sinks and the zombie swims; leaving the water reports at once.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/anim/animation_player.h"
#include "engine/render/canvas.h"
#include "engine/render/software_renderer.h"

#include "game/character/body_character.h"
#include "game/character/components/move_component.h"
#include "game/character/components/swim_box_component.h"
#include "game/manager/plant_cell_manager.h"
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
    Swimming() { plant_doubles = false; }
    void SetUp() override {
        ZombieBattleTest::SetUp();
        open_lawn(kBackYard);
    }
    // Drawn frames, as the running game has them: the swim switch waits on real time.
    void frames_for(double s) {
        for (int i = 0; i < int(std::lround(s * SceneTree::kPhysicsTicksPerSecond)); ++i)
            driver.frame(SceneTree::kPhysicsStep);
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
    frames_for(0.3);
    EXPECT_FALSE(zombie->is_swimming) << "still sinking";
    EXPECT_GT(body_y(zombie), 0.0);
    EXPECT_LT(body_y(zombie), SwimBoxComponentNorm::kSinkDepth);
    frames_for(0.5);
    EXPECT_TRUE(zombie->is_swimming);
    EXPECT_DOUBLE_EQ(body_y(zombie), SwimBoxComponentNorm::kSinkDepth);
    EXPECT_FALSE(zombie->shadow()->visible());

    place(zombie, kOnLandX);
    frames_for(0.05);
    EXPECT_FALSE(zombie->is_swimming);
    EXPECT_GT(body_y(zombie), 0.0) << "the body is still rising";
    frames_for(1.0);
    EXPECT_DOUBLE_EQ(body_y(zombie), 0.0);
    EXPECT_TRUE(zombie->shadow()->visible());
}

// A dead zombie's body drifting out of the water reports nothing.
TEST_F(Swimming, ADeadZombieLeavingTheWaterReportsNothing) {
    Zombie000Base* zombie = spawn(ZombieType::Z001Norm, kWaterLane, kInWaterX);
    ASSERT_TRUE(zombie);
    frames_for(0.8);
    ASSERT_TRUE(zombie->is_swimming);
    hp(zombie).Hp_loss_death(false);
    place(zombie, kOnLandX);
    frames_for(0.1);
    EXPECT_TRUE(zombie->is_swimming);
}

// A zombie of a land lane never swims.
TEST_F(Swimming, ALandLaneZombieNeverSwims) {
    Zombie000Base* zombie = spawn(ZombieType::Z001Norm, kLandLane, kInWaterX);
    ASSERT_TRUE(zombie);
    frames_for(1.0);
    EXPECT_FALSE(zombie->is_swimming);
    EXPECT_DOUBLE_EQ(body_y(zombie), 0.0);
}

// The back yard for a reviewer ("pool_screens/backyard.png" in the working folder): an ordinary and a
// cone zombie swimming, cut at the water line, a snorkel under water, a dolphin rider riding and a pole
// vaulter in mid-vault over a wall-nut.
TEST_F(Swimming, TheBackYardForAReviewer) {
    Zombie000Base* swimmer = spawn(ZombieType::Z001Norm, kWaterLane, kInWaterX);
    Zombie000Base* cone = spawn(ZombieType::Z003Cone, kWaterLane + 1, kInWaterX - 120.0);
    battle->plant_cell_manager()->cell_at(1, 5)->create_plant(PlantType::P004WallNut, false, false);
    const double wall_x = battle->plant_cell_manager()->cell_at(1, 5)->global_position().x;
    Zombie000Base* vaulter = spawn(ZombieType::Z004PoleVaulter, 1, wall_x + 160.0);
    Zombie000Base* snorkel = spawn(ZombieType::Z012Snorkle, kWaterLane, kInWaterX - 240.0);
    Zombie000Base* rider = spawn(ZombieType::Z015Dolphinrider, kWaterLane + 1, kInWaterX + 60.0);
    ASSERT_TRUE(swimmer && cone && vaulter && snorkel && rider);
    for (int frame = 0; frame < 20 * SceneTree::kPhysicsTicksPerSecond; ++frame) {
        driver.frame(SceneTree::kPhysicsStep);
        if (auto* clips = vaulter->get_node_as<AnimationPlayer>("AnimationPlayer");
            clips && clips->current_animation() == "vault" && clips->current_animation_position() > 0.5)
            break;
    }
    EXPECT_TRUE(swimmer->is_swimming && cone->is_swimming && snorkel->is_swimming && rider->is_swimming);
    EXPECT_EQ(snorkel->curr_be_attack_status(), Zombie000Base::kIsDownPool);
    EXPECT_EQ(vaulter->curr_be_attack_status(), Zombie000Base::kIsJump);
    SoftwareRenderer screen(800, 600);
    Canvas canvas;
    canvas.draw(tree, screen, Color{0.0f, 0.0f, 0.0f, 1.0f});
    std::filesystem::create_directories("pool_screens");
    EXPECT_TRUE(screen.save_png("pool_screens/backyard.png").ok());
}

}  // namespace
}  // namespace lk::game::test
