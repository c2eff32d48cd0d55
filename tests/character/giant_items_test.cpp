#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "character_fixture.h"
#include "detect_doubles.h"
#include "game/character/components/attack_component_zombie_gargantuar.h"
#include "game/character/components/attack_component_zombie_glissor.h"
#include "game/character/components/attack_component_zombie_gourmet.h"
#include "game/character/components/detect_component_zombie.h"

namespace lk::game::test {
namespace {

using ItemType = MainGameItemBase::E_ItemType;

// A giant at x 300 in lane 0 whose detector (items on) looks left, and items put in or out of its ray.
class GiantItems : public CharacterTest {
  protected:
    // The gargantuars look for vases and brains through the plain detector; the gourmet and the ice
    // machine through the zombies' own.
    template <class A, class D = DetectComponentZombie>
    A* giant() {
        auto built = make_zombie(3000);
        built->lane = 0;
        built->set_position({300, 300});
        A* attack = add_attack<A, D>(*built);
        attack->detect_component()->is_detect_items = 3;
        zombie = enter(std::move(built));
        return attack;
    }
    TestItem* item(ItemType type, double x = 270) {
        auto* made = root()->add_child(std::make_unique<TestItem>(type));
        made->set_position({x, 300});
        return made;
    }
    void frame() { driver.frame(SceneTree::kPhysicsStep); }
    // Two frames for the detector to see what is in its rays, then one whole swing.
    void swing(AttackComponentZombieGargantuar& smash) {
        frame();
        frame();
        smash.anim_start();
        smash.attack_once();
    }

    TestZombie* zombie = nullptr;
};

// A gargantuar's swing breaks a vase open or flattens a brain that its detector holds.
TEST_F(GiantItems, TheGargantuarBreaksAVaseAndFlattensABrain) {
    auto* smash = giant<AttackComponentZombieGargantuar, DetectComponent>();
    TestItem* pot = item(ItemType::Pot);
    swing(*smash);
    EXPECT_EQ(pot->opened, 1);
    pot->free_now();
    TestItem* brain = item(ItemType::Brain);
    swing(*smash);
    EXPECT_EQ(brain->flattened, 1);
}

// A vase or brain that has left the rays since an earlier swing is not struck from afar.
TEST_F(GiantItems, ItemsOutOfReachAreNotStruckAtTheNextSwing) {
    auto* smash = giant<AttackComponentZombieGargantuar, DetectComponent>();
    TestItem* pot = item(ItemType::Pot);
    swing(*smash);
    ASSERT_EQ(pot->opened, 1);
    pot->set_position({900, 300});
    swing(*smash);
    EXPECT_EQ(pot->opened, 1);
    EXPECT_EQ(smash->pot(), nullptr);
}

// With no target the gourmet swallows a brain and the ice machine crushes it; a target comes first.
TEST_F(GiantItems, TheGourmetAndTheIceMachineTakeBrainsWhenNoTargetIsThere) {
    auto* gourmet = giant<AttackComponentZombieGourmet>();
    TestItem* brain = item(ItemType::Brain);
    frame();
    frame();
    gourmet->anim_start();
    gourmet->attack_once();
    EXPECT_EQ(brain->flattened, 1);
    zombie->free_now();
    brain->free_now();

    giant<AttackComponentZombieGlissor>();
    TestItem* crushed = item(ItemType::Brain);
    frame();
    frame();
    EXPECT_GE(crushed->flattened, 1);
}

}  // namespace
}  // namespace lk::game::test
