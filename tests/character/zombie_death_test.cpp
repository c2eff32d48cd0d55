#include <gtest/gtest.h>

#include <string>

#include "character_fixture.h"

namespace lk::game::test {
namespace {

using HpClass = ZombieFamily::HpClass;
using Reason = ComponentNormBase::E_IsEnableFactor;

struct Case {
    std::string name;
    int armor1;
    int armor2;
    HpClass hp_class;
};

class ZombieDeath : public CharacterTest {};

// A zombie killed where it stands (dragged under water, wrecked on a caltrop) is dead when the call
// returns, whatever armour it wears and however its body resists, and keeps its body parts.
TEST_F(ZombieDeath, DeathNotDisappearLeavesItDeadArmourOrNot) {
    const Case cases[] = {
        {"no armour", 0, 0, HpClass::Zombie},
        {"worn gear", 370, 0, HpClass::Zombie},
        {"a held item", 0, 1100, HpClass::Zombie},
        {"both", 370, 1100, HpClass::Zombie},
        {"the armoured zombie's resistant body", 0, 0, HpClass::Armored},
        {"the armoured zombie with gear", 370, 1100, HpClass::Armored},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestZombie* zombie = enter(make_zombie(1000, c.armor1, c.armor2, c.hp_class));
        int stages = 0;
        zombie->hp_stage_change_component()->signal_hp_stage_change.connect([&stages](int) { ++stages; });
        int total = -1;
        zombie->zombie_hp()->signal_zombie_hp_loss.connect([&total](int t) { total = t; });
        zombie->character_death_not_disappear();
        EXPECT_TRUE(zombie->is_death);
        EXPECT_EQ(zombie->zombie_hp()->get_all_hp(), 0);
        EXPECT_EQ(total, 1000 + c.armor1 + c.armor2);
        EXPECT_EQ(stages, 0);  // without drops: nothing falls off
        EXPECT_FALSE(zombie->is_queued_for_deletion());
        zombie->free_now();
    }
}

// A dead zombie's body runs down 1 hit point every 4th step; once at 0 its hurt box is disabled for
// Death, once: the run-down is done and does not act again.
TEST_F(ZombieDeath, RunDownEndsOnce) {
    TestZombie* zombie = enter(make_zombie(1101));  // dies at 366 with the default stages
    HpComponentZombie* hp = zombie->zombie_hp();
    HurtBoxComponent* boxes = zombie->hurt_box_component();
    zombie->be_attacked_bullet(1101 - 366, AttackMode::Norm);
    ASSERT_TRUE(zombie->is_death);
    ASSERT_EQ(hp->curr_hp(), 366);
    driver.step_physics(366 * 4 - 1);
    EXPECT_EQ(hp->curr_hp(), 1);
    EXPECT_TRUE(boxes->is_enabling());  // until the body is at 0, the remains still take hits
    driver.step_physics(1);
    EXPECT_EQ(hp->curr_hp(), 0);
    EXPECT_EQ(boxes->is_enable_factor(Reason::Death), false);
    EXPECT_FALSE(hp->is_physics_processing());
    // Nothing repeats it: a reason cleared afterwards stays cleared.
    boxes->enable_component(Reason::Death);
    driver.step_physics(8);
    EXPECT_TRUE(boxes->is_enabling());
}

}  // namespace
}  // namespace lk::game::test
