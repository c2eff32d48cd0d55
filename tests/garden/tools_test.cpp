// The toolbar's tools as a player uses them, by clicks at screen points: the glove moves a plant within
// a page, the wheelbarrow carries one across pages (not a land plant into the aquarium), the money sign
// sells a plant to the shopkeeper for its stage's price or puts it back, and a tool clicked beside the
// plants goes back to the toolbar.
#include <gtest/gtest.h>

#include "game/ui/reminder_information.h"
#include "tests/garden/garden_fixture.h"

namespace lk::game::test {
namespace {

using Stage = E_GrowthStage;

// Fixture for the tool cases. Saved records are laid out before open_garden(), and the cases then
// drive the toolbar and the cells with clicks at screen points, so a changed layout or input path
// shows up here too.
class ToolsTest : public GardenTest {
  protected:
    // The base set-up has to come first because profile() is used right after it. Zeroing the
    // count of new plants keeps the cases independent of whatever the base leaves there.
    void SetUp() override {
        GardenTest::SetUp();
        profile().curr_num_new_garden_plant = 0;
    }
    // Builds one page from pairs of cell index and plant record, keyed the way the save keys its
    // cells. It writes to page 0 of the given kind. A cell index listed twice would keep the later
    // record. Call it before open_garden(), as the cases here do.
    void put_plants(E_GardenBgType kind, std::initializer_list<std::pair<int64_t, VariantMap>> plants) {
        VariantMap cells;
        for (const auto& [i, r] : plants)
            cells[GardenSaveData::cell_key(i)] = Variant(r);
        put_page(kind, 0, cells);
    }
    // Clicks with the tool in hand, without waiting for a need tool's work.
    void click_at(Vector2 at) {
        // A click is followed by three frames so the tool can react before the caller checks it. A
        // case that needs a tool's work finished uses use_tool instead.
        click(at);
        run_frames(3);
    }
    // Looks through the direct children of the current scene and returns the first notice, or
    // nullptr when there is none. The tree owns the node, so ask again after frames have run
    // instead of keeping the pointer.
    ReminderInformation* notice() {
        for (Node* child : tree.current_scene()->children())
            if (auto* found = dynamic_cast<ReminderInformation*>(child))
                return found;
        return nullptr;
    }
};

TEST_F(ToolsTest, TheGloveMovesAPlantToAnEmptyCellOfThePageAndNeverOntoAnother) {
    // The two plants differ in kind and stage, and the first faces -1.0. That lets the checks at
    // the end tell a moved plant from its neighbour and from a freshly made one.
    put_plants(E_GardenBgType::GreenHouse, {{0, record(PlantType::P001PeaShooterSingle, Stage::Medium, -1.0)},
                                            {1, record(PlantType::P002SunFlower, Stage::Small)}});
    open_garden();
    click(garden().item_button(kGlove));
    run_frames(2);
    EXPECT_FALSE(garden().item_button(kGlove).item_texture().visible()) << "the glove is in hand";
    // This click picks the plant up without emptying the cell: until the glove lays it down, the
    // source is merely darkened.
    click_at(screen_point(cell(0)));
    EXPECT_TRUE(garden().glove().is_have_plant);
    EXPECT_EQ(cell(0).modulate(), PlantCellGarden::kDark) << "the source darkens and keeps its plant";
    EXPECT_TRUE(cell(0).has_plant());

    // Over a cell with a plant nothing previews, and a click there puts the glove back.
    move_mouse(screen_point(cell(1)));
    EXPECT_FALSE(cell(1).is_shadow);
    click_at(screen_point(cell(1)));
    EXPECT_FALSE(garden().glove().is_activate);
    EXPECT_TRUE(cell(0).has_plant()) << "putting it back leaves the plant where it was";
    EXPECT_EQ(cell(1).plant_in_cell()->plant_type(), PlantType::P002SunFlower);
    EXPECT_TRUE(garden().item_button(kGlove).item_texture().visible());

    // Putting the glove back ended the first carry, so the second attempt begins again at the
    // toolbar and picks up the same plant.
    click(garden().item_button(kGlove));
    run_frames(2);
    click_at(screen_point(cell(0)));
    // The mouse moves without clicking first, so the preview can be checked on its own before the
    // plant is laid down.
    move_mouse(screen_point(cell(9)));
    EXPECT_TRUE(cell(9).is_shadow) << "an empty cell previews the carried plant";
    click_at(screen_point(cell(9)));
    run_frames(1);
    EXPECT_FALSE(cell(0).has_plant());
    // This has to be an ASSERT, since the lines below dereference the plant in the cell.
    ASSERT_TRUE(cell(9).has_plant());
    EXPECT_FALSE(cell(9).is_shadow);
    EXPECT_EQ(cell(9).plant_in_cell()->plant_type(), PlantType::P001PeaShooterSingle);
    // Stage and direction must travel with the plant. Medium and -1.0 are the values cell 0 was
    // given, so a move that recreated the plant with other values would fail here.
    EXPECT_EQ(growth(9)->curr_growth_stage, Stage::Medium);
    EXPECT_EQ(growth(9)->direction_x, -1.0);
    EXPECT_FALSE(garden().glove().is_activate);
}

TEST_F(ToolsTest, TheWheelbarrowCarriesAPlantAcrossPagesButNoLandPlantIntoTheAquarium) {
    // The time stamp is made from the current garden time plus 900, so the record keeps the same
    // distance from the clock whenever the test runs.
    put_plants(E_GardenBgType::GreenHouse, {{2, record(PlantType::P001PeaShooterSingle, Stage::Perfect, 1.0,
                                                       GardenTime::format(GardenTime::now() + 900))}});
    open_garden();
    // Unlike the glove, the wheelbarrow takes the plant out of its cell at once, so cell 2 is
    // already empty on the next check.
    use_tool(kWheelBarrow, screen_point(cell(2)));
    run_frames(1);
    EXPECT_FALSE(cell(2).has_plant());
    // The long wait is what gives the zero coins a meaning: the plant is already Perfect, yet its
    // coin drop must rest while it rides. The is_enabling() check after laying it down is the
    // other half of this rule.
    driver.advance(40.0);
    EXPECT_EQ(coins_lying(), 0) << "a perfect plant in the barrow drops nothing";
    EXPECT_TRUE(garden().wheel_barrow().is_have_plant);
    ASSERT_NE(garden().wheel_barrow().button_cell(), nullptr);
    EXPECT_EQ(garden().wheel_barrow().button_cell()->plant_in_cell()->plant_type(),
              PlantType::P001PeaShooterSingle)
        << "the plant rides in the toolbar button";

    // Taken out and carried over the next button, it goes back to the toolbar as the page changes.
    click(garden().item_button(kWheelBarrow));
    run_frames(2);
    // The barrow must really be in hand here, or the check after the page change would pass
    // without testing anything.
    ASSERT_TRUE(garden().wheel_barrow().is_activate);
    // The next button cycles through greenhouse, mushroom garden and aquarium, then back to the
    // greenhouse. The page clicks in this case count on that order.
    click(garden().next_button());  // the mushroom garden
    EXPECT_FALSE(garden().wheel_barrow().is_activate);
    click(garden().next_button());  // the aquarium
    run_frames(1);
    ASSERT_EQ(garden().curr_bg_type, E_GardenBgType::Aquarium);
    // The refusal comes when the barrow is picked up, not when the plant is laid down: the tool
    // never becomes active on this page and a notice appears instead.
    click(garden().item_button(kWheelBarrow));
    run_frames(2);
    EXPECT_FALSE(garden().wheel_barrow().is_activate) << "a land plant stays out of the water";
    ASSERT_NE(notice(), nullptr);
    EXPECT_EQ(notice()->label().text(), WheelBarrow::kNotice);
    EXPECT_EQ(notice()->exist_time(), WheelBarrow::kNoticeSeconds);

    // The refused plant is still in the barrow. Going round to the mushroom garden proves it,
    // because that same plant is laid down there.
    click(garden().next_button());  // the greenhouse again
    click(garden().next_button());  // the mushroom garden
    run_frames(1);
    ASSERT_EQ(garden().curr_bg_type, E_GardenBgType::MushroomGraden);
    click(garden().item_button(kWheelBarrow));
    run_frames(2);
    move_mouse(screen_point(cell(3)));
    EXPECT_TRUE(cell(3).is_shadow);
    click_at(screen_point(cell(3)));
    run_frames(1);
    EXPECT_FALSE(garden().wheel_barrow().is_have_plant);
    ASSERT_TRUE(cell(3).has_plant());
    EXPECT_EQ(growth(3)->curr_growth_stage, Stage::Perfect);
    EXPECT_TRUE(growth(3)->is_enabling()) << "laid down, it grows again";
    EXPECT_FALSE(cell(3).flower_pot()->body().visible())
        << "a land plant stands in the mushroom garden's soil";
    // Once the plant is laid down the toolbar button's own cell must be empty too, or the plant
    // would exist twice.
    EXPECT_FALSE(garden().wheel_barrow().button_cell()->has_plant());
}

TEST_F(ToolsTest, TheWheelbarrowLaysAWaterPlantInTheAquarium) {
    VariantMap lily = record(PlantType::P017LilyPad, Stage::Small);
    lily["curr_plant_condition"] = Variant(int64_t(8));
    // The barrow is filled through the save data and not by a click, so the case needs no page
    // that holds a water plant. It must happen before open_garden().
    profile().garden_data[std::string(GardenSaveData::kWheelBarrow)] = Variant(lily);
    open_garden();
    click(garden().next_button());
    click(garden().next_button());
    run_frames(1);
    ASSERT_EQ(garden().curr_bg_type, E_GardenBgType::Aquarium);
    click(garden().item_button(kWheelBarrow));
    run_frames(2);
    EXPECT_TRUE(garden().wheel_barrow().is_activate);
    // The static_cast is unchecked and is valid because the ASSERT above has confirmed that the
    // aquarium is the current page.
    auto& aquarium_cell = static_cast<PlantCellGardenAquarium&>(cell(0));
    EXPECT_TRUE(aquarium_cell.plant_shadow().visible()) << "the aquarium marks where plants stand";
    // No mouse move comes before this click, unlike in the other laying-down cases, so preview and
    // placement must both work from the one press.
    click_at(screen_point(cell(0)));  // previewed as the press meets the cell, and laid down
    run_frames(1);
    ASSERT_TRUE(cell(0).has_plant());
    EXPECT_EQ(cell(0).plant_in_cell()->plant_type(), PlantType::P017LilyPad);
    EXPECT_FALSE(cell(0).flower_pot()->body().visible()) << "no pot shows in the aquarium";
    // The mark belongs to carrying: it was visible with the barrow in hand and must go once the
    // plant is down.
    EXPECT_FALSE(aquarium_cell.plant_shadow().visible());
}

TEST_F(ToolsTest, SellingAPlantPaysItsStagesPriceAndRefusingPutsItBack) {
    // The price is what the shopkeeper offers, so it is checked in his bubble even for a row that
    // refuses. The agree flag picks the button and the expected result.
    struct Row {
        Stage stage;
        bool agree;
        int64_t price;
    };
    // Large is the refused row: 8000 is offered, but the coins stay at 100. The Small row agrees
    // and ends at 100 + 3000 = 3100.
    for (const Row row :
         {Row{Stage::Sprout, true, 1500}, Row{Stage::Small, true, 3000}, Row{Stage::Medium, true, 5000},
          Row{Stage::Large, false, 8000}, Row{Stage::Perfect, true, 8000}}) {
        SCOPED_TRACE(int(row.stage));
        const PlantType kind =
            row.stage == Stage::Sprout ? PlantType::P1000Sprout : PlantType::P001PeaShooterSingle;
        // Page, coins and garden are set up again for each row, so no sale adds to the next. The
        // last argument is the water count, which the refused row reads back as 1.
        put_plants(E_GardenBgType::GreenHouse, {{4, record(kind, row.stage, 1.0, "", 1)}});
        profile().set_coin_value(100);
        open_garden();
        use_tool(kMoneySign, screen_point(cell(4)));
        CrazyUlbo* keeper = garden().money_sign().crazy_ulbo();
        ASSERT_NE(keeper, nullptr);
        // The shopkeeper needs this time before his offer and his buttons are checked.
        driver.advance(1.0);
        EXPECT_EQ(keeper->bubble_text().text(), "我给你$" + std::to_string(row.price) + "换你这棵植物！");
        EXPECT_FALSE(cell(4).has_plant()) << "the shopkeeper holds it";
        EXPECT_EQ(gui.modal(), &keeper->press_panel()) << "nothing under his offer hears a click";
        ASSERT_TRUE(keeper->choose_node().visible());
        click(*keeper->choose_node().get_node_as<Control>(row.agree ? "Agree" : "Disagree"));
        run_frames(2);
        EXPECT_EQ(profile().coin_value(), row.agree ? 100 + row.price : 100);
        EXPECT_EQ(cell(4).has_plant(), !row.agree);
        if (!row.agree) {
            EXPECT_EQ(growth(4)->curr_growth_stage, row.stage) << "back as it was";
            EXPECT_EQ(growth(4)->curr_water_time, 1);
        }
        driver.advance(1.0);
        // The earlier keeper pointer is not used again after he leaves. The money sign is asked
        // afresh and must have let go of him.
        EXPECT_EQ(garden().money_sign().crazy_ulbo(), nullptr) << "he leaves";
        // The sale is saved with the coins, so an autosave never keeps both the coins and the plant.
        const VariantMap* page = GardenSaveData::page(profile().garden_data, E_GardenBgType::GreenHouse, 0);
        ASSERT_NE(page, nullptr);
        // A sold cell keeps its key in the saved page and holds an empty map, while the refused
        // row must find its record there again.
        EXPECT_EQ(page->at(GardenSaveData::cell_key(4)).get_map()->empty(), row.agree);
    }
}

TEST_F(ToolsTest, ANeedToolBesideThePlantsOrOnAnEmptyCellGoesBackAndDoesNothing) {
    put_plants(E_GardenBgType::GreenHouse, {{0, record(PlantType::P001PeaShooterSingle, Stage::Small)}});
    open_garden();
    for (Tool tool : {kFertilizer, kBugSpray, kPhonograph}) {
        SCOPED_TRACE(int(tool));
        // Two points are tried with each of the three tools, an empty cell and a spot beside the
        // plants, which makes six round trips from the toolbar and back.
        for (Vector2 at : {screen_point(cell(5)), Vector2{400.0, 540.0}}) {
            click(garden().item_button(tool));
            run_frames(2);
            // Without this, a tool that was never picked up would pass the next two checks.
            ASSERT_TRUE(garden().tool(tool).is_activate);
            click_at(at);
            EXPECT_FALSE(garden().tool(tool).is_activate);
            EXPECT_TRUE(garden().item_button(tool).item_texture().visible());
        }
    }
    // The plant in cell 0 still wants water after all six attempts, so none of them served it or
    // moved its need on.
    EXPECT_EQ(need(0), E_NeedItem::WateringCan);
    EXPECT_EQ(coins_lying(), 0);
    // The chocolate goes back at any click; the right button puts any tool back.
    click(garden().item_button(kChocolate));
    run_frames(2);
    // The chocolate is clicked right on a plant, unlike the tools above, and must still go back.
    click_at(screen_point(cell(0)));
    EXPECT_FALSE(garden().tool(kChocolate).is_activate);
    click(garden().item_button(kCan));
    run_frames(2);
    // The can is over a plant that wants exactly this tool. The unchanged need below shows that
    // the right button cancels and does not water.
    right_click(screen_point(cell(0)));
    EXPECT_FALSE(garden().tool(kCan).is_activate);
    EXPECT_EQ(need(0), E_NeedItem::WateringCan);
}

TEST_F(ToolsTest, TheWateringCanWatersEveryThirstyPlantUnderIt) {
    put_plants(E_GardenBgType::GreenHouse, {{0, record(PlantType::P001PeaShooterSingle, Stage::Small)},
                                            {1, record(PlantType::P001PeaShooterSingle, Stage::Medium)}});
    open_garden();
    // The midpoint between two neighbouring cells puts both plants under the can at once. A can
    // that picked just the nearest plant would leave one of the water counts behind.
    const Vector2 between = (screen_point(cell(0)) + screen_point(cell(1))) * 0.5;
    use_tool(kCan, between);
    EXPECT_EQ(growth(0)->curr_water_time, 1);
    EXPECT_EQ(growth(1)->curr_water_time, 1);
    EXPECT_EQ(coins_lying(), 2) << "each watered plant drops its coin";
}

}  // namespace
}  // namespace lk::game::test
