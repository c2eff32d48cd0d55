/*
 * Checks the lawn as a grid: how cells are addressed, how a level's plants are put on it before
 * play, which cells are offered as spawn places, and how everything is cleared. Each test builds a
 * small lawn from strings, one per row and one letter per cell, and reads the result back through
 * cell() and the manager. Levels passed to make_lawn are applied while the lawn is built, so their
 * log lines must be captured before that call.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "battle/lawn_fixture.h"

namespace lk::game::test {
namespace {

using P = PlantType;

// Five equal rows of nine grass cells.
const std::vector<std::string> kFiveByNine(5, "GGGGGGGGG");

TEST_F(LawnTest, GridAddressesRowsFromTheTopAndColumnsFromTheHouse) {
    make_lawn(kFiveByNine);
    EXPECT_EQ(lawn->row_col(), (std::array<int, 2>{5, 9}));
    // Cells are stored from the far side to the house: in a row of nine, column 8 is child 0 and
    // column 0 is the last child.
    Node* first_row = lawn->plant_cells_root()->child(0);
    EXPECT_EQ(&cell(0, 0), first_row->child(first_row->child_count() - 1))
        << "the house's cell is the last child";
    EXPECT_EQ(&cell(0, 8), first_row->child(0));
    for (int r = 0; r < 5; ++r) {
        // Gives 10 for the top row and 210 for the fifth, so each row has a range of 50 to itself.
        EXPECT_EQ(dynamic_cast<Node2D*>(lawn->plant_cells_root()->child(r))->z_index(), r * 50 + 10);
        for (int c = 0; c < 9; ++c)
            EXPECT_EQ(cell(r, c).row_col, (std::array<int, 2>{r, c}));
    }
    // An index outside the grid, negative ones included, gives null rather than a neighbouring
    // cell.
    EXPECT_EQ(lawn->cell_at(5, 0), nullptr);
    EXPECT_EQ(lawn->cell_at(0, 9), nullptr);
    EXPECT_EQ(lawn->cell_at(-1, 0), nullptr);
}

TEST_F(LawnTest, PrePlantedPlantsFillTheirRowsAndColumns) {
    struct Case {
        const char* name;
        // Row and column as the level writes them: counted from 1, with 0 for all. {5, 9} is cell
        // (4, 8), {0, 3} fills column 2 and {0, 0} the whole lawn.
        std::array<int, 2> pos;
        std::set<std::pair<int, int>> cells;
    };
    std::set<std::pair<int, int>> column_three, row_two, all;
    for (int r = 0; r < 5; ++r) {
        column_three.insert({r, 2});
        for (int c = 0; c < 9; ++c)
            all.insert({r, c});
    }
    for (int c = 0; c < 9; ++c)
        row_two.insert({1, c});
    const Case cases[] = {
        {"one cell", {1, 1}, {{0, 0}}},          {"the last cell", {5, 9}, {{4, 8}}},
        {"a column", {0, 3}, column_three},      {"a row", {2, 0}, row_two},
        {"the whole lawn", {0, 0}, all},         {"below the lawn", {6, 1}, {}},
        {"beyond the last column", {1, 10}, {}}, {"a negative row", {-1, 1}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto level = Ref<ResourceLevelData>::make();
        level->all_pre_plant_data = {PrePlantResource{P::P004WallNut, c.pos, false}};
        lk::test::LogCapture log;
        make_lawn(kFiveByNine, level);
        std::set<std::pair<int, int>> planted;
        for (int r = 0; r < 5; ++r) {
            for (int col = 0; col < 9; ++col) {
                if (cell(r, col).plant_in(PlacePlantInCell::Norm))
                    planted.insert({r, col});
            }
        }
        EXPECT_EQ(planted, c.cells);
        EXPECT_TRUE(log.empty()) << "skipped silently";
        // The loop builds a new lawn each time, so the old one has to go first.
        lawn->free_now();
    }
}

TEST_F(LawnTest, PrePlantingReportsEmptyEntriesAndTakesNoConditions) {
    auto level = Ref<ResourceLevelData>::make();
    level->is_zombie_mode = true;
    // Three entries test three answers: the empty one is reported and skipped, the kelp is
    // planted, and the wall-nut meets a slot the kelp already holds.
    level->all_pre_plant_data = {std::nullopt, PrePlantResource{P::P020TangleKelp, {1, 1}, true},
                                 PrePlantResource{P::P004WallNut, {1, 1}, false}};
    lk::test::LogCapture log;
    make_lawn({"GG"}, level);
    EXPECT_TRUE(log.has(LogLevel::Error, "关卡数据中预种植植物有空值"));
    auto* kelp = dynamic_cast<TestPlant*>(cell(0, 0).plant_in(PlacePlantInCell::Norm));
    ASSERT_NE(kelp, nullptr) << "a water plant on grass: no condition is tested";
    EXPECT_EQ(kelp->kind, P::P020TangleKelp);
    EXPECT_TRUE(kelp->imitater_material) << "the imitater's look, not a seed";
    EXPECT_TRUE(kelp->zombie_mode);
    EXPECT_TRUE(log.contains("已经有植物")) << "the taken slot refuses the wall-nut";
}

TEST_F(LawnTest, AResumedBattleDoesNotPrePlant) {
    auto level = Ref<ResourceLevelData>::make();
    level->game_round = 3;
    level->save_game_data_main_game = ResourceSaveGameMainGame{};
    // {0, 0} would cover the whole lawn, so one planted cell is enough to show that the entry was
    // used despite the saved game.
    level->all_pre_plant_data = {PrePlantResource{P::P004WallNut, {0, 0}, false}};
    make_lawn({"GG"}, level);
    EXPECT_EQ(cell(0, 0).get_curr_plant_num(), 0);
}

TEST_F(LawnTest, SpawnCellsForBungeesAndSpiderImps) {
    make_lawn({"GGGGGG", "PPPPPP", "GGGGGG"});
    plant(0, 1, P::P004WallNut);
    plant(2, 0, P::P031Pumpkin);
    plant(1, 4, P::P017LilyPad);
    // Listed row by row, and a plant in Norm, Down or Shell is enough to count.
    EXPECT_EQ(lawn->get_cell_have_plant(), (std::vector<PlantCell*>{&cell(0, 1), &cell(1, 4), &cell(2, 0)}));
    // The expected cells are grass in columns 3 to 5; the pool row and the three columns nearest
    // the house give none.
    EXPECT_EQ(lawn->get_cell_spider_zombie_cell(),
              (std::vector<PlantCell*>{&cell(0, 3), &cell(0, 4), &cell(0, 5), &cell(2, 3), &cell(2, 4),
                                       &cell(2, 5)}));
}

TEST_F(LawnTest, ClearingTheLawnRemovesEveryPlant) {
    make_lawn({"GP"});
    plant(0, 0, P::P004WallNut);
    plant(0, 1, P::P017LilyPad);
    plant(0, 1, P::P001PeaShooterSingle);
    lawn->clear_all_plant_cell_data();
    // Plants leave their slots during this step, so the counts are read after it.
    driver.step_physics();
    EXPECT_EQ(cell(0, 0).get_curr_plant_num() + cell(0, 1).get_curr_plant_num(), 0);
    EXPECT_EQ(cell(0, 1).curr_condition(), 9);
    // A kind that was planted once keeps its entry, which must have gone back to 0.
    for (const auto& [kind, count] : lawn->curr_plant_num())
        EXPECT_EQ(count, 0) << int(kind);
}

}  // namespace
}  // namespace lk::game::test
