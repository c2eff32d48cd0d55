#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character_fixture.h"
#include "detect_doubles.h"
#include "game/character/components/attack_component_zombie_ladder.h"
#include "game/character/components/attack_component_zombie_norm.h"
#include "game/character/components/detect_component_zombie.h"
#include "game/character/components/hp_component.h"

namespace lk::game::test {
namespace {

using Factor = AttackComponentBase::E_IsAttackFactors;
using Reason = ComponentNormBase::E_IsEnableFactor;
using Speed = Character000Base::E_Influence_Speed_Factor;

// A zombie at x 300 in lane 0 whose bite component A looks left (the zombie base wires it to the
// speed product and is_attack), and a plant in its ray.
class Bites : public CharacterTest {
  protected:
    template <class A = AttackComponentZombieNorm>
    A* zombie_with() {
        auto built = make_zombie(270);
        built->lane = 0;
        built->random_speed_range = {1.0, 1.0};
        built->set_position({300, 300});
        A* attack = add_attack<A, DetectComponentZombie>(*built);
        zombie = enter(std::move(built));
        decisions.clear();
        attack->signal_change_is_attack.connect([this](bool v) { decisions.push_back(v); });
        return attack;
    }
    PlantCharacter* plant_at(double x, int hp = 300, PlantType kind = PlantType::P001PeaShooterSingle) {
        auto built = PlantCharacter::make(hp, 0, kind);
        built->set_position({x, 300});
        return enter(std::move(built));
    }
    // One drawn frame with one physics step: overlaps, then the detector's judgement.
    void frame() { driver.frame(SceneTree::kPhysicsStep); }
    static int hp(const Character000Base* c) { return c->hp_component()->curr_hp(); }

