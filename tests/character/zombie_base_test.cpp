#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "character_fixture.h"
#include "detect_doubles.h"
#include "game/character/components/attack_component_zombie_norm.h"
#include "game/character/components/detect_component_zombie.h"
#include "game/character/components/drop_item_component.h"
#include "game/character/components/hp_component.h"
#include "game/character/components/move_component.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/core/services.h"
#include "support/log_capture.h"

namespace lk::game::test {
namespace {

using Factor = MoveComponent::E_MoveFactor;
using Reason = ComponentNormBase::E_IsEnableFactor;

// A zombie at x 300 in lane 0 with the components a walker has: a bite looking left, a movement at
// its set speed and loot; the zombie base wires them itself.
class ZombieBase : public CharacterTest {
  protected:
    TestZombie* walker(bool ignore_ladder = false, int hp = 270, double x = 300.0) {
        auto built = make_zombie(hp);
        built->lane = 0;
        built->random_speed_range = {1.0, 1.0};
        built->is_ignore_ladder = ignore_ladder;
        built->set_position({x, 300});
        attack = add_attack<AttackComponentZombieNorm, DetectComponentZombie>(*built);
        auto moving = std::make_unique<MoveComponent>();
        moving->update_move_mode(MoveComponent::E_MoveMode::Speed);
        move = CharacterSceneBuilder::add_owned(*built, std::move(moving), *built, true);
        drops = CharacterSceneBuilder::add_owned(*built, std::make_unique<DropItemComponent>(), *built);
        drops->drop_coin_rate = 1.0;
        return enter(std::move(built));
    }
    PlantCharacter* plant_at(double x) {
        auto built = PlantCharacter::make(300, 0);
        built->set_position({x, 300});
        return enter(std::move(built));
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            driver.frame(SceneTree::kPhysicsStep);
    }

    AttackComponentZombieNorm* attack = nullptr;
    MoveComponent* move = nullptr;
    DropItemComponent* drops = nullptr;
};

// Meeting a plant stops the walk, sets is_attack and moves the on-attack box forward; the plant's death
// lets the zombie walk on.
TEST_F(ZombieBase, AttackingStopsTheWalkUntilTheTargetIsGone) {
    TestZombie* zombie = walker();
    frames(2);
    const double start_x = zombie->position().x;
    frames(30);
    EXPECT_LT(zombie->position().x, start_x) << "walks by speed before it meets anything";
    PlantCharacter* plant = plant_at(zombie->position().x - 30);
    frames(3);
    EXPECT_TRUE(zombie->is_attack);
    EXPECT_TRUE(move->move_factor(Factor::IsAttack));
    EXPECT_FALSE(move->is_move());
    const double eating_x = zombie->position().x;
    frames(30);
    EXPECT_EQ(zombie->position().x, eating_x);
    EXPECT_LT(plant->hp_component()->curr_hp(), 300);
    plant->hp_component()->Hp_loss(1000);
    frames(3);
    EXPECT_FALSE(zombie->is_attack);
    EXPECT_TRUE(move->is_move());
    frames(10);
    EXPECT_LT(zombie->position().x, eating_x);
}

// The speed product reaches the movement and the bite alike.
TEST_F(ZombieBase, TheSpeedProductReachesMovementAndBite) {
    TestZombie* zombie = walker();
    frames(2);
    zombie->be_ice_decelerate(10.0);
    EXPECT_DOUBLE_EQ(move->curr_speed(), 10.0);
    EXPECT_EQ(attack->curr_attack_value_per_min(), 50);
}

// A zombie that starts off the battlefield walks at twice its speed until it is on the lawn, looked at
// every 0.3 s; one that starts on it walks at its own.
TEST_F(ZombieBase, AZombieOffTheBattlefieldHurriesOntoIt) {
    walker(false, 270, 799.0);
    MoveComponent* near_move = move;
    TestZombie* far = walker(false, 270, 830.0);
    frames(2);
    EXPECT_DOUBLE_EQ(near_move->curr_speed(), 20.0);
    EXPECT_DOUBLE_EQ(move->curr_speed(), 40.0);
    for (int step = 0; step < 120 && move->curr_speed() > 20.0; ++step)
        frames(1);
    EXPECT_DOUBLE_EQ(move->curr_speed(), 20.0) << "on the lawn";
    EXPECT_LT(far->global_position().x, 800.0);
    EXPECT_GT(far->global_position().x, 800.0 - 40.0 * 0.35) << "back to its speed within a check";
}

// Its detector bites laddered plants only when the zombie ignores ladders.
TEST_F(ZombieBase, TheDetectorFollowsTheLadderSetting) {
    for (bool ignore : {false, true}) {
        SCOPED_TRACE(ignore);
        TestZombie* zombie = walker(ignore);
        EXPECT_EQ(attack->detect_component()->is_attack_ladder_plant, ignore);
        zombie->free_now();
    }
}

// Death disables the bite for Death and rolls the loot; hypnosis turns the detector to zombies and
// restarts the walk.
TEST_F(ZombieBase, DeathAndHypnosisReachTheComponents) {
    lk::test::LogCapture quiet;
    start_services(tree, {});
    std::vector<std::string> published;
    EventBus::singleton()->subscribe(
        events::kCreateCoin, {tree.root(), "coin", [&](const VariantList&) { published.push_back("coin"); }});
    TestZombie* hypnotised = walker();
    frames(2);
    hypnotised->be_hypno();
    EXPECT_EQ(attack->detect_component()->curr_collision_lay(), DetectComponent::C_LayTypeValueDetection[0]);
    EXPECT_EQ(move->walking_status(), MoveComponent::WalkingStatus::start);
    hypnotised->free_now();

    TestZombie* dying = walker();
    frames(2);
    dying->hp_component()->Hp_loss(10000);
    EXPECT_EQ(attack->is_enable_factor(Reason::Death), false);
    frames(2);
    EXPECT_EQ(published, (std::vector<std::string>{"coin"}));
}

// A change of swimming holds the walk for 0.2 s of game time, whatever the game speed (so a battle in
// the pool plays alike at every speed), then shows the shadow only out of the water.
TEST_F(ZombieBase, ChangingWaterHoldsTheWalkBrieflyInGameTime) {
    struct Case {
        double scale;
        double real_still_held;  // real seconds after the change: still held
        double real_released;    // and further real seconds: the walk goes on
    };
    const Case cases[] = {{1.0, 0.15, 0.1}, {4.0, 0.04, 0.02}};
    for (const Case& c : cases) {
        SCOPED_TRACE("time scale " + std::to_string(c.scale));
        tree.set_time_scale(c.scale);
        TestZombie* zombie = walker();
        frames(2);
        zombie->change_is_swimming(true);
        EXPECT_TRUE(move->move_factor(Factor::IsSwimingChange));
        driver.advance(c.real_still_held);
        EXPECT_TRUE(move->move_factor(Factor::IsSwimingChange));
        driver.advance(c.real_released);
        EXPECT_FALSE(move->move_factor(Factor::IsSwimingChange));
        EXPECT_FALSE(zombie->shadow()->visible());
        zombie->change_is_swimming(false);
        driver.advance(c.real_still_held + c.real_released);
        EXPECT_TRUE(zombie->shadow()->visible());
        zombie->free_now();
    }
}

}  // namespace
}  // namespace lk::game::test
