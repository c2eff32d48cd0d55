// A garden plant's life, played with the tools at the cells' screen points: a sprout asks for water on
// the short clock, grows on fertiliser into a plant of the profile's list, grows on through its stages
// on the long clock, and stands still while its needs are not met; answered needs and perfect plants
// drop coins, which a click collects.
#include <gtest/gtest.h>

#include "game/character/plant/plant_1000_sprout.h"
#include "game/main_game_item/coin.h"
#include "tests/garden/garden_fixture.h"

namespace lk::game::test {
namespace {

using Stage = E_GrowthStage;

class GrowthTest : public GardenTest {
  protected:
    // Waits out the need timer and checks it ran on the given clock.
    void wait_for_need(size_t i, GardenComponent::Range range) {
        GardenComponent* g = growth(i);
        ASSERT_NE(g, nullptr);
        const double left = g->need_timer().time_left();
        EXPECT_GE(left, range.first - 1.0);
        EXPECT_LE(left, range.second);
        driver.advance(left - 0.5);
        EXPECT_EQ(need(i), E_NeedItem::Null) << "no need before its time";
        driver.advance(0.6);
        EXPECT_NE(need(i), E_NeedItem::Null) << "the need falls due on its clock";
    }
};

TEST_F(GrowthTest, ASproutGrowsThroughItsStagesWhenItsNeedsAreMetAndOnlyThen) {
    open_garden();
    ASSERT_NE(dynamic_cast<Plant1000Sprout*>(cell(0).plant_in_cell()), nullptr);
    const Vector2 sprout = screen_point(cell(0));
    EXPECT_EQ(need(0), E_NeedItem::WateringCan) << "a new sprout asks for water at once";

    // The wrong tool changes nothing.
    use_tool(kFertilizer, sprout);
    EXPECT_EQ(growth(0)->curr_growth_stage, Stage::Sprout);
    EXPECT_EQ(need(0), E_NeedItem::WateringCan);

    for (int watering = 1; watering <= 5; ++watering) {
        SCOPED_TRACE(watering);
        use_tool(kCan, sprout);
        EXPECT_EQ(growth(0)->curr_water_time, watering);
        EXPECT_EQ(need(0), E_NeedItem::Null);
        use_tool(kCan, sprout);
        EXPECT_EQ(growth(0)->curr_water_time, watering) << "a watering with no need on show changes nothing";
        wait_for_need(0, growth(0)->short_time_range_need_item_next);
    }
    EXPECT_EQ(need(0), E_NeedItem::Fertilizer) << "five waterings bring the growth need";

    // Left alone, the need stays and nothing grows however long it waits.
    driver.advance(4000.0);
    EXPECT_EQ(growth(0)->curr_growth_stage, Stage::Sprout);
    EXPECT_EQ(need(0), E_NeedItem::Fertilizer);

    use_tool(kFertilizer, sprout);
    run_frames(1);
    Plant000Base* grown = cell(0).plant_in_cell();
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(grown->plant_type(), PlantType::P001PeaShooterSingle) << "a kind of the profile's list";
    EXPECT_EQ(growth(0)->curr_growth_stage, Stage::Small);
    EXPECT_NEAR(grown->body()->scale().y, 0.33, 1e-9);
    EXPECT_NEAR(std::abs(grown->body()->scale().x), 0.33, 1e-9);
    EXPECT_NE(cell(0).flower_pot(), nullptr) << "the pot stays";

    // Small and Medium grow on fertiliser after their waterings; Large on bug spray or the phonograph.
    for (Stage next : {Stage::Medium, Stage::Large, Stage::Perfect}) {
        SCOPED_TRACE(int(next));
        wait_for_need(0, growth(0)->long_time_range_need_item_next);
        EXPECT_GE(growth(0)->max_water_time, 3);
        EXPECT_LE(growth(0)->max_water_time, 5);
        while (need(0) == E_NeedItem::WateringCan) {
            use_tool(kCan, sprout);
            if (need(0) == E_NeedItem::Null)
                wait_for_need(0, growth(0)->short_time_range_need_item_next);
        }
        const E_NeedItem growth_need = need(0);
        if (next == Stage::Perfect)
            ASSERT_TRUE(growth_need == E_NeedItem::BugSpray || growth_need == E_NeedItem::Phonograph);
        else
            ASSERT_EQ(growth_need, E_NeedItem::Fertilizer);
        use_tool(growth_need == E_NeedItem::Fertilizer ? kFertilizer
                 : growth_need == E_NeedItem::BugSpray ? kBugSpray
                                                       : kPhonograph,
                 sprout);
        EXPECT_EQ(growth(0)->curr_growth_stage, next);
    }
    driver.advance(1.0);
    EXPECT_NEAR(std::abs(cell(0).plant_in_cell()->body()->scale().x), 1.0, 1e-9);
    EXPECT_TRUE(cell(0).flower_pot()->pot_glow().visible()) << "a perfect land plant's pot glows";
}

// Each row: the record a cell is built from, and what it shows at once.
TEST_F(GrowthTest, ARecordIsBuiltAsSavedAndShowsTheNeedItsTimeAndStageCallFor) {
    struct Row {
        const char* what;
        PlantType kind;
        Stage stage;
        double facing;
        int64_t due_in;  // seconds from now; 0: an empty need time
        int water;
        Stage shown_stage;
        E_NeedItem shown;
        double size;
    };
    const Row rows[] = {
        {"empty need time", PlantType::P001PeaShooterSingle, Stage::Medium, 1.0, 0, 0, Stage::Medium,
         E_NeedItem::WateringCan, 0.66},
        {"watered, growth due", PlantType::P001PeaShooterSingle, Stage::Small, 1.0, 0, 5, Stage::Small,
         E_NeedItem::Fertilizer, 0.33},
        {"time ahead", PlantType::P001PeaShooterSingle, Stage::Large, 1.0, 100, 0, Stage::Large,
         E_NeedItem::Null, 1.0},
        {"perfect, time passed", PlantType::P001PeaShooterSingle, Stage::Perfect, 1.0, -30, 0, Stage::Large,
         E_NeedItem::WateringCan, 1.0},
        {"perfect facing left", PlantType::P001PeaShooterSingle, Stage::Perfect, -1.0, 500, 0, Stage::Perfect,
         E_NeedItem::Null, -1.0},
        {"water plant", PlantType::P017LilyPad, Stage::Medium, 1.0, 0, 0, Stage::Medium,
         E_NeedItem::Fertilizer, 0.66},
    };
    VariantMap cells;
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        VariantMap r =
            record(row.kind, row.stage, row.facing,
                   row.due_in ? GardenTime::format(GardenTime::now() + row.due_in) : "", row.water);
        if (row.kind == PlantType::P017LilyPad)
            r["curr_plant_condition"] = Variant(int64_t(8));
        cells[GardenSaveData::cell_key(int64_t(i))] = Variant(r);
    }
    profile().curr_num_new_garden_plant = 0;
    put_page(E_GardenBgType::GreenHouse, 0, cells);
    open_garden();
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].what);
        ASSERT_NE(growth(i), nullptr);
        EXPECT_EQ(cell(i).plant_in_cell()->plant_type(), rows[i].kind);
        EXPECT_EQ(growth(i)->curr_growth_stage, rows[i].shown_stage);
        EXPECT_EQ(need(i), rows[i].shown);
        EXPECT_NEAR(cell(i).plant_in_cell()->body()->scale().x, rows[i].size, 1e-9);
    }
    EXPECT_TRUE(cell(5).flower_pot()->is_water()) << "a water plant stands in a water pot";
    EXPECT_TRUE(cell(4).flower_pot()->pot_glow().visible());

    // The plant whose time lies 100 s ahead asks for its next need then.
    driver.advance(97.0);
    EXPECT_EQ(need(2), E_NeedItem::Null);
    driver.advance(4.0);
    EXPECT_EQ(need(2), E_NeedItem::WateringCan);
}

