/*
 * Checks how the zombie side of a level is planted, on a bare lawn and over several rounds of a
 * battle. Both tests build their level record with one helper, which sets the number of planted
 * columns, the plants that must appear and the weights for drawing the rest. The first counts what
 * stands in the cells after the lawn is made. The second starts further rounds and reads the
 * sunflower weight left in the random pool.
 */
#include <gtest/gtest.h>

#include "battle/battle_fixture.h"
#include "battle/lawn_fixture.h"

namespace lk::game::test {
namespace {

using P = PlantType;

// The maps are taken by value and moved into the record, so a case's own maps stay intact when it
// passes them in.
Ref<ResourceLevelData> zombie_side(int columns, std::map<P, int> must, std::map<P, double> weights) {
    auto level = Ref<ResourceLevelData>::make();
    level->is_zombie_mode = true;
    level->plant_col_on_zombie_mode = columns;
    level->all_must_plants_on_zombie_mode = std::move(must);
    level->all_plants_weight_on_zombie_mode = std::move(weights);
    return level;
}

TEST_F(LawnTest, TheZombieSideFillsItsColumnsWithMustPlantsFirst) {
    struct Case {
        const char* name;
        std::map<P, int> must;
        std::map<P, double> weights;
        int wall_nuts, peas;
        const char* line;  // a console line that must appear, or ""
    };
    // Three rows by two columns give six cells. Three wall-nuts leave three cells for drawn peas;
    // of eight wall-nuts only six fit, and the console says the columns are full; two wall-nuts
    // without weights leave four cells empty, which is also logged.
    const Case cases[] = {
        {"must-plants and drawn plants", {{P::P004WallNut, 3}}, {{P::P001PeaShooterSingle, 1.0}}, 3, 3, ""},
        {"more must-plants than cells",
         {{P::P004WallNut, 8}},
         {{P::P001PeaShooterSingle, 1.0}},
         6,
         0,
         "我是僵尸模式当前选择列数已被必种植植物种植满"},
        {"no weights", {{P::P004WallNut, 2}}, {}, 2, 0, "cells stay empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lk::test::LogCapture log;
        make_lawn({"GGGG", "GGGG", "GGGG"}, zombie_side(2, c.must, c.weights));
        int wall_nuts = 0, peas = 0;
        for (int r = 0; r < 3; ++r) {
            for (int col = 0; col < 4; ++col) {
                auto* planted = dynamic_cast<TestPlant*>(cell(r, col).plant_in(PlacePlantInCell::Norm));
                if (!planted)
                    continue;
                EXPECT_LT(col, 2) << "only the first columns";
                EXPECT_TRUE(planted->zombie_mode);
                // The comparison adds 1 for a match and 0 otherwise, so a plant of some other kind
                // would be in neither count.
                wall_nuts += planted->kind == P::P004WallNut;
                peas += planted->kind == P::P001PeaShooterSingle;
            }
        }
        EXPECT_EQ(wall_nuts, c.wall_nuts);
        EXPECT_EQ(peas, c.peas);
        if (*c.line) {
            EXPECT_TRUE(log.contains(c.line));
        }
        // The lawn is freed at once so that the next case can build its own.
        lawn->free_now();
    }
}

TEST_F(BattleTest, EachRoundTheZombieSideReplantsWithFewerSunflowers) {
    struct Case {
        int rounds;  // rounds played before the weight is read
        double start_weight;
        double weight;
    };
    // Two rounds mean one replanting, which takes the weight from 10 to 7. Eight rounds mean
    // seven, which end at 1, and a weight that starts at 1 stays there, so 1 is the floor.
    for (const Case& c : {Case{2, 10.0, 7.0}, Case{8, 10.0, 1.0}, Case{2, 1.0, 1.0}}) {
        SCOPED_TRACE(c.rounds);
        Ref<ResourceLevelData> record = zombie_side(1, {}, {{P::P002SunFlower, c.start_weight}});
        record->look_show_zombie = false;
        record->game_round = c.rounds;
        lk::test::LogCapture log;
        RecordingBattle& battle = open(record);
        // Opening the battle already gives the first round, so the next one is started c.rounds -
        // 1 times; the running time after each start lets the replanting happen.
        for (int round = 1; round < c.rounds; ++round) {
            battle.start_next_round_game();
            run_for(3.5);
        }
        EXPECT_EQ(battle.curr_game_round(), c.rounds);
        EXPECT_DOUBLE_EQ(battle.plant_cell_manager()->plant_random_pool_on_zombie_mode().get_item_weight(
                             Variant(int(P::P002SunFlower))),
                         c.weight);
        EXPECT_TRUE(c.rounds == 1 || log.contains("我是僵尸模式创建植物"));
        int planted = 0;
        // The level plants one column, so five rows hold five plants. A higher sum would mean that
        // plants of an earlier round were left under the new ones.
        for (int r = 0; r < 5; ++r)
            planted += battle.plant_cell_manager()->cell_at(r, 0)->get_curr_plant_num();
        EXPECT_EQ(planted, 5) << "the lawn is planted again, one plant per cell";
        battle.free_now();
    }
}

}  // namespace
}  // namespace lk::game::test
