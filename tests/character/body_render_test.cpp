#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "character_fixture.h"
#include "engine/render/canvas.h"
#include "engine/render/software_renderer.h"
#include "engine/scene/scene_library.h"
#include "game/character/components/anim_component_base.h"

namespace lk::game::test {
namespace {

constexpr Color kBackground{0.0f, 0.0f, 0.0f, 1.0f};

bool is_background(Color c) {
    return c.r < 0.02f && c.g < 0.02f && c.b < 0.02f;
}
float brightness(Color c) {
    return c.r + c.g + c.b;
}
bool is_grey(Color c) {
    return std::abs(c.r - c.g) < 0.02f && std::abs(c.g - c.b) < 0.02f;
}

class BodyRender : public CharacterTest {
  protected:
    template <class T>
    T* place(std::string_view scene, Vector2 at) {
        std::unique_ptr<Node> made = SceneLibrary::singleton().instance(scene);
        auto* character = static_cast<T*>(made.get());
        character->set_position(at);
        root()->add_child(std::move(made));
        return character;
    }
    Color at(int x, int y) {
        canvas.draw(tree, out, kBackground);
        return out.pixel(x, y);
    }

    Canvas canvas;
    SoftwareRenderer out{800, 600};
};

// The rigs draw; the hit flash brightens; the imitation look is grey; the rising zombie's lowered body
// is hidden below its ground line, and shows again once it is back.
TEST_F(BodyRender, FlashImitationAndRisingFromTheGround) {
    auto* zombie = place<TestZombie>(kTestZombieScene, {300, 450});
    zombie->anim_component()->stop_anim();  // hold the rest pose
    const Vector2 cheek{300, 352};          // skin of the head, right of the eyes
    const Vector2 eye{300, 340};            // the smaller eye
    const Vector2 leg{296, 420};            // the near leg
    const Color skin = at(int(cheek.x), int(cheek.y));
    EXPECT_GT(skin.g, skin.r);  // greenish skin
    EXPECT_FALSE(is_background(at(int(leg.x), int(leg.y))));
    zombie->body()->body_light();
    EXPECT_GT(brightness(at(int(cheek.x), int(cheek.y))), brightness(skin) * 1.5f);
    seconds(0.5);
    EXPECT_NEAR(brightness(at(int(cheek.x), int(cheek.y))), brightness(skin), 0.02f);

    auto* plant = place<PlantCharacter>(kTestPlantScene, {600, 450});
    plant->anim_component()->stop_anim();
    const Vector2 plant_head{596, 395};
    const Color green = at(int(plant_head.x), int(plant_head.y));
    EXPECT_GT(green.g, green.r + 0.2f);
    plant->body()->imitater_update_material();
    const Color imitated = at(int(plant_head.x), int(plant_head.y));
    EXPECT_TRUE(is_grey(imitated));
    EXPECT_FALSE(is_background(imitated));

    zombie->run(zombie->body()->zombie_body_up_from_ground(0.5));
    // Lowered by 100 px: what stays above the ground line (y 450) shows, what falls below is cut.
    EXPECT_FALSE(is_background(at(int(eye.x), int(eye.y) + 100)));
    EXPECT_TRUE(is_background(at(int(cheek.x), int(cheek.y) + 100)));
    EXPECT_TRUE(is_background(at(int(leg.x), int(leg.y) + 100)));
    seconds(0.5);
    EXPECT_EQ(zombie->body()->position(), (Vector2{0, 0}));
    EXPECT_EQ(zombie->body()->material(), nullptr);
    EXPECT_FALSE(is_background(at(int(leg.x), int(leg.y))));
    EXPECT_NEAR(brightness(at(int(cheek.x), int(cheek.y))), brightness(skin), 0.02f);
}

}  // namespace
}  // namespace lk::game::test
