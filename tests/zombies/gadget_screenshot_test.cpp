// The gadget zombies drawn on the lawn, each in the middle of its trick, for a reviewer
// (battle_screenshots/gadget_zombies.png in the build folder) and checked where each stands.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/camera_2d.h"
#include "engine/render/canvas.h"
#include "engine/render/software_renderer.h"
#include "gadget_fixture.h"
#include "game/character/components/bomb_component_jackbox.h"
#include "game/character/zombie/zombie_016_jackbox.h"

namespace lk::game::test {
namespace {

class GadgetScreenshot : public GadgetTest {
  protected:
    SoftwareRenderer shoot(const std::string& name) {
        SoftwareRenderer screen(800, 600);
        Canvas canvas;
        canvas.draw(tree, screen);
        std::filesystem::create_directories("battle_screenshots");
        EXPECT_TRUE(screen.save_png("battle_screenshots/" + name + ".png").ok());
        return screen;
    }
    uint32_t at(const SoftwareRenderer& screen, Vector2 global) const {
        const Vector2 p = Camera2D::world_to_screen(tree, global);
        return screen.argb(int(p.x), int(p.y));
    }
};

// The jack springing from its box, the balloon floating over a wall-nut, the digger's mound, the pogo
// over its stick and the ladder zombie by its ladder: each is drawn where it stands (its body, or the
// digger's mound, covers the lawn there).
TEST_F(GadgetScreenshot, EachOnTheLawn) {
    open();
    for (int lane = 1; lane < 5; ++lane)
        ASSERT_TRUE(plant(PlantType::P004WallNut, lane, 4));
    seconds(0.1);
    const SoftwareRenderer lawn = shoot("gadget_lawn");
    const struct {
        ZombieType kind;
        int lane;
        double x;
        double look_up;  // how far above the feet the picture is looked at
    } shown[] = {{ZombieType::Z016Jackbox, 0, 420.0, 60.0},
                 {ZombieType::Z017Balloon, 1, column_x(4) + 30.0, 110.0},
                 {ZombieType::Z018Digger, 2, 460.0, 8.0},
                 {ZombieType::Z019Pogo, 3, 520.0, 60.0},
                 {ZombieType::Z022Ladder, 4, column_x(4) + 45.0, 60.0}};
    std::vector<Zombie000Base*> made;
    for (const auto& s : shown) {
        made.push_back(spawn(s.kind, s.lane, s.x));
        ASSERT_TRUE(made.back());
    }
    seconds(0.1);
    dynamic_cast<Zombie016Jackbox*>(made[0])->bomb_component()->jack_bomb_timer().start_work(0.1);
    seconds(1.3);
    const SoftwareRenderer busy = shoot("gadget_zombies");
    for (size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(int(shown[i].kind));
        const Vector2 look = made[i]->global_position() - Vector2{0.0, shown[i].look_up};
        EXPECT_NE(at(busy, look), at(lawn, look));
    }
}

}  // namespace
}  // namespace lk::game::test
