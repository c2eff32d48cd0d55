/*
 * Starts whole battle scenes from the scene library and runs them until the main game begins. Both
 * tests put a level record into the Global singleton, look up the scene's path in its registry,
 * add the instance to the tree and let three seconds pass. One repeats this for six scenes and
 * compares lanes, terrain and position; the other goes on to place a plant by calling the input
 * handlers of a card and a cell.
 */
#include <gtest/gtest.h>

#include "battle/battle_fixture.h"
#include "engine/io/file_ops.h"
#include "game/manager/background_manager.h"
#include "game/manager/main_game_scenes.h"
#include "game/ui/all_cards/all_cards.h"

namespace lk::game::test {
namespace {

using Cell = PlantCell::PlantCellType;

TEST_F(BattleTest, EachBattleSceneHasItsLanesAndReachesTheMainGame) {
    struct Case {
        MainScenes scene;
        int lanes;
        std::vector<Cell> rows;  // the terrain of each lane
    };
    const Case cases[] = {
        {MainScenes::MainGameFront, 5, {Cell::Grass, Cell::Grass, Cell::Grass, Cell::Grass, Cell::Grass}},
        {MainScenes::MainGameBack,
         6,
         {Cell::Grass, Cell::Grass, Cell::Pool, Cell::Pool, Cell::Grass, Cell::Grass}},
        {MainScenes::MainGameRoof, 5, {Cell::Roof, Cell::Roof, Cell::Roof, Cell::Roof, Cell::Roof}},
        {MainScenes::MainGameCellar, 5, {Cell::Grass, Cell::Grass, Cell::Grass, Cell::Grass, Cell::Grass}},
        {MainScenes::MainGameStair, 2, {Cell::Grass, Cell::Grass}},
        {MainScenes::MainGameGarage, 4, {Cell::Grass, Cell::Grass, Cell::Grass, Cell::Grass}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.scene));
        // The record of stages is shared by all turns of the loop; without clearing it, back()
        // below could still hold the previous scene's last stage.
        progress.clear();
        Ref<ResourceLevelData> record = level(R"({"look_show_zombie": false})");
        record->game_sences = c.scene;
        // Set before the scene enters the tree, so the battle finds its level as soon as it starts
        // up.
        Global::singleton()->game_para = Ref<RefCounted>(record.get());
        const std::string* path = Global::singleton()->main_scene_registry().get_main_scene(c.scene);
        // A failed ASSERT leaves the whole test, not just this case, because the path is
        // dereferenced right after.
        ASSERT_NE(path, nullptr);
        lk::test::LogCapture log;
        auto* battle =
            dynamic_cast<MainGameManager*>(tree.root()->add_child(SceneLibrary::singleton().instance(*path)));
        ASSERT_NE(battle, nullptr);
        const PlantCellManager* lawn = battle->plant_cell_manager();
        ASSERT_NE(lawn, nullptr);
        EXPECT_EQ(lawn->row_col(), (std::array<int, 2>{c.lanes, 9}));
        for (int r = 0; r < c.lanes; ++r) {
            EXPECT_EQ(lawn->cell_at(r, 0)->plant_cell_type(), c.rows[size_t(r)]) << "row " << r;
            EXPECT_EQ(lawn->cell_at(r, 0)->global_position().x, MainGameScenes::layout(c.scene).lawn_origin.x)
                << "column 0 at the house";
        }
        run_for(3.0);
        ASSERT_FALSE(progress.empty());
        // Only the last stage reached is compared; the stages passed on the way are left open.
        EXPECT_EQ(progress.back().what, p(MainGameManager::E_MainGameProgress::MAIN_GAME));
        EXPECT_TRUE(log.contains("info:管理器初始化完成"));
        EXPECT_TRUE(log.contains("主游戏开始"));
        // Ends this battle at once, so the next scene is not added beside a battle that still
        // runs.
        battle->free_now();
    }
}

TEST_F(BattleTest, ACardCarriesAPlantOntoTheFrontLawnOfTheShippedTestLevel) {
    Result<Ref<ResourceLevelData>> record =
        LevelDataCodec::load_resource("resources/level_date_resource/test/front_day");
    ASSERT_TRUE(record.ok()) << record.error();
    EXPECT_FALSE((*record)->look_show_zombie) << "starts at once";
    Global::singleton()->game_para = Ref<RefCounted>(record->get());
    lk::test::LogCapture log;
    auto* battle = dynamic_cast<MainGameManager*>(tree.root()->add_child(SceneLibrary::singleton().instance(
        *Global::singleton()->main_scene_registry().get_main_scene(MainScenes::MainGameFront))));
    ASSERT_NE(battle, nullptr);
    run_for(3.0);
    EXPECT_EQ(battle->main_game_progress(), MainGameManager::E_MainGameProgress::MAIN_GAME);
    Card* card = battle->add_child(AllCards::make_plant_card(PlantType::P004WallNut));
    int uses = 0;
    // The counter is captured by reference, so it has to outlive the emission caused by the press
    // on the cell below.
    card->signal_card_use_end().connect(battle, [&uses] { ++uses; });
    card->_on_button_pressed();
    PlantCell& target = *battle->plant_cell_manager()->cell_at(2, 4);
    // Order matters: the card is picked first, then the pointer enters the cell, and only then
    // does the press plant what was picked.
    target._on_mouse_entered();
    target._on_pressed();
    LawnPlant* planted = target.plant_in(PlacePlantInCell::Norm);
    ASSERT_NE(planted, nullptr);
    EXPECT_EQ(planted->plant_type(), PlantType::P004WallNut);
    EXPECT_EQ(uses, 1) << "the card hears that its kind was placed";
}

}  // namespace
}  // namespace lk::game::test
