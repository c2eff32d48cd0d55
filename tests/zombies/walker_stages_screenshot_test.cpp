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
#include "game/character/components/hp_component_zombie.h"
#include "game/character/components/hp_stage_change_component.h"
#include "game/character/zombie/zombie_000_base.h"
#include "game/core/character_registry.h"
#include "game/core/random_source.h"
#include "game/register_scenes.h"
#include "support/log_capture.h"
#include "support/tree_fixture.h"

namespace lk::game::test {
namespace {

constexpr Color kBackdrop{0.55f, 0.75f, 0.45f, 1.0f};
constexpr int kWidth = 1200;
constexpr int kHeight = 900;
constexpr double kColumn = 110.0;

const ZombieType kWalkers[] = {
    ZombieType::Z001Norm,        ZombieType::Z002Flag,          ZombieType::Z003Cone,
    ZombieType::Z005Bucket,      ZombieType::Z006Paper,         ZombieType::Z007ScreenDoor,
    ZombieType::Z008Football,    ZombieType::Z011Duckytube,     ZombieType::Z020Yeti,
    ZombieType::Z026ConePainter, ZombieType::Z027BucketPainter, ZombieType::Z029Armored,
    ZombieType::Z030Gourmet,     ZombieType::Z036Trashcan,      ZombieType::Z037BlackFootball,
    ZombieType::Z038Brick,       ZombieType::Z039WaterPot,      ZombieType::Z004PoleVaulter,
    ZombieType::Z009Tivvet,      ZombieType::Z010Dancer,        ZombieType::Z032VacuumSweeper,
};

// A damage stage: the hit points to take away from the armour layer (1 or 2) or the body to reach it.
struct Stage {
    std::string name;
    int layer;  // 0 body, 1 armour 1, 2 armour 2
    int threshold;
};

class WalkerStagesScreenshot : public lk::test::TreeTest {
  protected:
    void SetUp() override {
        RandomSource::global().set_seed(17);
        register_scenes(SceneLibrary::singleton());
    }
    // The kind's zombie in battle set-up, standing at x, outside any battle.
    Zombie000Base* walker(ZombieType kind, double x) {
        const ZombieInfoRow* row = CharacterRegistry::find_zombie_row(kind);
        std::unique_ptr<Node> made = SceneLibrary::singleton().instance(row->zombie_scenes.path());
        auto* zombie = dynamic_cast<Zombie000Base*>(made.get());
        if (!zombie)
            return nullptr;
        zombie->set_position({x, 420.0});
        zombie->lane = 0;
        root()->add_child(std::move(made));
        return zombie;
    }
    // The stages of the zombie's layers, armour first (the order peas take them), then the body.
    static std::vector<Stage> stages_of(Zombie000Base& zombie) {
        std::vector<Stage> stages = {{"whole", 0, -1}};
        const HpStageChangeComponent& change = *zombie.hp_stage_change_component();
        const char* names[] = {"damaged1", "damaged2", "armour_off"};
        for (auto [layer, thresholds] : {std::pair{2, &change.boundary_value_hp_armor2},
                                         std::pair{1, &change.boundary_value_hp_armor1}}) {
            for (size_t i = 0; i < thresholds->size() && i < 3; ++i)
                stages.push_back({names[i], layer, (*thresholds)[i]});
        }
        stages.push_back({"arm_off", 0, change.boundary_value_hp[0]});
        stages.push_back({"head_off", 0, change.boundary_value_hp[1]});
        return stages;
    }
    static void reach(Zombie000Base& zombie, const Stage& stage) {
        HpComponentZombie& hp = *zombie.zombie_hp();
        const int now = stage.layer == 2   ? hp.curr_hp_armor2()
                        : stage.layer == 1 ? hp.curr_hp_armor1()
                                           : hp.curr_hp();
        if (stage.threshold >= 0)
            hp.Hp_loss(now - stage.threshold, stage.layer == 0 ? AttackMode::Real : AttackMode::Norm);
    }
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

// Every walker drawn at each of its damage stages (armour dents and loss, arm, head) half a second after
// the hit points that reach it, its fallen parts on the ground: none blank, each different from the
// kind's other stages. The sheets land in
// the build folder's "zombie_stages" (<kind>.png, the stages left to right) for a reviewer.
TEST_F(WalkerStagesScreenshot, EveryWalkerAtEveryStage) {
    const std::filesystem::path shots = "zombie_stages";
    std::filesystem::create_directories(shots);
    for (ZombieType kind : kWalkers) {
        const std::string name(CharacterRegistry::find_zombie_row(kind)->zombie_name);
        SCOPED_TRACE(name);
        lk::test::LogCapture log;
        Zombie000Base* probe = walker(kind, 0.0);
        ASSERT_TRUE(probe);
        const std::vector<Stage> stages = stages_of(*probe);
        probe->free_now();
        std::vector<Zombie000Base*> zombies;
        for (size_t i = 0; i < stages.size(); ++i) {
            Zombie000Base* zombie = walker(kind, 70.0 + kColumn * double(i));
            for (size_t j = 0; j <= i; ++j)
                reach(*zombie, stages[j]);
            zombies.push_back(zombie);
        }
        driver.step_physics(30);  // the fallen parts on the ground
        std::set<std::vector<uint32_t>> seen;
        for (size_t i = 0; i < zombies.size(); ++i) {
            SCOPED_TRACE(stages[i].name);
            for (size_t j = 0; j < zombies.size(); ++j)
                zombies[j]->set_visible(i == j);
            const std::vector<uint32_t> shot =
                shoot((shots / (name + "_" + stages[i].name + ".png")).string());
            const uint32_t ground = shot.front();
            const auto drawn = std::ranges::count_if(shot, [ground](uint32_t p) { return p != ground; });
            EXPECT_GT(drawn, 300) << "blank";
            EXPECT_TRUE(seen.insert(shot).second) << "looks like another stage";
        }
        for (Zombie000Base* zombie : zombies)
            zombie->set_visible(true);
        shoot((shots / (name + ".png")).string());
        EXPECT_EQ(log.error_count(), 0) << testing::PrintToString(log.lines());
        while (root()->child_count() > 0)
            root()->child(0)->free_now();
    }
}

// The droppers, the giants and the imps as the almanac and the street preview show them, side by side
// in "zombie_stages/giants_droppers.png" (and one picture each): each one's pictures are found and
// drawn, and no two kinds look alike.
TEST_F(WalkerStagesScreenshot, EveryDropperGiantAndImpIsDrawnAndLooksItsOwn) {
    const ZombieType kinds[] = {
        ZombieType::Z024Gargantuar, ZombieType::Z028AngryGargantuar, ZombieType::Z035ArmyGargantuar,
        ZombieType::Z025Imp,        ZombieType::Z040GigaImp,         ZombieType::Z1002SpiderImp,
        ZombieType::Z021Bungi,      ZombieType::Z033SpiderImp,
    };
    const std::filesystem::path shots = "zombie_stages";
    std::filesystem::create_directories(shots);
    lk::test::LogCapture log;
    std::vector<Zombie000Base*> figures;
    for (size_t i = 0; i < std::size(kinds); ++i) {
        std::unique_ptr<Node> made = SceneLibrary::singleton().instance(
            CharacterRegistry::find_zombie_row(kinds[i])->zombie_scenes.path());
        auto* figure = dynamic_cast<Zombie000Base*>(made.get());
        ASSERT_TRUE(figure) << int(kinds[i]);
        figure->init_zombie({{Zombie000Base::E_ZInitAttr::CharacterInitType,
                              Variant(int(Character000Base::E_CharacterInitType::IsShow))}});
        figure->set_position({120.0 + 180.0 * double(i % 4), i < 4 ? 300.0 : 560.0});
        root()->add_child(std::move(made));
        figures.push_back(figure);
    }
    driver.step_physics(20);
    std::set<std::vector<uint32_t>> seen;
    for (size_t i = 0; i < figures.size(); ++i) {
        SCOPED_TRACE(int(kinds[i]));
        for (size_t j = 0; j < figures.size(); ++j)
            figures[j]->set_visible(i == j);
        const std::vector<uint32_t> shot =
            shoot((shots / ("show_" + std::to_string(int(kinds[i])) + ".png")).string());
        const uint32_t ground = shot.front();
        EXPECT_GT(std::ranges::count_if(shot, [ground](uint32_t p) { return p != ground; }), 300) << "blank";
        EXPECT_TRUE(seen.insert(shot).second) << "looks like another kind";
    }
    for (Zombie000Base* figure : figures)
        figure->set_visible(true);
    shoot((shots / "giants_droppers.png").string());
    EXPECT_EQ(log.error_count(), 0) << testing::PrintToString(log.lines());
}

}  // namespace
}  // namespace lk::game::test
