/*
 * Draws real battles to picture files for a person to look at; the checks only make sure that the
 * plants were made and the files written. Each test opens a battle with play, fills cells through
 * plant and zombie, runs the game for a moment and then calls shoot, which draws the tree as it
 * stands. Time moves only in the run between, so its length decides which moment of an animation
 * or blast is seen.
 */
#include <gtest/gtest.h>

#include "battle/battle_scene_fixture.h"
#include "engine/render/canvas.h"
#include "engine/render/software_renderer.h"
#include "game/battle_seams/zombie_row.h"
#include "game/character/components/hp_component.h"
#include "game/character/plant/plant_bomb_base.h"
#include "game/manager/main_game_scenes.h"
#include "game/manager/zombie_manager.h"

namespace lk::game::test {
namespace {

// Battles in their scenes drawn by the software renderer into plants_screenshots/<name>.png for a
// reviewer: what a player sees of the producers, walls and bombs.
class PlantsScreenshotTest : public BattleSceneTest {
  public:
    // Set before SetUp runs, so that the cells make real plants with their real looks.
    PlantsScreenshotTest() { plant_doubles = false; }

  protected:
    MainGameManager& play() {
        // A night level, so that the mushrooms in the pictures are awake.
        MainGameManager* battle = play_level(R"({"type": "ResourceLevelData", "look_show_zombie": false,
            "max_wave": 10, "start_time": 1000, "start_sun": 0, "is_day_sun": false, "is_day": false})");
        EXPECT_NE(battle, nullptr);
        return *battle;
    }
    Plant000Base* plant(MainGameManager& battle, int row, int column, PlantType kind, double hp_share = 1.0) {
        LawnPlant* made = battle.plant_cell_manager()->cell_at(row, column)->create_plant(kind, false, false);
        // Stays null when the cell refuses the plant or makes another class. The health step is
        // then skipped and the caller gets null.
        auto* plant = made ? dynamic_cast<Plant000Base*>(&made->plant_node()) : nullptr;
        EXPECT_NE(plant, nullptr) << int(kind);
        if (plant && hp_share < 1.0) {
            HpComponent& hp = *plant->hp_component();
            // The loss is what remains above the share, with the share cut to a whole number: at a
            // maximum of 301 and a share of 0.5, 150 is kept and 151 taken.
            hp.Hp_loss(hp.max_hp - int(hp.max_hp * hp_share));
        }
        return plant;
    }
    Zombie000Base* zombie(MainGameManager& battle, int row, int column) {
        ZombieManager& zombies = *battle.zombie_manager();
        const PlantCell& at = *battle.plant_cell_manager()->cell_at(row, column);
        const Zombie000Base::InitDict dict{{Zombie000Base::E_ZInitAttr::Lane, Variant(row)}};
        // The column gives x and the lane gives y: a cell at x 200 that is 80 wide puts the zombie
        // at 240, on the height where its lane's zombies spawn.
        const Vector2 where{at.global_position().x + at.size().x / 2.0,
                            zombies.lane_spawn_global_position(row).y};
        return zombies.create_norm_zombie(ZombieType::Z001Norm, zombies.zombie_row(row), dict, where);
    }
    // The name comes without folder or extension. The folder is relative to the working directory,
    // and creating it again for a later picture does no harm.
    void shoot(const std::string& name) {
        SoftwareRenderer screen(800, 600);
        Canvas canvas;
        canvas.draw(tree, screen);
        std::filesystem::create_directories("plants_screenshots");
        EXPECT_TRUE(screen.save_png("plants_screenshots/" + name + ".png").ok());
    }
};

TEST_F(PlantsScreenshotTest, ScreenshotProducersAndWallsAtTheirDamageStages) {
    MainGameManager& battle = play();
    const PlantType producers[] = {PlantType::P002SunFlower, PlantType::P042TwinSunFlower,
                                   PlantType::P010SunShroom, PlantType::P060GoldGloom,
                                   PlantType::P039MariGold};
    for (int row = 0; row < 5; ++row)
        plant(battle, row, 0, producers[row]);
    plant(battle, 0, 1, PlantType::P046GoldMagnet);
    plant(battle, 1, 1, PlantType::P050Sunbean);
    const PlantType walls[] = {PlantType::P004WallNut, PlantType::P024TallNut, PlantType::P031Pumpkin,
                               PlantType::P051Mango, PlantType::P054Coriander};
    // Columns 3, 4 and 5 show one wall at full health, at 0.66 and at 0.32 of it, one kind to a
    // row.
    for (int row = 0; row < 5; ++row) {
        for (int stage = 0; stage < 3; ++stage)
            plant(battle, row, 3 + stage, walls[row], 1.0 - 0.34 * stage);
    }
    plant(battle, 0, 7, PlantType::P022Caltrop);
    plant(battle, 1, 7, PlantType::P047SpikeRock);
    // Together with the full one in the row above, this and the next line show the spike rock at
    // three levels of health.
    plant(battle, 2, 7, PlantType::P047SpikeRock, 0.5);
    plant(battle, 3, 7, PlantType::P047SpikeRock, 0.2);
    plant(battle, 4, 7, PlantType::P005PotatoMine);
    plant(battle, 3, 2, PlantType::P053Lava);
    run_for(1.0);
    shoot("producers_and_walls");
}

TEST_F(PlantsScreenshotTest, ScreenshotExplosions) {
    struct Case {
        const char* name;
        PlantType kind;
        // Seconds from the end of the fuse to the picture, chosen for each bomb because the blasts
        // unfold at different paces.
        double after_blast;
    };
    const Case cases[] = {
        {"cherry_bomb", PlantType::P003CherryBomb, 0.15},
        {"jalapeno", PlantType::P021Jalapeno, 0.3},
        {"doom_shroom", PlantType::P016DoomShroom, 0.3},
        {"ice_shroom", PlantType::P015IceShroom, 0.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainGameManager& battle = play();
        // The bomb goes to column 4 of the same row, so it has one zombie to its left and two to
        // its right.
        for (int column : {3, 5, 7})
            zombie(battle, 2, column);
        plant(battle, 1, 1, PlantType::P002SunFlower);
        auto* bomb = dynamic_cast<PlantBombBase*>(plant(battle, 2, 4, c.kind));
        ASSERT_NE(bomb, nullptr);
        // The fuse is read from the plant itself, so a changed fuse time still leaves the picture
        // in the blast.
        run_for(bomb->fuse_time() + c.after_blast);
        shoot(std::string("explosion_") + c.name);
        // The battle is freed before the next pass opens its own, so the pictures do not mix.
        tree.current_scene()->free_now();
    }
}

}  // namespace
}  // namespace lk::game::test
