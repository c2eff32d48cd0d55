/*
 * Checks the planting rules by asking PlantConditionRules about cells of small lawns that the
 * fixture builds from rows of terrain letters. The first test crosses plant kinds with the columns
 * of one prepared lawn, the second gives each case a new lawn, runs its setup and asks a single
 * question, and the third searches a whole lawn for the plants an upgrade can replace. All of them
 * work through the fixture's current lawn, so make_lawn has to come before plant and cell.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/lawn_fixture.h"
#include "game/main_game_item/plant_cell/plant_condition_rules.h"

namespace lk::game::test {
namespace {

using P = PlantType;
using State = PlantCell::E_SpecialStatePlant;

// Every shipped record through one of its kinds, on each natural and carried terrain of an empty slot.
TEST_F(LawnTest, EachRecordOnEachTerrain) {
    // The flags in can follow the column order of the lawn built below, so a change to that lawn
    // means reordering every row here.
    struct Row {
        const char* record;
        P kind;
        // grass, pool, lily pad on pool, flower pot on grass, roof, flower pot on roof, crater on grass
        std::array<bool, 7> can;
    };
    // A false can come from terrain or from a missing partner. P041GatlingPea fails in all seven
    // columns because its base plant stands in none of them, and P017LilyPad succeeds in column 1
    // only, since column 2 is water whose pad is already there.
    const Row rows[] = {
        {"000_common_plant_land", P::P001PeaShooterSingle, {true, false, true, true, false, true, false}},
        {"000_common_purple", P::P041GatlingPea, {false, false, false, false, false, false, false}},
        {"005_potato_mine", P::P005PotatoMine, {true, false, false, true, false, true, false}},
        {"012_grave_buster", P::P012GraveBuster, {false, false, false, false, false, false, false}},
        {"017_lily_pad", P::P017LilyPad, {false, true, false, false, false, false, false}},
        {"020_tanglekelp", P::P020TangleKelp, {false, true, false, false, false, false, false}},
        {"022_caltrop", P::P022Caltrop, {true, false, false, false, false, false, false}},
        {"031_Pumpkin", P::P031Pumpkin, {true, false, true, true, false, true, false}},
        {"034_flower_pot", P::P034FlowerPot, {true, false, false, false, true, false, false}},
        {"036_coffee_bean", P::P036CoffeeBean, {false, false, false, false, false, false, false}},
        {"048_cob_cannon", P::P048CobCannon, {false, false, false, false, false, false, false}},
        {"052_sun_bean", P::P050Sunbean, {false, false, false, false, false, false, false}},
        {"055_grass", P::P055Grass, {true, false, false, false, false, false, false}},
        {"056_mint", P::P056mint, {false, false, false, false, false, false, false}},
        {"999_imitater", P::P999Imitater, {true, false, true, true, false, true, false}},
    };
    // One letter per column, in the order of Row::can. The carriers and the crater are added
    // afterwards to columns 2, 3, 5 and 6, leaving 0, 1 and 4 as bare terrain.
    make_lawn({"GPPGRRG"});
    plant(0, 2, P::P017LilyPad);
    plant(0, 3, P::P034FlowerPot);
    plant(0, 5, P::P034FlowerPot);
    cell(0, 6).is_crater = true;
    // The carriers must have changed their cells' condition before the table means anything, so a
    // mismatch stops the test here. A flower pot gives the same value on grass and on roof, which
    // is why columns 3 and 5 agree in every row of the table.
    ASSERT_EQ(cell(0, 2).curr_condition(), 17);
    ASSERT_EQ(cell(0, 3).curr_condition(), 4);
    ASSERT_EQ(cell(0, 5).curr_condition(), 4);
    // The judge is only asked and nothing is planted in this loop, so one lawn serves all 15 x 7 =
    // 105 questions and no answer depends on the order of the rows.
    for (const Row& row : rows) {
        for (int c = 0; c < 7; ++c) {
            EXPECT_EQ(PlantConditionRules::judge_is_can_plant(lawn->all_plant_cells(), cell(0, c), row.kind),
                      row.can[size_t(c)])
                << row.record << " in column " << c;
        }
    }
}

// The rules that depend on what stands in a cell and on its blocking states.
TEST_F(LawnTest, SlotStatesAndOwnRules) {
    // The setup receives the fixture as an argument, so the lambdas in the table need not capture
    // it. row and column name the cell that is judged, which need not be the only cell the setup
    // touches.
    struct Case {
        const char* name;
        std::function<void(LawnTest&)> setup;  // on a 5 x 9 lawn: grass except row 2 (pool)
        P kind;
        int row;
        int column;
        bool can;
    };
    // The state is captured by value because the returned setup runs long after this call has
    // ended. It acts on row 0, column 0, so a case using it must ask about that cell.
    auto blocked = [](State state) {
        return [state](LawnTest& t) { t.cell(0, 0).update_special_state_plant(true, state); };
    };
    const Case cases[] = {
        {"plant on a taken Norm slot", [](LawnTest& t) { t.plant(0, 0, P::P004WallNut); },
         P::P001PeaShooterSingle, 0, 0, false},
        {"pumpkin around a plant", [](LawnTest& t) { t.plant(0, 0, P::P004WallNut); }, P::P031Pumpkin, 0, 0,
         true},
        {"second pumpkin", [](LawnTest& t) { t.plant(0, 0, P::P031Pumpkin); }, P::P031Pumpkin, 0, 0, false},
        {"plant on an ice road", blocked(State::IsIceRoad), P::P001PeaShooterSingle, 0, 0, false},
        {"plant on a vase", blocked(State::IsPot), P::P001PeaShooterSingle, 0, 0, false},
        {"plant on a tombstone", blocked(State::IsTombstone), P::P001PeaShooterSingle, 0, 0, false},
        {"plant on the bowling ban", blocked(State::IsNoPlantBowling), P::P001PeaShooterSingle, 0, 0, false},
        {"state set and cleared",
         [](LawnTest& t) {
             // Setting and clearing the same state must leave the cell plantable again; the
             // earlier ice road case, without the clearing, is refused.
             t.cell(0, 0).update_special_state_plant(true, State::IsIceRoad);
             t.cell(0, 0).update_special_state_plant(false, State::IsIceRoad);
         },
         P::P001PeaShooterSingle, 0, 0, true},
        {"upgrade over its base on an ice road",
         [](LawnTest& t) {
             // The ice road that refuses a plain plant does not refuse an upgrade whose base
             // already stands in the cell.
             t.plant(0, 0, P::P008PeaShooterDouble);
             t.cell(0, 0).update_special_state_plant(true, State::IsIceRoad);
         },
         P::P041GatlingPea, 0, 0, true},
        {"upgrade over another kind", [](LawnTest& t) { t.plant(0, 0, P::P001PeaShooterSingle); },
         P::P041GatlingPea, 0, 0, false},
        {"upgrade over its base in a crater",
         [](LawnTest& t) {
             // Unlike the ice road, a crater refuses the upgrade even though the right base plant
             // is present.
             t.plant(0, 0, P::P008PeaShooterDouble);
             t.cell(0, 0).is_crater = true;
         },
         P::P041GatlingPea, 0, 0, false},
        {"cattail on a free lily pad", [](LawnTest& t) { t.plant(2, 0, P::P017LilyPad); }, P::P044Cattail, 2,
         0, true},
        {"cattail on a lily pad carrying a plant",
         [](LawnTest& t) {
             // The pad goes in first and the plant second, so the pad is occupied when the cattail
             // is judged. The case before has the same pad with nothing on it and is accepted.
             t.plant(2, 0, P::P017LilyPad);
             t.plant(2, 0, P::P001PeaShooterSingle);
         },
         P::P044Cattail, 2, 0, false},
        {"pumpkin over a cob cannon",
         [](LawnTest& t) {
             // The cannon is created on column 0 with corn pults in columns 0 and 1. The pumpkin
             // is then refused, although it may go around the wall nut in an earlier case.
             t.plant(0, 0, P::P035CornPult);
             t.plant(0, 1, P::P035CornPult);
             t.cell(0, 0).create_plant(P::P048CobCannon, false, false);
         },
         P::P031Pumpkin, 0, 0, false},
        {"cob cannon on the corn pult nearer the house",
         [](LawnTest& t) {
             // The cannon is judged on the left cell of the pair: column 3 has its partner in
             // column 4.
             t.plant(0, 3, P::P035CornPult);
             t.plant(0, 4, P::P035CornPult);
         },
         P::P048CobCannon, 0, 3, true},
        {"cob cannon on the corn pult further out",
         [](LawnTest& t) {
             // The same pair judged from column 4 fails, because column 5 holds no corn pult.
             t.plant(0, 3, P::P035CornPult);
             t.plant(0, 4, P::P035CornPult);
         },
         P::P048CobCannon, 0, 4, false},
        {"cob cannon where a corn pult has a pumpkin",
         [](LawnTest& t) {
             // The pumpkin is on the partner cell, not on the judged one, so the rule has to look
             // at both cells of the pair.
             t.plant(0, 3, P::P035CornPult);
             t.plant(0, 4, P::P035CornPult);
             t.plant(0, 4, P::P031Pumpkin);
         },
         P::P048CobCannon, 0, 3, false},
        {"cob cannon in the last column",
         [](LawnTest& t) {
             // Column 8 is the last of nine, so there is no cell to its right. The corn pult in
             // column 7 does not count as a partner, and the answer must be a plain refusal.
             t.plant(0, 7, P::P035CornPult);
             t.plant(0, 8, P::P035CornPult);
         },
         P::P048CobCannon, 0, 8, false},
        {"grave buster on a tombstone",
         [](LawnTest& t) {
             // Both the cell's tombstone reference and its blocking state are set, so this also
             // shows that the tombstone state does not stop the grave buster as it stops a pea
             // shooter.
             t.tombstone = t.tree.root()->make_child<Node>("TombStone");
             t.cell(0, 0).tombstone = t.tombstone;
             t.cell(0, 0).update_special_state_plant(true, State::IsTombstone);
         },
         P::P012GraveBuster, 0, 0, true},
        {"grave buster on a tombstone under a plant",
         [](LawnTest& t) {
             // The blocking state is left unset here; the wall nut beside an existing tombstone is
             // enough for a refusal.
             t.tombstone = t.tree.root()->make_child<Node>("TombStone");
             t.cell(0, 0).tombstone = t.tombstone;
             t.plant(0, 0, P::P004WallNut);
         },
         P::P012GraveBuster, 0, 0, false},
        {"grave buster after the tombstone is gone",
         [](LawnTest& t) {
             // The cell is not told that the node is gone, so the refusal depends on its reference
             // no longer yielding a freed node.
             Node* stone = t.tree.root()->make_child<Node>("TombStone");
             t.cell(0, 0).tombstone = stone;
             stone->free_now();
         },
         P::P012GraveBuster, 0, 0, false},
        {"lily pad on water under a blocking state",
         [](LawnTest& t) { t.cell(2, 0).update_special_state_plant(true, State::IsIceRoad); }, P::P017LilyPad,
         2, 0, true},
        {"lily pad in a crater", [](LawnTest& t) { t.cell(2, 0).is_crater = true; }, P::P017LilyPad, 2, 0,
         false},
        {"coffee bean on a sleeping plant",
         [](LawnTest& t) { t.plant(0, 0, P::P009PuffShroom)->sleeping = true; }, P::P036CoffeeBean, 0, 0,
         true},
        {"coffee bean on an awake plant", [](LawnTest& t) { t.plant(0, 0, P::P009PuffShroom); },
         P::P036CoffeeBean, 0, 0, false},
        {"coffee bean on a sleeping plant that has one",
         [](LawnTest& t) {
             // A sleeping plant alone accepts a coffee bean, as the case two above shows, so the
             // refusal here comes from the bean already planted.
             t.plant(0, 0, P::P009PuffShroom)->sleeping = true;
             t.plant(0, 0, P::P036CoffeeBean);
         },
         P::P036CoffeeBean, 0, 0, false},
        {"mint on a shooter", [](LawnTest& t) { t.plant(0, 0, P::P001PeaShooterSingle); }, P::P056mint, 0, 0,
         true},
        {"mint on a hastened shooter",
         [](LawnTest& t) { t.plant(0, 0, P::P001PeaShooterSingle)->fasted = true; }, P::P056mint, 0, 0,
         false},
        {"mint on a plant without attack", [](LawnTest& t) { t.plant(0, 0, P::P004WallNut); }, P::P056mint, 0,
         0, false},
        {"sun bean where no sun is made", [](LawnTest& t) { t.cell(0, 0).can_produce_sun = false; },
         P::P050Sunbean, 0, 0, true},
    };
    // Each case starts from its own lawn, so plants and states set by one setup cannot reach the
    // next. The check is an EXPECT, which lets the loop go on to free the lawn after a mismatch.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        make_lawn({"GGGGGGGGG", "GGGGGGGGG", "PPPPPPPPP", "GGGGGGGGG", "GGGGGGGGG"});
        c.setup(*this);
        EXPECT_EQ(
            PlantConditionRules::judge_is_can_plant(lawn->all_plant_cells(), cell(c.row, c.column), c.kind),
            c.can);
        lawn->free_now();
    }
}

// Covers the lawn-wide questions, which take no cell: whether any base plant exists, and which
// plants they are. With no plants the answers are false and an empty list.
TEST_F(LawnTest, UpgradeCardsFindTheirBasePlants) {
    make_lawn({"GGG", "GGG"});
    EXPECT_FALSE(
        PlantConditionRules::judge_purple_card_can_plant(lawn->all_plant_cells(), P::P041GatlingPea));
    EXPECT_TRUE(
        PlantConditionRules::get_all_preplant_purple(lawn->all_plant_cells(), P::P041GatlingPea).empty());
    // The two bases are put in different rows, and the pea shooter added after them is a kind the
    // upgrade cannot use, so it must be missing from the list.
    TestPlant* far = plant(0, 2, P::P008PeaShooterDouble);
    TestPlant* near = plant(1, 0, P::P008PeaShooterDouble);
    plant(0, 0, P::P001PeaShooterSingle);
    EXPECT_TRUE(PlantConditionRules::judge_purple_card_can_plant(lawn->all_plant_cells(), P::P041GatlingPea));
    // The vectors are compared element by element, so order matters: the base in row 0, column 2
    // comes before the one in row 1, column 0.
    EXPECT_EQ(PlantConditionRules::get_all_preplant_purple(lawn->all_plant_cells(), P::P041GatlingPea),
              (std::vector<LawnPlant*>{far, near}));
}

}  // namespace
}  // namespace lk::game::test
