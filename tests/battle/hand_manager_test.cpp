#include <gtest/gtest.h>

#include "battle/battle_fixture.h"
#include "battle/test_card.h"
#include "engine/input/input_event.h"

namespace lk::game::test {
namespace {

using P = PlantType;
using Status = HandManager::E_HandManagerStatus;

class HandTest : public BattleTest {
  public:
    // A battle on a 5 x 9 grass lawn with the real hand; the level is the json's.
    void open_hand(std::string_view json = R"({"look_show_zombie": false})") {
        lk::test::LogCapture quiet;
        open(level(json), 5, true);
        hand = dynamic_cast<HandManager*>(main_game->sub_manager("HandManager"));
        lawn = main_game->plant_cell_manager();
        ASSERT_NE(hand, nullptr);
        EventBus::singleton()->subscribe(
            events::kHmCharacterHandCard,
            {tree.root(), "hand", [this](const VariantList&) { hand_events.push_back("hand"); }});
        EventBus::singleton()->subscribe(
            events::kHmCharacterClearCard,
            {tree.root(), "clear", [this](const VariantList&) { hand_events.push_back("clear"); }});
    }

    TestCard& card(P kind, bool imitater = false) {
        return *tree.root()->make_child<TestCard>(kind, imitater);
    }
    void click(TestCard& c) {
        EventBus::singleton()->push_event(events::kMainGameClickCard,
                                          VariantList{Variant(static_cast<const Object*>(&c))});
    }
    PlantCell& cell(int r, int c) { return *lawn->cell_at(r, c); }
    // The pointer enters the cell at a height (a fraction of the cell's) and rests there.
    void hover(PlantCell& target, double height = 0.5) {
        target.set_mouse_local_position({10.0, target.size().y * height});
        target._on_mouse_entered();
    }
    void leave(PlantCell& target) { target._on_mouse_exited(); }
    void press_button(MouseButton button) {
        InputEventMouseButton press(button, true);
        hand->_input(press);
    }
    TestPlant* plant_at(int r, int c, P kind) {
        return dynamic_cast<TestPlant*>(cell(r, c).create_plant(kind, false, false));
    }
    static double alpha(const Node2D* node) { return node ? node->modulate().a : -1.0; }

