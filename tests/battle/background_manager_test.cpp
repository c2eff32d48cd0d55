#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "battle/lawn_fixture.h"
#include "engine/render/canvas.h"
#include "engine/render/software_renderer.h"
#include "game/manager/background_manager.h"

namespace lk::game::test {
namespace {

using Bg = ConstLevelData::GameBg;

// Every background drawn through the software renderer: a picture (more than a few colours), and no two
// the same. The back yard's layout has the pool that the pool backgrounds dress.
TEST_F(LawnTest, EachBackgroundIsItsOwnPicture) {
    const Bg all[] = {Bg::FrontDay, Bg::FrontNight, Bg::Pool, Bg::Fog,   Bg::Roof,
                      Bg::Cellar,   Bg::Stair,      Bg::Moon, Bg::Garage};
    std::set<std::vector<uint32_t>> seen;
    for (Bg bg : all) {
        SCOPED_TRACE(int(bg));
        auto level = Ref<ResourceLevelData>::make();
        level->game_BG = bg;
        Global::singleton()->game_para = Ref<RefCounted>(level.get());
        lk::test::LogCapture log;
        auto* manager = tree.root()->add_child(
            std::make_unique<BackgroundManager>(MainGameLayout::load(MainScenes::MainGameBack)));
        manager->init_manager();
        EXPECT_EQ(log.error_count(), 0) << testing::PrintToString(log.lines());
        SoftwareRenderer screen(800, 600);
        Canvas canvas;
        canvas.draw(tree, screen);
        std::vector<uint32_t> samples;
        std::set<uint32_t> colours;
        for (int y = 5; y < 600; y += 20) {
            for (int x = 5; x < 800; x += 20) {
                samples.push_back(screen.argb(x, y));
                colours.insert(screen.argb(x, y));
            }
        }
        EXPECT_GT(colours.size(), 3u) << "not blank";
        EXPECT_TRUE(seen.insert(samples).second) << "differs from the others";
        EXPECT_EQ(Global::singleton()->is_stair, bg == Bg::Stair);
        EXPECT_EQ(Global::singleton()->is_garage, bg == Bg::Garage);
        manager->free_now();
    }
}

}  // namespace
}  // namespace lk::game::test
