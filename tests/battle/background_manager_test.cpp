#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "battle/lawn_fixture.h"
#include "engine/render/camera_2d.h"
#include "engine/render/canvas.h"
#include "engine/render/software_renderer.h"
#include "engine/render/sprite_2d.h"
#include "game/camera/main_game_camera.h"
#include "game/manager/background_manager.h"

namespace lk::game::test {
namespace {

using Bg = ConstLevelData::GameBg;

// The default window; screenshots land in the build folder's "backgrounds" for a reviewer (see
// tools/background_montage.py).
constexpr int kShotWidth = 1200, kShotHeight = 900;
constexpr std::string_view kFogPanel = "assets/image/fog/fog_panel.svg";
constexpr double kFogInPlaceX = 280.0;

// The battle's two camera stops, and the house end (the door overlays and masks) for a reviewer.
struct View {
    Vector2 at;
    const char* suffix;
};
constexpr View kViews[] = {
    {MainGameCamera::kLawnView, ""}, {MainGameCamera::kStreetView, "_street"}, {{-330.0, 0.0}, "_house"}};

struct Shot {
    Bg bg;
    MainScenes scene;  // the battle scene a level of this background plays in
    const char* name;
};

// Every background drawn through the software renderer in the layout of its battle scene, seen from the
// lawn view, the street view and the house: a picture (more than a few colours), and no two the same.
TEST_F(LawnTest, EachBackgroundIsItsOwnPicture) {
    const Shot shots[] = {
        {Bg::FrontDay, MainScenes::MainGameFront, "front_day"},
        {Bg::FrontNight, MainScenes::MainGameFront, "front_night"},
        {Bg::Pool, MainScenes::MainGameBack, "pool_day"},
        {Bg::Fog, MainScenes::MainGameBack, "pool_night_fog"},
        {Bg::Roof, MainScenes::MainGameRoof, "roof"},
        {Bg::Cellar, MainScenes::MainGameCellar, "cellar"},
        {Bg::Stair, MainScenes::MainGameStair, "stair"},
        {Bg::Moon, MainScenes::MainGameRoof, "moon"},
        {Bg::Garage, MainScenes::MainGameGarage, "garage"},
    };
    const std::filesystem::path folder = "backgrounds";
    std::filesystem::create_directories(folder);
    std::set<std::vector<uint32_t>> seen;
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.name);
        auto level = Ref<ResourceLevelData>::make();
        level->game_BG = shot.bg;
        Global::singleton()->game_para = Ref<RefCounted>(level.get());
        lk::test::LogCapture log;
        auto* manager =
            tree.root()->add_child(std::make_unique<BackgroundManager>(MainGameLayout::load(shot.scene)));
        auto* camera = tree.root()->make_child<Camera2D>("Camera");
        camera->make_current();
        manager->init_manager();
        // The fog bank where it stands over the lawn in a fog level (the fog node rolls it in from here).
        Sprite2D* fog = nullptr;
        if (shot.bg == Bg::Fog) {
            fog = tree.root()->make_child<Sprite2D>("Fog");
            fog->set_texture(std::string(kFogPanel));
            fog->set_centered(false);
            fog->set_position({kFogInPlaceX, 0.0});
            fog->set_z_index(BackgroundManager::kFrontgroundZ);
        }
        EXPECT_EQ(log.error_count(), 0) << testing::PrintToString(log.lines());
        EXPECT_EQ(Global::singleton()->is_stair, shot.bg == Bg::Stair);
        EXPECT_EQ(Global::singleton()->is_garage, shot.bg == Bg::Garage);
        for (const View& view : kViews) {
            camera->set_position(view.at);
            SoftwareRenderer screen(kShotWidth, kShotHeight);
            Canvas canvas;
            canvas.draw(tree, screen);
            std::vector<uint32_t> samples;
            std::set<uint32_t> colours;
            for (int y = 7; y < kShotHeight; y += 30) {
                for (int x = 7; x < kShotWidth; x += 30) {
                    samples.push_back(screen.argb(x, y));
                    colours.insert(screen.argb(x, y));
                }
            }
            EXPECT_GT(colours.size(), 40u) << "a painted scene, not a few flat colours";
            EXPECT_TRUE(seen.insert(samples).second) << "differs from the others";
            const auto file = folder / (std::string(shot.name) + view.suffix + ".png");
            EXPECT_TRUE(screen.save_png(file.string()).ok()) << file;
        }
        if (fog)
            fog->free_now();
        camera->free_now();
        manager->free_now();
    }
}

}  // namespace
}  // namespace lk::game::test