    HandManager* hand = nullptr;
    PlantCellManager* lawn = nullptr;
    std::vector<std::string> hand_events;
};

TEST_F(HandTest, ACardCarriesAPlantOntoTheLawnAndTheShovelDigsItUp) {
    open_hand();
    TestCard& wall_nut = card(P::P004WallNut);
    click(wall_nut);
    EXPECT_EQ(hand->curr_hm_status(), Status::Character);
    ASSERT_NE(hand->hm_character().ghost(), nullptr);
    hover(cell(2, 3));
    EXPECT_TRUE(hand->hm_character().is_shadow_in_cell());
    EXPECT_DOUBLE_EQ(alpha(hand->hm_character().shadow()), 0.5);
    EXPECT_EQ(hand->hm_character().shadow()->global_position(),
              cell(2, 3).get_new_plant_static_shadow_global_position(PlacePlantInCell::Norm));
    cell(2, 3)._on_pressed();
    auto* planted = dynamic_cast<TestPlant*>(cell(2, 3).plant_in(PlacePlantInCell::Norm));
    ASSERT_NE(planted, nullptr);
    EXPECT_EQ(planted->kind, P::P004WallNut);
    EXPECT_EQ(wall_nut.payments, 1);
    EXPECT_EQ(hand->curr_hm_status(), Status::Null);
    EXPECT_EQ(hand_events, (std::vector<std::string>{"hand", "clear"}));
    driver.frame(1.0 / 60);
    EXPECT_EQ(hand->temporary_character().child_count(), 0) << "ghost and shadow are gone";

    int shovel_back = 0;
    hand->hm_item().signal_shovel_back.connect([&] { ++shovel_back; });
    EventBus::singleton()->push_event(events::kMainGameClickShovel);
    EXPECT_EQ(hand->curr_hm_status(), Status::Item);
    EXPECT_TRUE(hand->real_shovel().visible());
    leave(cell(2, 3));
    hover(cell(2, 3));
    EXPECT_EQ(planted->shovel_looks, 1);
    cell(2, 3)._on_pressed();
    EXPECT_TRUE(planted->is_queued_for_deletion());
    EXPECT_EQ(hand->curr_hm_status(), Status::Null);
    EXPECT_FALSE(hand->real_shovel().visible());
    EXPECT_EQ(shovel_back, 1);
    driver.frame(1.0 / 60);
    EXPECT_EQ(cell(2, 3).get_curr_plant_num(), 0);
}

TEST_F(HandTest, ACardThatCannotBeUsedThereIsDroppedUnpaid) {
    struct Case {
        const char* name;
        P kind;
        bool imitater;
        bool occupied;
    };
    const Case cases[] = {
        {"a water plant on grass", P::P020TangleKelp, false, false},
        {"a plant on a taken slot", P::P001PeaShooterSingle, false, true},
        {"an imitater seed on a taken slot", P::P001PeaShooterSingle, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open_hand();
        if (c.occupied)
            plant_at(0, 0, P::P004WallNut);
        TestCard& held = card(c.kind, c.imitater);
        click(held);
        hover(cell(0, 0));
        EXPECT_FALSE(hand->hm_character().is_shadow_in_cell());
        EXPECT_DOUBLE_EQ(alpha(hand->hm_character().shadow()), 0.0);
        cell(0, 0)._on_pressed();
        EXPECT_EQ(held.payments, 0);
        EXPECT_EQ(hand->curr_hm_status(), Status::Null);
        EXPECT_EQ(cell(0, 0).get_curr_plant_num(), c.occupied ? 1 : 0);
        EXPECT_EQ(lawn->curr_plant_num().count(P::P999Imitater), 0u);
        main_game->free_now();
    }
}

TEST_F(HandTest, ACellTakenAfterTheShadowShowedIsNotPaidFor) {
    open_hand();
    TestCard& pea = card(P::P001PeaShooterSingle);
    click(pea);
    hover(cell(0, 0));
    ASSERT_TRUE(hand->hm_character().is_shadow_in_cell());
    plant_at(0, 0, P::P004WallNut);
    lk::test::LogCapture log;
    cell(0, 0)._on_pressed();
    EXPECT_TRUE(log.contains("已经有植物"));
    EXPECT_EQ(pea.payments, 0);
    EXPECT_EQ(hand->curr_hm_status(), Status::Null);
}

TEST_F(HandTest, ColumnModePlantsEveryRowWhereItCanAndPaysOnce) {
    open_hand(R"({"look_show_zombie": false, "is_mode_column": true})");
    plant_at(1, 3, P::P004WallNut);
    TestCard& pea = card(P::P001PeaShooterSingle);
    click(pea);
    ASSERT_EQ(hand->hm_character().column_shadows().size(), 5u);
    hover(cell(1, 3));
    EXPECT_FALSE(hand->hm_character().is_shadow_in_cell());
    for (const Node2D* row_shadow : hand->hm_character().column_shadows())
        EXPECT_DOUBLE_EQ(alpha(row_shadow), 0.0) << "no column shadow over a cell where it cannot go";
    leave(cell(1, 3));
    hover(cell(0, 3));
    const std::vector<double> want = {0.0, 0.0, 0.5, 0.5, 0.5};  // own row, taken cell, then free cells
    for (size_t r = 0; r < want.size(); ++r)
        EXPECT_DOUBLE_EQ(alpha(hand->hm_character().column_shadows()[r]), want[r]) << "row " << r;
    cell(0, 3)._on_pressed();
    for (int r : {0, 2, 3, 4})
        EXPECT_NE(cell(r, 3).plant_in(PlacePlantInCell::Norm), nullptr) << "row " << r;
    EXPECT_EQ(lawn->curr_plant_num().at(P::P001PeaShooterSingle), 4);
    EXPECT_EQ(pea.payments, 1);
}

TEST_F(HandTest, TheShovelHighlightFollowsThePointerOverACellWithSeveralPlants) {
    open_hand();
    TestPlant* pea = plant_at(0, 0, P::P001PeaShooterSingle);
    TestPlant* pumpkin = plant_at(0, 0, P::P031Pumpkin);
    TestPlant* lone = plant_at(0, 1, P::P004WallNut);
    EventBus::singleton()->push_event(events::kMainGameClickShovel);
    hover(cell(0, 0), 0.9);
    EXPECT_EQ(pumpkin->shovel_looks, 1);
    cell(0, 0).set_mouse_local_position({10.0, cell(0, 0).size().y * 0.5});
    driver.frame(1.0 / 60);
    EXPECT_EQ(pumpkin->shovel_looks, 0);
    EXPECT_EQ(pea->shovel_looks, 1);
    leave(cell(0, 0));
    EXPECT_EQ(pea->shovel_looks, 0);

    hover(cell(0, 1), 0.1);
    EXPECT_EQ(lone->shovel_looks, 1);
    cell(0, 1).set_mouse_local_position({10.0, cell(0, 1).size().y * 0.9});
    driver.frame(1.0 / 60);
    EXPECT_EQ(lone->shovel_looks, 1) << "one plant: the highlight stays";
    leave(cell(0, 1));

    hover(cell(0, 2));
    cell(0, 2)._on_pressed();
    EXPECT_EQ(hand->curr_hm_status(), Status::Null) << "an empty cell digs nothing and the shovel goes back";
    EXPECT_FALSE(pea->is_queued_for_deletion());
}

TEST_F(HandTest, PressesEmptyAFullHand) {
    struct Case {
        const char* name;
        MouseButton button;
        bool over_cell;
        bool shovel;  // else a card
        bool dropped;
    };
    const Case cases[] = {
        {"right press with a card", MouseButton::Right, true, false, true},
        {"left press outside the cells with a card", MouseButton::Left, false, false, true},
        {"left press over a cell with a card", MouseButton::Left, true, false, false},
        {"right press with the shovel", MouseButton::Right, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open_hand();
        if (c.shovel)
            EventBus::singleton()->push_event(events::kMainGameClickShovel);
        else
            click(card(P::P001PeaShooterSingle));
        if (c.over_cell)
            hover(cell(0, 0));
        press_button(c.button);
        EXPECT_EQ(hand->curr_hm_status() == Status::Null, c.dropped);
        main_game->free_now();
    }
    open_hand();
    press_button(MouseButton::Right);
    EXPECT_EQ(hand->curr_hm_status(), Status::Null);
}

TEST_F(HandTest, ASecondCardDropsTheFirstBeforeItIsTaken) {
    open_hand();
    TestCard& first = card(P::P001PeaShooterSingle);
    TestCard& second = card(P::P004WallNut);
    click(first);
    click(second);
    EXPECT_EQ(hand_events, (std::vector<std::string>{"hand", "clear", "hand"}));
    EXPECT_EQ(hand->hm_character().curr_card(), &second);
    EventBus::singleton()->push_event(events::kMainGameClickShovel);
    EXPECT_EQ(hand->hm_character().curr_card(), nullptr);
}

TEST_F(HandTest, AnUpgradeCardMakesItsBasePlantsPulseUntilItIsDropped) {
    open_hand();
    TestPlant* kept = plant_at(0, 0, P::P008PeaShooterDouble);
    TestPlant* freed = plant_at(1, 0, P::P008PeaShooterDouble);
    TestPlant* other = plant_at(2, 0, P::P001PeaShooterSingle);
    click(card(P::P041GatlingPea));
    EXPECT_EQ(kept->pulses, 1);
    EXPECT_EQ(freed->pulses, 1);
    EXPECT_EQ(other->pulses, 0);
    freed->die();
    driver.frame(1.0 / 60);
    press_button(MouseButton::Right);
    EXPECT_EQ(kept->pulses, 0);
}

}  // namespace
}  // namespace lk::game::test
