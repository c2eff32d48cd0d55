// Tombstones on the lawn: where the manager puts new ones, what a rising stone does to the plants of its
// cell, the round save's table, the grave buster's meal and the zombies that climb out at the final wave.
#include <gtest/gtest.h>

#include <set>

#include "battle/lawn_fixture.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/main_game_item/tombstone/tomb_stone.h"
#include "game/manager/tomb_stone_manager.h"
#include "game/resources/save_game/save_game_codec.h"

namespace lk::game::test {
namespace {

using Cells = std::vector<std::array<int, 2>>;

// The stones a test starts from are put in through the save-loading path, not by random placement,
// so their cells are exactly known. Steps are single physics frames because requested stones
// appear, and cells of dead stones become free, only in the frame after.
class TombstoneTest : public LawnTest {
  protected:
    // A lawn of `rows` grass rows of nine cells with stones already on `standing`.
    TombStoneManager& lawn_with(int rows, const Cells& standing) {
        make_lawn(std::vector<std::string>(size_t(rows), "GGGGGGGGG"));
        TombStoneManager& stones = lawn->tomb_stone_manager();
        // The table is indexed by row, then column: {0, 3} in standing sets the fourth entry of
        // the first row. A pair whose row is not on the lawn matches no r and is ignored, but a
        // column must be below 9, as it indexes the row directly.
        VariantList table;
        for (int r = 0; r < rows; ++r) {
            VariantList row(9, Variant(false));
            for (const auto& [sr, sc] : standing) {
                if (sr == r)
                    row[size_t(sc)] = Variant(true);
            }
            table.push_back(Variant(std::move(row)));
        }
        lk::test::LogCapture quiet;
        stones.load_game_data_tomb_stone_manager({{"all_is_tombstone", Variant(std::move(table))}});
        return stones;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            driver.frame(SceneTree::kPhysicsStep);
    }
};

// The columns that n new stones took, over many draws of the random source.
std::set<int> columns_taken(const TombStoneManager& stones, int n, int draws = 40) {
    // One draw shows only a few of the possible columns, so the union over seeds 1 to 40 stands
    // for the whole set a request can reach. Comparing it for equality checks both ways: no
    // forbidden column is taken and no allowed one is left out. The seeds are fixed, so the
    // outcome repeats, and choosing positions leaves the stones as they were, so each draw starts
    // from the same lawn.
    std::set<int> columns;
    lk::test::LogCapture quiet;
    for (int seed = 1; seed <= draws; ++seed) {
        RandomSource random{uint64_t(seed)};
        for (const auto& [row, column] : stones.choose_positions(n, random))
            columns.insert(column);
    }
    return columns;
}

TEST_F(TombstoneTest, NewStonesGoToTheSixFarColumnsUntilSixTimesTheLanesStandThenAnywhereFree) {
    struct Case {
        const char* name;
        Cells standing;  // one lane of nine cells: 6 x rows = 6
        int request;
        std::set<int> columns;  // every column the new stones took over the draws
        size_t count;           // the stones of one request
    };
    // T is the number of stones standing and the band is columns 3 to 8. With one lane the limit
    // is 6. Five stones on columns 3 to 7 are below it and leave only column 8 free in the band,
    // so one new stone goes there, and a second has to spill to 0, 1 or 2. With a sixth stone on
    // column 0 the limit is reached, and 1, 2 and 8 are equally open. In the full-lawn case two
    // stones stand and the seven free cells are all needed.
    const Case cases[] = {
        {"an empty lawn: only the far six columns", {}, 2, {3, 4, 5, 6, 7, 8}, 2},
        {"T = 5 below 6 x rows: the one free band cell first",
         {{0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}},
         1,
         {8},
         1},
        {"T = 5, a request larger than the band spills left",
         {{0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}},
         2,
         {0, 1, 2, 8},
         2},
        {"T = 6 at 6 x rows: the band is gone, any free cell",
         {{0, 0}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}},
         1,
         {1, 2, 8},
         1},
        {"a request that fills the lawn takes every free cell",
         {{0, 0}, {0, 8}},
         7,
         {1, 2, 3, 4, 5, 6, 7},
         7},
        {"a request of none makes none", {}, 0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last case's lawn must go at once, not at the end of a frame, because lawn_with
        // builds the next one straight away.
        if (Node* old = lawn)
            old->free_now();
        TombStoneManager& stones = lawn_with(1, c.standing);
        EXPECT_EQ(stones.tombstone_num(), int(c.standing.size()));
        EXPECT_EQ(columns_taken(stones, c.request), c.columns);
        RandomSource random{7};
        lk::test::LogCapture quiet;
        EXPECT_EQ(stones.choose_positions(c.request, random).size(), c.count);
    }
}

TEST_F(TombstoneTest, ARequestRaisesItsStonesInTheNextFrameOnFreeCellsOfTheBand) {
    // Five rows give a band of 5 x 6 = 30 free cells and a limit of 30 stones, so four new ones
    // cannot spill left of column 3.
    TombStoneManager& stones = lawn_with(5, {});
    lk::test::LogCapture log;
    EventBus::singleton()->push_event(events::kCreateTombstone, 4);
    EXPECT_EQ(stones.tombstone_num(), 0) << "nothing in the frame of the request";
    frames(1);
    EXPECT_EQ(stones.tombstone_num(), 4);
    ASSERT_EQ(lawn->tombstone_list().size(), 4u);
    // A stone is recorded in three places that have to agree: the lawn's list, its cell and the
    // manager's table.
    for (TombStone* stone : lawn->tombstone_list()) {
        EXPECT_GE(stone->row_col[1], 3);
        PlantCell& at = cell(stone->row_col[0], stone->row_col[1]);
        EXPECT_EQ(at.tombstone_stone(), stone);
        EXPECT_FALSE(at.can_common_plant());
        EXPECT_TRUE(stones.all_is_tombstone()[size_t(stone->row_col[0])][size_t(stone->row_col[1])]);
    }
    EXPECT_TRUE(log.contains("墓碑生成数量4"));
}

TEST_F(TombstoneTest, ARisingStoneKillsTheGroundPlantsOfItsCellAndSparesTheFloatingOne) {
    make_lawn({"GGGGGGGGG"});
    PlantCell& target = cell(0, 5);
    // One plant goes into each slot of the cell: the lily pad Down, the pea shooter Norm, the
    // pumpkin Shell and the coffee bean Float.
    PlantCharacter* pad = PlantCharacter::put(target, PlantType::P017LilyPad);
    PlantCharacter* pea = PlantCharacter::put(target, PlantType::P001PeaShooterSingle);
    PlantCharacter* pumpkin = PlantCharacter::put(target, PlantType::P031Pumpkin);
    PlantCharacter* bean = PlantCharacter::put(target, PlantType::P036CoffeeBean);
    ASSERT_TRUE(pad && pea && pumpkin && bean);
    // If the bean were killed its raw pointer would dangle, so the weak reference is asserted
    // before the pointer is compared.
    WeakRef<Node> floating(bean);
    TombStone* stone = target.create_tombstone();
    ASSERT_NE(stone, nullptr);
    frames(1);
    EXPECT_EQ(target.plant_in(PlacePlantInCell::Norm), nullptr);
    EXPECT_EQ(target.plant_in(PlacePlantInCell::Down), nullptr) << "the lily pad is a ground plant";
    EXPECT_EQ(target.plant_in(PlacePlantInCell::Shell), nullptr);
    ASSERT_TRUE(floating);
    EXPECT_EQ(target.plant_in(PlacePlantInCell::Float), static_cast<LawnPlant*>(bean));
    EXPECT_FALSE(target.can_common_plant());
    EXPECT_EQ(stone->position(), (Vector2{target.size().x / 2, target.size().y}));

    lk::test::LogCapture log;
    // A cell holds one stone; a second request returns null and leaves only a console line.
    EXPECT_EQ(target.create_tombstone(), nullptr);
    EXPECT_TRUE(log.contains("已经有墓碑， 创建墓碑失败"));
}

TEST_F(TombstoneTest, AStoneRisesFromBelowTheGroundWithItsRumbleAndDirt) {
    make_lawn({"GGGGGGGGG"});
    TombStone* stone = cell(0, 4).create_tombstone();
    ASSERT_NE(stone, nullptr);
    EXPECT_GE(stone->frame(), 0);
    EXPECT_LT(stone->frame(), TombStone::kFrameCount);
    EXPECT_EQ(stone->stone().position(), TombStone::kStoneStart);
    EXPECT_EQ(stone->mound().position(), TombStone::kMoundStart);
    frames(1);
    EXPECT_GT(stone->particles().alive_count(), 0) << "the dirt flies at once";
    EXPECT_EQ(stone->stone().position(), TombStone::kStoneStart) << "below the ground for 0.5 s";
    ASSERT_TRUE(stone->tombstone_mask().material());
    EXPECT_TRUE(stone->tombstone_mask().material()->cutoff_y().has_value());
    // The wait and both rise times are added up, so even phases that run strictly one after
    // another are over by now, with 0.1 s to spare.
    driver.advance(TombStone::kRiseWait + TombStone::kMoundRiseTime + TombStone::kStoneRiseTime + 0.1);
    EXPECT_EQ(stone->stone().position(), TombStone::kStoneRest);
    EXPECT_EQ(stone->mound().position(), TombStone::kMoundRest);
}

TEST_F(TombstoneTest, TheStonesRoundTripThroughARoundSave) {
    TombStoneManager& stones = lawn_with(5, {});
    stones.create_tombstone(6);
    frames(1);
    ASSERT_EQ(stones.tombstone_num(), 6);
    ResourceSaveGameMainGame save;
    save.plant_cell_manager_data = lawn->get_save_game_data_plant_cell_manager();
    // This has to be a copy: freeing the lawn below takes the manager and its table with it. The
    // stones reference is dead from then on too, which is why the later checks ask the new lawn
    // for its manager.
    const std::vector<std::vector<bool>> before = stones.all_is_tombstone();
    Result<ResourceSaveGameMainGame> read = SaveGameCodec::decode(SaveGameCodec::encode(save), "round.json");
    ASSERT_TRUE(read.ok()) << read.error();
    ASSERT_TRUE(read->plant_cell_manager_data);

    lawn->free_now();
    make_lawn(std::vector<std::string>(5, "GGGGGGGGG"));
    lawn->load_game_data_plant_cell_manager(*read->plant_cell_manager_data);
    EXPECT_EQ(lawn->tomb_stone_manager().all_is_tombstone(), before);
    EXPECT_EQ(lawn->tomb_stone_manager().tombstone_num(), 6);
    EXPECT_EQ(lawn->tombstone_list().size(), 6u);
    // Equal counts could still hide stones in the wrong cells, so the cells are compared one by
    // one with the saved table.
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 9; ++c)
            EXPECT_EQ(cell(r, c).tombstone_stone() != nullptr, bool(before[size_t(r)][size_t(c)]))
                << r << "," << c;
    }
}

