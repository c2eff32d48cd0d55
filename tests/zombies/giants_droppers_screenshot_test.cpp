// The droppers, the giants and the imps drawn as the almanac and the street preview show them, side by
// side, for a reviewer: each one's pictures are found and drawn, and no two kinds look alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/render/canvas.h"
#include "engine/render/software_renderer.h"
#include "engine/scene/scene_library.h"
#include "game/character/zombie/zombie_000_base.h"
#include "game/core/character_registry.h"
#include "game/core/random_source.h"
#include "game/register_scenes.h"
#include "support/log_capture.h"
#include "support/tree_fixture.h"

namespace lk::game::test {
namespace {

// Builds one figure of each kind through the scene library, lets them run for a few physics steps,
// then renders them in software. The figures share one tree, so each kind's own shot is taken by
// hiding the others, and a last picture shows the whole group. Sampled pixels are what the test
// judges; the PNG files are for looking at.
constexpr Color kBackdrop{0.55f, 0.75f, 0.45f, 1.0f};
constexpr int kWidth = 1200;
constexpr int kHeight = 900;

// The order sets the layout: the first four stand in the upper row, the rest in the lower one.
const ZombieType kKinds[] = {
    ZombieType::Z024Gargantuar, ZombieType::Z028AngryGargantuar, ZombieType::Z035ArmyGargantuar,
    ZombieType::Z025Imp,        ZombieType::Z040GigaImp,         ZombieType::Z1002SpiderImp,
    ZombieType::Z021Bungi,      ZombieType::Z033SpiderImp,
};

class GiantsDroppersScreenshot : public lk::test::TreeTest {
  protected:
    void SetUp() override {
        // Seeded before any figure is made, so that draws from the shared source repeat from run
        // to run.
        RandomSource::global().set_seed(5);
        register_scenes(SceneLibrary::singleton());
    }
    // Returns null if the scene's root is not a zombie, and the unique_ptr then frees it.
    // Otherwise the tree takes ownership and the returned pointer only borrows.
    Zombie000Base* figure(ZombieType kind, Vector2 feet) {
        std::unique_ptr<Node> made = SceneLibrary::singleton().instance(
            CharacterRegistry::find_zombie_row(kind)->zombie_scenes.path());
        auto* zombie = dynamic_cast<Zombie000Base*>(made.get());
        if (!zombie)
            return nullptr;
        zombie->init_zombie({{Zombie000Base::E_ZInitAttr::CharacterInitType,
                              Variant(int(Character000Base::E_CharacterInitType::IsShow))}});
        zombie->set_position(feet);
        root()->add_child(std::move(made));
        return zombie;
    }
    // Keeps every second pixel both ways, 600 x 450 = 270000 samples, while the PNG has full size.
    std::vector<uint32_t> shoot(const std::string& file) {
        SoftwareRenderer screen(kWidth, kHeight);
        Canvas canvas;
        canvas.draw(tree, screen, kBackdrop);
        std::vector<uint32_t> pixels;
        for (int y = 0; y < kHeight; y += 2)
            for (int x = 0; x < kWidth; x += 2)
                pixels.push_back(screen.argb(x, y));
        EXPECT_TRUE(screen.save_png(file).ok()) << file;
        return pixels;
    }
};

TEST_F(GiantsDroppersScreenshot, EveryKindIsDrawnAndLooksItsOwn) {
    const std::filesystem::path shots = "zombie_stages";
    std::filesystem::create_directories(shots);
    // Created before the figures, so errors logged while they are made count too.
    lk::test::LogCapture log;
    std::vector<Zombie000Base*> figures;
    for (size_t i = 0; i < std::size(kKinds); ++i) {
        // For example, i = 5 gives x = 120 + 180 * 1 = 300 and y = 560.
        const Vector2 feet{120.0 + 180.0 * double(i % 4), i < 4 ? 300.0 : 560.0};
        figures.push_back(figure(kKinds[i], feet));
        ASSERT_TRUE(figures.back()) << int(kKinds[i]);
    }
    driver.step_physics(20);
    std::set<std::vector<uint32_t>> seen;
    for (size_t i = 0; i < figures.size(); ++i) {
        SCOPED_TRACE(int(kKinds[i]));
        for (size_t j = 0; j < figures.size(); ++j)
            figures[j]->set_visible(i == j);
        const std::vector<uint32_t> shot =
            shoot((shots / ("show_" + std::to_string(int(kKinds[i])) + ".png")).string());
        // The top left sample stands for the bare backdrop, so no figure may reach that corner.
        const uint32_t ground = shot.front();
        EXPECT_GT(std::ranges::count_if(shot, [ground](uint32_t p) { return p != ground; }), 300) << "blank";
        EXPECT_TRUE(seen.insert(shot).second) << "looks like another kind";
    }
    for (Zombie000Base* zombie : figures)
        zombie->set_visible(true);
    shoot((shots / "giants_droppers.png").string());
    EXPECT_EQ(log.error_count(), 0) << testing::PrintToString(log.lines());
}

}  // namespace
}  // namespace lk::game::test
