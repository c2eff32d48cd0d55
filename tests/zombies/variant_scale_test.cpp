#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene_library.h"
#include "game/character/components/hp_stage_change_component.h"
#include "game/character/components/hurt_box_component_zombie.h"
#include "game/core/character_registry.h"
#include "zombie_battle_fixture.h"

namespace lk::game::test {
namespace {

using Attr = Zombie000Base::E_ZInitAttr;
using InitType = Character000Base::E_CharacterInitType;

struct Case {
    std::string name;
    bool mini;
    bool big;
    double scale;
    int body;
    int armour;
    std::vector<int> body_stages;
    std::vector<int> armour_stages;
    int death_hp;
    double hurt_box_scale;
};

class VariantScale : public ZombieBattleTest {};

// A mini zombie is half as big with half the hit points and a quarter of the thresholds, its hurt box
// doubled to keep its size on screen; a big one is 1.5 times as big with four times the hit points and
// thresholds; with both, the mini steps come first (a cone: 270 and 370 become 540 and 740). The last
// body threshold stays the death threshold.
TEST_F(VariantScale, MiniAndBigHitPointsAndThresholds) {
    const Case cases[] = {
        {"ordinary", false, false, 1.0, 270, 370, {179, 89}, {245, 122, 0}, 89, 1.0},
        {"mini", true, false, 0.5, 135, 185, {44, 22}, {61, 30, 0}, 22, 2.0},
        {"big", false, true, 1.5, 1080, 1480, {716, 356}, {980, 488, 0}, 356, 1.0},
        {"mini and big", true, true, 1.5, 540, 740, {176, 88}, {244, 120, 0}, 88, 2.0},
    };
    const std::string path(CharacterRegistry::find_zombie_row(ZombieType::Z003Cone)->zombie_scenes.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<Node> made = SceneLibrary::singleton().instance(path);
        auto* zombie = dynamic_cast<Zombie000Base*>(made.get());
        ASSERT_TRUE(zombie);
        zombie->init_zombie({{Attr::CharacterInitType, Variant(int(InitType::IsShow))},
                             {Attr::IsMiniZombie, Variant(c.mini)},
                             {Attr::IsBigZombie, Variant(c.big)}});
        tree.root()->add_child(std::move(made));
        EXPECT_DOUBLE_EQ(zombie->scale().x, c.scale);
        EXPECT_DOUBLE_EQ(zombie->scale().y, c.scale);
        EXPECT_EQ(hp(zombie).max_hp, c.body);
        EXPECT_EQ(hp(zombie).curr_hp(), c.body);
        EXPECT_EQ(hp(zombie).max_hp_armor1, c.armour);
        EXPECT_EQ(hp(zombie).curr_hp_armor1(), c.armour);
        EXPECT_EQ(zombie->hp_stage_change_component()->boundary_value_hp, c.body_stages);
        EXPECT_EQ(zombie->hp_stage_change_component()->boundary_value_hp_armor1, c.armour_stages);
        EXPECT_EQ(hp(zombie).death_hp(), c.death_hp);
        EXPECT_DOUBLE_EQ(zombie->zombie_hurt_box()->scale().x, c.hurt_box_scale);
        zombie->free_now();
    }
}

}  // namespace
}  // namespace lk::game::test