TEST_F(GrowthTest, AnsweredNeedsAndPerfectPlantsDropCoinsThatAClickCollects) {
    profile().curr_num_new_garden_plant = 0;
    put_page(
        E_GardenBgType::GreenHouse, 0,
        {{GardenSaveData::cell_key(0), Variant(record(PlantType::P001PeaShooterSingle, Stage::Small))},
         {GardenSaveData::cell_key(1),
          Variant(record(PlantType::P001PeaShooterSingle, Stage::Large, 1.0, "", 5, 5))},
         {GardenSaveData::cell_key(2), Variant(record(PlantType::P001PeaShooterSingle, Stage::Perfect, 1.0,
                                                      GardenTime::format(GardenTime::now() + 600)))}});
    open_garden();
    EXPECT_EQ(coins_lying(), 0);
    use_tool(kCan, screen_point(cell(0)));
    EXPECT_EQ(coins_lying(), 1) << "a watering drops one coin";

    const E_NeedItem large_need = need(1);
    use_tool(large_need == E_NeedItem::BugSpray ? kBugSpray : kPhonograph, screen_point(cell(1)));
    EXPECT_EQ(coins_lying(), 3) << "a growth drops two";
    EXPECT_EQ(growth(1)->curr_growth_stage, Stage::Perfect);

    // A perfect plant drops one every 25 to 35 s.
    const double first = growth(2)->create_coin_timer().time_left();
    EXPECT_GE(first, 25.0);
    EXPECT_LE(first, 35.0);
    driver.advance(first - 0.5);
    const int lying = coins_lying();  // the first coins have faded by now
    driver.advance(0.6);
    EXPECT_GE(coins_lying(), lying + 1);

    auto* coin = dynamic_cast<Coin*>(garden().coins().child(garden().coins().child_count() - 1));
    ASSERT_NE(coin, nullptr);
    const int64_t before = profile().coin_value();
    const int value = coin->coin_value;
    driver.advance(1.2);  // its hop is over
    click(coin->global_position());
    driver.advance(1.5);
    EXPECT_EQ(profile().coin_value(), before + value);
}

}  // namespace
}  // namespace lk::game::test
