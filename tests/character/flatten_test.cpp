/*
 * Flattens plants under different crushers and checks what is left of them. One table drives the
 * test: every row gets its own cell node holding a plant from the scene library, and a crusher
 * that never enters the tree. The hit-point loss and the copy are read right after the call, the
 * plant's disappearance a frame later and the copy's end two seconds after that.
 */
#include <gtest/gtest.h>

#include <string>

#include "character_fixture.h"
#include "engine/render/sprite_2d.h"
#include "engine/scene/scene_library.h"
#include "game/character/components/hp_component.h"

namespace lk::game::test {
namespace {

struct Case {
    std::string name;
    PlantType kind;
    ZombieType crusher;
    bool copy;  // a flattened copy stays on the lawn
    bool gone;  // the plant disappears
    // Measured from the maximum, so a bite of 6000 still counts as 300; it stays 0 if no loss is
    // signalled.
    int hp_lost;
};

class Flatten : public CharacterTest {};

// Crushed plants leave a copy of their looks at 0.4 of their height for 2 s and vanish; caltrop and
// spike rock vanish without a copy, the squash is never flattened, and a gourmet bites 6000 instead.
TEST_F(Flatten, CrushedPlantsLeaveTheirCopy) {
    const Case cases[] = {
        {"a plant under a gargantuar", PlantType::P001PeaShooterSingle, ZombieType::Z024Gargantuar, true,
         true, 300},
        {"a caltrop", PlantType::P022Caltrop, ZombieType::Z024Gargantuar, false, true, 300},
        {"a squash", PlantType::P018Squash, ZombieType::Z024Gargantuar, false, false, 0},
        {"a plant under a gourmet", PlantType::P001PeaShooterSingle, ZombieType::Z030Gourmet, false, true,
         300},
        {"a squash under a gourmet", PlantType::P018Squash, ZombieType::Z030Gourmet, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* container = root()->make_child<Node2D>("Cell");
        auto made = SceneLibrary::singleton().instance(kTestPlantScene);
        auto* plant = static_cast<PlantCharacter*>(made.get());
        plant->kind = c.kind;
        plant->set_position({200, 300});
        container->add_child(std::move(made));
        // Tints the body first, so that comparing the copy's colour with the plant's shows that
        // the tint was carried over.
        plant->body()->set_other_color(BodyCharacter::E_ChangeColors::IceColor,
                                       Character000Base::kIceDecelerateColor);
        TestZombie crusher(c.crusher);
        int lost = 0;
        plant->hp_component()->signal_hp_loss.connect(
            [&lost, hp = plant->hp_component()](int curr, bool) { lost = hp->max_hp - curr; });
        // Taken before the flattening, as the place where the copy has to appear.
        const Transform2D body_at = plant->body()->get_global_transform();
        plant->be_flattened_from_enemy(&crusher);
        EXPECT_EQ(lost, c.hp_lost);
        // The plant's own Body lies one level deeper, under TestPlant, so a Body directly in the
        // cell can only be the copy.
        auto* copy = container->get_node_as<BodyCharacter>("Body");
        ASSERT_EQ(copy != nullptr, c.copy);
        if (copy) {
            EXPECT_EQ(copy->global_position(), body_at.origin);
            EXPECT_DOUBLE_EQ(copy->global_scale().y, 0.4);
            EXPECT_EQ(copy->modulate(), plant->body()->modulate());
            auto* head = copy->get_node_as<Sprite2D>("BodyCorrect/Head/PeaShooter_head");
            ASSERT_NE(head, nullptr);
            EXPECT_EQ(head->texture(),
                      plant->get_node_as<Sprite2D>("Body/BodyCorrect/Head/PeaShooter_head")->texture());
        }
        seconds(1.0 / 60.0);
        EXPECT_EQ(container->get_node("TestPlant") == nullptr, c.gone);
        seconds(2.0);
        EXPECT_EQ(container->get_node("Body"), nullptr);  // the copy lay 2 s on the lawn
        container->free_now();
    }
}

}  // namespace
}  // namespace lk::game::test