    TestZombie* zombie = nullptr;
    std::vector<bool> decisions;
};

// The bite follows the speed product: 13 per 8-step bite at full speed, 6 slowed, 0 frozen, and the
// counter runs on while frozen.
TEST_F(Bites, DamagePerStepFollowsTheSpeedProduct) {
    struct Case {
        std::string name;
        Speed factor;
        double value;
        int per_step;
        int per_min;
    };
    const Case cases[] = {
        {"full speed", Speed::HammerZombieSpeed, 1.0, 13, 100},
        {"slowed", Speed::IceDecelerateSpeed, 0.5, 6, 50},
        {"frozen", Speed::IceFreezeSpeed, 0.0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* attack = zombie_with();
        PlantCharacter* plant = plant_at(270);
        frame();
        ASSERT_TRUE(attack->is_attack_res());
        zombie->update_speed_factor(c.value, c.factor);
        EXPECT_EQ(attack->curr_attack_value_per_min(), c.per_min);
        driver.step_physics(7);
        EXPECT_EQ(hp(plant), 300);
        driver.step_physics(1);
        EXPECT_EQ(hp(plant), 300 - c.per_step);
        driver.step_physics(3);
        EXPECT_EQ(attack->frame_counter(), 3);
        driver.step_physics(5);
        EXPECT_EQ(hp(plant), 300 - 2 * c.per_step);
        zombie->free_now();
        plant->free_now();
    }
}

// 300 hit points at 100 per second: 24 steps of 13, the first on the 8th step, 192 steps in all.
TEST_F(Bites, PlantOf300EatenIn192Steps) {
    zombie_with();
    PlantCharacter* plant = plant_at(270);
    frame();
    ASSERT_EQ(decisions, std::vector<bool>{true});
    const WeakRef<PlantCharacter> eaten(plant);
    driver.step_physics(191);
    EXPECT_EQ(hp(plant), 1);
    driver.step_physics(1);
    EXPECT_FALSE(eaten.is_alive()) << "dead and freed on the 192nd step";
}

// No bite while the zombie has no target, is disabled or some condition does not hold.
TEST_F(Bites, NoBiteWithoutEveryCondition) {
    struct Case {
        std::string name;
        bool anim_allows;
        bool disabled;
    };
    const Case cases[] = {{"animation forbids", false, false}, {"disabled", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* attack = zombie_with();
        PlantCharacter* plant = plant_at(270);
        frame();
        attack->update_is_attack_factors(c.anim_allows, Factor::Anim);
        if (c.disabled)
            attack->disable_component(Reason::Death);
        driver.step_physics(32);
        EXPECT_EQ(hp(plant), 300);
        EXPECT_FALSE(attack->is_attack_res());
        zombie->free_now();
        plant->free_now();
    }
    auto* alone = zombie_with();
    frame();
    driver.step_physics(32);
    EXPECT_FALSE(alone->is_attack_res());
}

// attack_once: the target's bite reaction while the zombie lives, else 25 off a remembered brain.
TEST_F(Bites, AttackOnceBitesTheTargetElseTheBrain) {
    auto* attack = zombie_with();
    attack->detect_component()->is_detect_items = int(MainGameItemBase::E_ItemType::Brain);
    attack->detect_component()->update_curr_collision_lay(DetectComponent::kLookForPlants);
    auto* brain = root()->add_child(std::make_unique<TestItem>(MainGameItemBase::E_ItemType::Brain));
    brain->set_position({270, 300});
    frame();
    ASSERT_EQ(attack->detect_component()->brain(), brain);
    attack->attack_once();
    EXPECT_EQ(brain->bitten, 25);
    brain->free_now();
    PlantCharacter* plant = plant_at(270);
    frame();
    ASSERT_EQ(attack->detect_component()->enemy_can_be_attacked(), plant);
    attack->attack_once();
    EXPECT_EQ(hp(plant), 300) << "the single bite only flashes the plant";
}

// The ladder bite places its ladder once, on the Shell plant or on a Norm plant that takes one, in
// place of that bite step; later steps bite.
TEST_F(Bites, LadderPlacedOnceInPlaceOfABite) {
    struct Case {
        std::string name;
        bool shell;
        bool norm_takes_ladder;
        bool ladder;
    };
    const Case cases[] = {
        {"plain plant", false, false, false},
        {"plant that takes a ladder", false, true, true},
        {"pumpkin", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* attack = zombie_with<AttackComponentZombieLadder>();
        auto* cell = root()->add_child(std::make_unique<PlantCell>());
        PlantCharacter* norm = plant_at(270);
        norm->cell = cell;
        norm->can_ladder = c.norm_takes_ladder;
        cell->set_plant_in_cell(PlacePlantInCell::Norm, *norm);
        PlantCharacter* shell = nullptr;
        if (c.shell) {
            shell = plant_at(270, 300, PlantType::P031Pumpkin);
            shell->cell = cell;
            cell->set_plant_in_cell(PlacePlantInCell::Shell, *shell);
        }
        std::vector<LawnPlant*> ladders;
        attack->signal_ladder.connect([&](LawnPlant* p) { ladders.push_back(p); });
        frame();
        PlantCharacter* bitten = shell ? shell : norm;
        ASSERT_EQ(attack->detect_component()->enemy_can_be_attacked(), bitten);
        driver.step_physics(16);
        const int steps_bitten = c.ladder ? 1 : 2;
        EXPECT_EQ(hp(bitten), 300 - 13 * steps_bitten);
        EXPECT_EQ(ladders.size(), c.ladder ? 1u : 0u);
        if (c.ladder) {
            EXPECT_EQ(ladders[0], static_cast<LawnPlant*>(bitten));
        }
        EXPECT_EQ(attack->is_can_ladder, !c.ladder);
        driver.step_physics(16);
        EXPECT_EQ(ladders.size(), c.ladder ? 1u : 0u);
        zombie->free_now();
        norm->free_now();
        if (shell)
            shell->free_now();
        cell->free_now();
    }
}

// Every condition update decides again and announces it, changed or not; disabling passes its reason
// to the detector, which reports no target, so the attack ends.
TEST_F(Bites, ConditionsDecideAtEveryUpdate) {
    auto* attack = zombie_with();
    plant_at(270);
    frame();
    attack->update_is_attack_factors(false, Factor::Character);
    attack->update_is_attack_factors(false, Factor::Character);
    attack->update_is_attack_factors(true, Factor::Character);
    EXPECT_EQ(decisions, (std::vector<bool>{true, false, false, true}));
    attack->disable_component(Reason::Jump);
    EXPECT_EQ(attack->detect_component()->is_enable_factor(Reason::Jump), false);
    EXPECT_EQ(attack->detect_component()->enemy_can_be_attacked(), nullptr);
    EXPECT_EQ(decisions.back(), false);
    attack->enable_component(Reason::Jump);
    EXPECT_EQ(attack->is_attack_factors().at(Factor::Enbale), true);
    EXPECT_FALSE(attack->is_attack_res()) << "no target until the detector judges again";
    frame();
    EXPECT_TRUE(attack->is_attack_res());
    EXPECT_EQ(decisions.back(), true);
}

}  // namespace
}  // namespace lk::game::test
