#include <gtest/gtest.h>

#include "engine/render/camera_2d.h"
#include "engine/render/canvas.h"
#include "engine/render/software_renderer.h"
#include "game/camera/main_game_camera.h"
#include "game/character/components/anim_component_base.h"
#include "game/manager/zm_zombie_show_in_start.h"
#include "waves/wave_battle_fixture.h"

namespace lk::game::test {
namespace {

class ZombiePreviewTest : public WaveBattleTest {};

// The preview's zombies stand on the street whole: the coat of the torso, drawn at the body's own draw
// order, shows above the street rather than under it.
TEST_F(ZombiePreviewTest, AStandingZombieShowsItsTorsoOverTheStreet) {
    lk::test::LogCapture quiet;
    play(R"({"look_show_zombie": false, "max_wave": 10, "start_time": 1000, "zombie_refresh_types": [1]})");
    zombies->create_prepare_show_zombies();
    ASSERT_FALSE(zombies->zombie_show_in_start().show_zombies_array().empty());
    Zombie000Base* shown = zombies->zombie_show_in_start().show_zombies_array().front().get();
    ASSERT_TRUE(shown);
    for (const auto& other : zombies->zombie_show_in_start().show_zombies_array()) {
        if (other.get() != shown)
            other.get()->set_visible(false);
    }
    shown->anim_component()->stop_anim();  // the rest pose
    auto* camera = tree.root()->make_child<Camera2D>("Camera");
    camera->set_position(MainGameCamera::kStreetView);
    camera->make_current();
    SoftwareRenderer screen(800, 600);
    Canvas canvas;
    canvas.draw(tree, screen);
    // The coat's own brown (#5B4A3A) in the torso, right of the tie.
    const Vector2 torso = shown->global_position() + Vector2{6.0, -74.0} - MainGameCamera::kStreetView;
    const uint32_t pixel = screen.argb(int(torso.x), int(torso.y));
    EXPECT_EQ(pixel & 0xFFFFFF, 0x5B4A3Au) << std::hex << pixel;
}

}  // namespace
}  // namespace lk::game::test
