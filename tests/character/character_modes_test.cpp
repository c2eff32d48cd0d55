#include <gtest/gtest.h>

#include <string>

#include "character_fixture.h"
#include "engine/anim/animation_player.h"
#include "engine/scene/scene_library.h"
#include "game/character/components/hp_component.h"
#include "game/character/components/move_component.h"

namespace lk::game::test {
namespace {

using InitType = Character000Base::E_CharacterInitType;
using Reason = ComponentNormBase::E_IsEnableFactor;
using Factor = Character000Base::E_Influence_Speed_Factor;

struct Case {
    std::string name;
    bool zombie;
    InitType init_type;
    bool in_battle;        // wired, drawing a random speed, hit points on display
    bool attack_disabled;  // the kind's attack and sun producer off for the init type
};

// A figure on show or a garden plant can't be hit and draws no speed; a battle character is wired and
// draws its random factor at the end of the frame it entered in.
TEST_F(CharacterTest, BuiltFromItsSceneAndCreationDictionaryInEveryMode) {
    const Case cases[] = {
        {"a zombie in battle", true, InitType::IsNorm, true, false},
        {"a zombie on show", true, InitType::IsShow, false, true},
        {"a plant in battle", false, InitType::IsNorm, true, false},
        {"an almanac plant", false, InitType::IsShow, false, true},
        {"a garden plant", false, InitType::IsGarden, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<Node> made =
            SceneLibrary::singleton().instance(c.zombie ? kTestZombieScene : kTestPlantScene);
        auto* character = dynamic_cast<Character000Base*>(made.get());
        ASSERT_NE(character, nullptr);
        if (auto* zombie = dynamic_cast<TestZombie*>(character))
            zombie->init_zombie({{TestZombie::E_ZInitAttr::CharacterInitType, int(c.init_type)},
                                 {TestZombie::E_ZInitAttr::Lane, 2}});
        else
            static_cast<PlantCharacter*>(character)->init_plant(
                {{PlantCharacter::E_PInitAttr::CharacterInitType, int(c.init_type)}});
        // A zombie's scene carries its bite; plant kinds with an attack or a producer carry them as
        // plain children.
        auto* attack = c.zombie
                           ? character->get_node_as<ComponentNormBase>("AttackComponent")
                           : character->add_child(std::make_unique<ComponentNormBase>("AttackComponent"));
        ASSERT_NE(attack, nullptr);
        auto* producer = character->add_child(std::make_unique<ComponentNormBase>("CreateSunComponent"));
        root()->add_child(std::move(made));
        seconds(1.0 / 60.0);

        EXPECT_EQ(character->is_show, !c.in_battle);
        EXPECT_EQ(character->is_idle, !c.in_battle);
        EXPECT_EQ(character->hurt_box_component()->is_enabling(), c.in_battle);
        EXPECT_EQ(attack->is_enabling(), !c.attack_disabled);
        EXPECT_EQ(producer->is_enabling(), !c.attack_disabled);
        EXPECT_EQ(character->influence_speed_factor(Factor::InitRandomSpeed).has_value(), c.in_battle);
        EXPECT_EQ(character->hp_component()->is_can_look_hp(), c.in_battle);
        EXPECT_EQ(character->get_node_as<AnimationPlayer>("AnimationPlayer")->current_animation(), "idle");
        if (c.zombie) {
            EXPECT_EQ(static_cast<TestZombie*>(character)->move_component()->is_enabling(), c.in_battle);
            if (c.in_battle) {
                EXPECT_EQ(character->lane, 2);
            }
        }
        // The hit points' death reaches the character only in a battle.
        character->hp_component()->Hp_loss_death();
        EXPECT_EQ(character->is_death, c.in_battle);
        character->free_now();
    }
}

}  // namespace
}  // namespace lk::game::test
