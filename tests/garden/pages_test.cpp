// The garden's pages: a new profile's first greenhouse page with its waiting sprouts, the next button
// through every owned page of the three kinds, a page bought in the store inside the garden, the pots
// each kind of page shows, and mushrooms that sleep in the greenhouse only. Three pages are rendered to
// menus-screenshots/garden_*.png.
#include <gtest/gtest.h>

#include "game/character/components/sleep_component.h"
#include "game/character/plant/plant_1000_sprout.h"
#include "game/store/store_manager.h"
#include "tests/garden/garden_fixture.h"

namespace lk::game::test {
namespace {

using Stage = E_GrowthStage;

class PagesTest : public GardenTest {
  protected:
    // The frame after the click lets the new page take its place. Fetch cells again afterwards,
    // since page() then gives another page.
    void press_next() {
        click(garden().next_button());
        run_frames(1);
    }
    // Counts on the open page only. An empty cell has a null plant, for which dynamic_cast gives
    // null, so it adds nothing.
    int sprouts() {
        int n = 0;
        for (PlantCellGarden* c : garden().page()->all_plant_cells())
            n += dynamic_cast<Plant1000Sprout*>(c->plant_in_cell()) != nullptr;
        return n;
    }
};

TEST_F(PagesTest, ANewProfileOpensTheFirstGreenhousePageWithItsThreeSproutsAndTheNextButtonGoesRound) {
    open_garden();
    EXPECT_EQ(garden().page_label().text(), "1/1");
    EXPECT_EQ(garden().kind_label().text(), "1/3");
    EXPECT_EQ(garden().waiting_label().text(), "待放置植物数量:0");
    // Placing the sprouts uses up the waiting number in the profile too, not just on the label;
    // otherwise they would be placed again on the next visit.
    EXPECT_EQ(profile().curr_num_new_garden_plant, 0);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_NE(dynamic_cast<Plant1000Sprout*>(cell(i).plant_in_cell()), nullptr) << i;
    EXPECT_FALSE(cell(3).has_plant());
    EXPECT_EQ(garden().page()->all_plant_cells().size(), 24u);
    EXPECT_GT(screenshot("garden_green_house"), 12u);

    // With one page of each kind, every press moves on to the next kind and the third comes back
    // to the start.
    const std::pair<E_GardenBgType, const char*> round[] = {{E_GardenBgType::MushroomGraden, "2/3"},
                                                            {E_GardenBgType::Aquarium, "3/3"},
                                                            {E_GardenBgType::GreenHouse, "1/3"}};
    for (const auto& [kind, counter] : round) {
        press_next();
        EXPECT_EQ(garden().curr_bg_type, kind);
        EXPECT_EQ(garden().page()->garden_bg_type, kind);
        EXPECT_EQ(garden().kind_label().text(), counter);
        EXPECT_EQ(garden().page_label().text(), "1/1");
    }
    EXPECT_EQ(sprouts(), 3) << "the sprouts were saved with their page";
}

TEST_F(PagesTest, PlantsBeyondTheFreeCellsWaitAndABoughtPageTakesThemAtOnce) {
    // The page has 24 cells, so 30 waiting plants fill it and leave 6.
    profile().curr_num_new_garden_plant = 30;
    profile().set_coin_value(2500);
    open_garden();
    EXPECT_EQ(sprouts(), 24);
    EXPECT_EQ(garden().waiting_label().text(), "待放置植物数量:6");

    click(garden().store_key());
    run_frames(2);
    auto* store = dynamic_cast<StoreManager*>(garden().store_layer().child(0));
    ASSERT_NE(store, nullptr) << "the store opens over the garden";
    driver.advance(1.0);
    // Clicks for as long as the panel is up instead of a fixed number of times, so the test does
    // not depend on how long the talk is.
    while (store->crazy_ulbo().press_panel().visible()) {
        click({400, 560});
        run_frames(1);
    }
    click(*store->get_node_as<Control>("NextPageButton2"));
    run_frames(1);
    auto* page_goods = dynamic_cast<Goods*>(store->find_child("GoodsGreenHouse"));
    ASSERT_NE(page_goods, nullptr);
    // Buying takes two clicks: the goods' button asks, and only the yes button of the confirmation
    // pays.
    click(page_goods->button());
    run_frames(1);
    click(store->confirm_goods().yes_button());
    run_frames(1);
    // Opened over the garden, the store closes with this button and leaves its layer empty; the
    // garden stays the current scene.
    click(*store->get_node_as<Control>("StoreMainMenuButton"));
    settle();
    EXPECT_EQ(garden().store_layer().child_count(), 0);
    EXPECT_EQ(garden().page_label().text(), "1/2") << "the bought page counts at once";
    // The page costs 2000 of the 2500 coins.
    EXPECT_EQ(profile().coin_value(), 500);

    press_next();
    // curr_page counts from 0 and the label from 1. The second greenhouse page comes before the
    // next kind.
    EXPECT_EQ(garden().curr_page, 1);
    EXPECT_EQ(garden().page_label().text(), "2/2");
    EXPECT_EQ(sprouts(), 6) << "a page never saved is empty and takes the waiting plants";
    EXPECT_EQ(garden().waiting_label().text(), "待放置植物数量:0");
}

// Each row: a plant on a page kind, and the pot it stands in.
TEST_F(PagesTest, EachKindOfPageShowsItsPotsAndItsPlantsInTheirSlots) {
    // water and pot_shown are independent: a lily pad in the aquarium has a water pot whose body
    // is hidden. raise is how many pixels the plant stands above the cell's ground point, 8 in a
    // water pot and 15 otherwise.
    struct Row {
        E_GardenBgType kind;
        PlantType plant;
        int condition;
        bool pot_shown;
        bool water;
        double raise;
    };
    const Row rows[] = {
        {E_GardenBgType::GreenHouse, PlantType::P1000Sprout, 2, true, false, 15.0},
        {E_GardenBgType::GreenHouse, PlantType::P034FlowerPot, 2, true, false, 15.0},
        {E_GardenBgType::MushroomGraden, PlantType::P001PeaShooterSingle, 2, false, false, 15.0},
        {E_GardenBgType::MushroomGraden, PlantType::P017LilyPad, 8, true, true, 8.0},
        {E_GardenBgType::Aquarium, PlantType::P017LilyPad, 8, false, true, 8.0},
        {E_GardenBgType::Aquarium, PlantType::P001PeaShooterSingle, 2, false, false, 15.0},
    };
    profile().curr_num_new_garden_plant = 0;
    // k serves as the kind's number and as its place in the next button's round. The two must
    // agree, or the second loop would check its rows against the wrong page.
    for (int k = 0; k < 3; ++k) {
        VariantMap cells;
        int64_t i = 0;
        for (const Row& row : rows) {
            if (int(row.kind) != k)
                continue;
            // A need time 600 s ahead keeps needs from falling due during the test.
            VariantMap r = record(row.plant, Stage::Small, 1.0, GardenTime::format(GardenTime::now() + 600));
            r["curr_plant_condition"] = Variant(int64_t(row.condition));
            cells[GardenSaveData::cell_key(i++)] = Variant(r);
        }
        // A cell number beyond the page's cells is left alone, and the next save drops it.
        cells[GardenSaveData::cell_key(40)] = Variant(record(PlantType::P001PeaShooterSingle, Stage::Large));
        put_page(E_GardenBgType(k), 0, cells);
    }
    open_garden();
    for (int k = 0; k < 3; ++k) {
        // Counts within the kind, in the same row order as when the records were written, so each
        // row meets its own cell.
        int64_t i = 0;
        for (const Row& row : rows) {
            if (int(row.kind) != k)
                continue;
            SCOPED_TRACE(std::to_string(k) + " " + std::to_string(int(row.plant)));
            PlantCellGarden& c = cell(size_t(i++));
            ASSERT_TRUE(c.has_plant());
            EXPECT_EQ(c.plant_in_cell()->plant_type(), row.plant);
            EXPECT_EQ(c.plant_in_cell()->parent(), &c.container(PlacePlantInCell::Norm))
                << "the Norm slot, also for a kind that stands Down on the lawn";
            // The pot exists even where it is not shown; only its body is hidden.
            ASSERT_NE(c.flower_pot(), nullptr);
            EXPECT_EQ(c.flower_pot()->body().visible(), row.pot_shown);
            EXPECT_EQ(c.flower_pot()->is_water(), row.water);
            const Vector2 ground = c.get_screen_rect().position + PlantCellGarden::kGround;
            // Screen y grows downwards, so a raised plant has the smaller y.
            EXPECT_NEAR(c.plant_in_cell()->global_position().y, ground.y - row.raise, 1e-6);
        }
        if (k > 0) {
            EXPECT_GT(screenshot(k == 1 ? "garden_mushroom_garden" : "garden_aquarium"), 12u);
        }
        press_next();
    }
    // The greenhouse page was saved when the first press of the next button left it.
    const VariantMap* saved = GardenSaveData::page(profile().garden_data, E_GardenBgType::GreenHouse, 0);
    ASSERT_NE(saved, nullptr);
    // The saved page has one entry for each of its 24 cells, planted or empty, so the size alone
    // does not tell how many plants there are.
    EXPECT_EQ(saved->size(), 24u);
    EXPECT_FALSE(saved->contains(GardenSaveData::cell_key(40)));
}

TEST_F(PagesTest, AMushroomSleepsInTheGreenhouseAndWakesOnTheOtherPages) {
    profile().curr_num_new_garden_plant = 0;
    // These records have an empty need time, which means due at once. A missing need in the
    // greenhouse therefore comes from sleep and not from the clock.
    for (int k = 0; k < 3; ++k)
        put_page(E_GardenBgType(k), 0,
                 {{GardenSaveData::cell_key(0), Variant(record(PlantType::P010SunShroom, Stage::Medium))}});
    open_garden();
    const std::pair<E_GardenBgType, bool> pages[] = {{E_GardenBgType::GreenHouse, true},
                                                     {E_GardenBgType::MushroomGraden, false},
                                                     {E_GardenBgType::Aquarium, false}};
    for (const auto& [kind, asleep] : pages) {
        SCOPED_TRACE(int(kind));
        ASSERT_EQ(garden().curr_bg_type, kind);
        Plant000Base* shroom = cell(0).plant_in_cell();
        ASSERT_NE(shroom, nullptr);
        EXPECT_EQ(shroom->sleep_component()->is_sleeping(), asleep);
        EXPECT_EQ(growth(0)->is_enabling(), !asleep);
        EXPECT_EQ(need(0), asleep ? E_NeedItem::Null : E_NeedItem::WateringCan) << "a sleeper shows no need";
        // Watering a sleeper must not count: its water stays 0, while the awake ones go to 1.
        use_tool(kCan, screen_point(cell(0)));
        EXPECT_EQ(growth(0)->curr_water_time, asleep ? 0 : 1);
        press_next();
    }
}

}  // namespace
}  // namespace lk::game::test