TEST_F(TombstoneTest, AnEatenStoneFreesItsCellAFrameLaterAndLeavesTheTable) {
    TombStoneManager& stones = lawn_with(1, {{0, 6}});
    PlantCell& target = cell(0, 6);
    TombStone* stone = target.tombstone_stone();
    ASSERT_NE(stone, nullptr);
    const Vector2 whole = stone->stone().position();
    // The start of the meal lowers the stone by kEatenDepth at once, and a failed meal puts it
    // back exactly where it stood, so the position is noted beforehand.
    stone->start_be_grave_buster_eat();
    EXPECT_EQ(stone->stone().position(), (whole + Vector2{0.0, TombStone::kEatenDepth}));
    stone->failure_eat_tombstone();
    EXPECT_EQ(stone->stone().position(), whole);
    // The count, the table and the lawn's list drop the stone immediately, while its cell refuses
    // common plants until the next frame. Code that replants in the same frame would be turned
    // away.
    stone->tombstone_death();
    EXPECT_EQ(stones.tombstone_num(), 0);
    EXPECT_FALSE(stones.all_is_tombstone()[0][6]);
    EXPECT_TRUE(lawn->tombstone_list().empty());
    EXPECT_FALSE(target.can_common_plant()) << "the mark lifts one frame later";
    frames(1);
    EXPECT_TRUE(target.can_common_plant());
}

}  // namespace
}  // namespace lk::game::test
