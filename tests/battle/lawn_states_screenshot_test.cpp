// The lawn's states drawn by the software renderer into lawn_states_screenshots/<name>.png for a
// reviewer: tombstones, a frozen zombie in its ice, an ice road, poisoned ground, a ladder, and the
// plants that act on them.
#include <gtest/gtest.h>

#include <filesystem>

#include "battle/battle_scene_fixture.h"
#include "engine/render/canvas.h"
#include "engine/render/software_renderer.h"
#include "game/battle_seams/zombie_row.h"
#include "game/character/zombie/zombie_000_base.h"
#include "game/main_game_item/ice_road/ice_road.h"
#include "game/manager/zombie_manager.h"

namespace lk::game::test {
namespace {

// The constructor clears the flag because gtest builds the fixture before it calls SetUp, so the
// value already holds when the test's set-up and battle run.
class LawnStatesScreenshotTest : public BattleSceneTest {
  public:
    LawnStatesScreenshotTest() { plant_doubles = false; }

  protected:
    // Draws the tree as it stands at the moment of the call, so the caller must first run the
    // clock to the state it wants. The folder is relative to the working directory, and an
    // existing one is no error. A failed save is reported without stopping the test.
    void shoot(const std::string& name) {
        SoftwareRenderer screen(800, 600);
        Canvas canvas;
        canvas.draw(tree, screen);
        std::filesystem::create_directories("lawn_states_screenshots");
        EXPECT_TRUE(screen.save_png("lawn_states_screenshots/" + name + ".png").ok());
    }
};

TEST_F(LawnStatesScreenshotTest, ScreenshotTheLawnsStatesAndItems) {
    MainGameManager* battle = play_level(R"({"type": "ResourceLevelData", "look_show_zombie": false,
        "game_BG": 1, "is_day": false, "is_day_sun": false, "max_wave": 10, "start_time": 1000})");
    ASSERT_NE(battle, nullptr);
    PlantCellManager& lawn = *battle->plant_cell_manager();
    for (auto [row, column] : {std::pair{0, 6}, {2, 7}, {4, 5}})
        ASSERT_NE(lawn.cell_at(row, column)->create_tombstone(), nullptr);
    // Uses the cell of the first tombstone, (0, 6), so the tombstones have to be created before
    // this plant.
    ASSERT_NE(lawn.cell_at(0, 6)->create_plant(PlantType::P012GraveBuster, false, false), nullptr);
    ASSERT_NE(lawn.cell_at(1, 1)->create_plant(PlantType::P026Plantern, false, false), nullptr);
    ASSERT_NE(lawn.cell_at(3, 1)->create_plant(PlantType::P004WallNut, false, false), nullptr);
    lawn.cell_at(3, 1)->be_ladder();
    lawn.cell_at(4, 2)->create_passion_ground();
    auto* road = battle->add_child(std::make_unique<IceRoad>());
    road->set_global_position(
        {lawn.cell_at(1, 8)->global_position().x + 80.0, lawn.cell_at(1, 0)->global_position().y + 84.0});
    road->ice_road_init(1);
    // Twenty steps of 12 ask for 240 in all, applied only after the road has been placed and
    // initialised for row 1.
    for (int i = 0; i < 20; ++i)
        road->expand_size(12.0);
    ZombieManager& zombies = *battle->zombie_manager();
    // Lane 3 here, the row node and the spawn height below must name the same lane; change them
    // together.
    const Zombie000Base::InitDict dict{{Zombie000Base::E_ZInitAttr::Lane, Variant(3)}};
    Zombie000Base* zombie = zombies.create_norm_zombie(
        ZombieType::Z001Norm, zombies.zombie_row(3), dict,
        Vector2{lawn.cell_at(3, 4)->global_position().x + 40.0, zombies.lane_spawn_global_position(3).y});
    ASSERT_NE(zombie, nullptr);
    // The zombie lives through 1.2 s of battle before it is frozen, and 0.1 s more passes before
    // the picture so that the new state has been processed.
    run_for(1.2);
    zombie->be_ice_freeze(4.0, 2.0);
    run_for(0.1);
    shoot("lawn_states");
}

}  // namespace
}  // namespace lk::game::test
