/*
 * Plays the real hand through the events and cell callbacks of a mouse, then checks what it holds,
 * shows, plants, digs up and charges for. A test opens the battle, pushes a click event for a card
 * or the shovel, enters a cell so that the shadow or highlight appears, and then presses the cell
 * or a mouse button. The fixture's raw pointers refer to the battle opened last, so a test that
 * frees one battle has to open another before it uses them. Zombie cards run against a lane
 * double, which is put in place before the battle opens.
 */
#include <gtest/gtest.h>

#include "battle/battle_fixture.h"
#include "battle/test_card.h"
#include "engine/input/input_event.h"
#include "game/battle_seams/zombie_lanes.h"
#include "game/main_game_item/scenery/main_game_slope.h"
#include "game/main_game_item/scenery/slope.h"

namespace lk::game::test {
namespace {

using P = PlantType;
using Z = ZombieType;
using Status = HandManager::E_HandManagerStatus;

// Zombie lanes of a 5-lane lawn whose lanes 1 and 2 are water; records the zombies it is asked for.
class LanesDouble : public MainGameSubManager, public ZombieLanes {
  public:
    // One request as it was passed in, so that a test can compare every part of it. The cell is
    // borrowed and is only good while its lawn lives.
    struct Made {
        Z kind;
        int lane;
        Vector2 at;
        LawnCell* cell;
    };
    // Each lane has its own height, 100 apart, so a mixed-up lane shows as a wrong y: lane 3 gives
    // 420.
    static constexpr double kSpawnY[5] = {120.0, 220.0, 320.0, 420.0, 520.0};

    LanesDouble() : MainGameSubManager("ZombieManager") {}
    void init_manager() override {}
    int zombie_lane_count() const override { return 5; }
    ZombieRowType lane_row_type(int lane) const override {
        return lane == 1 || lane == 2 ? ZombieRowType::Pool : ZombieRowType::Land;
    }
    // The lane indexes the array directly, so it must be 0 to 4.
    Vector2 lane_spawn_global_position(int lane) const override { return {990.0, kSpawnY[lane]}; }
    // No zombie is built. The double returns itself, so the caller gets a non-null node, but one
    // that must not be treated as a zombie.
    Node* create_norm_zombie(Z kind, int lane, Vector2 at, LawnCell& cell) override {
        made.push_back({kind, lane, at, &cell});
        return this;
    }

    std::vector<Made> made;
};

class HandTest : public BattleTest {
  public:
    // A battle on a 5 x 9 grass lawn with the real hand; the level is the json's.
    void open_hand(std::string_view json = R"({"look_show_zombie": false})") {
        // Holds the log lines of opening the battle until this function returns, so they stay out
        // of a capture that a test starts later.
        lk::test::LogCapture quiet;
        open(level(json), 5, true);
        hand = dynamic_cast<HandManager*>(main_game->sub_manager("HandManager"));
        lawn = main_game->plant_cell_manager();
        // A failed ASSERT returns from this helper only: the calling test carries on with a null
        // hand and without the subscriptions below.
        ASSERT_NE(hand, nullptr);
        // Both handlers write into one list, so a test can compare the order of the events and not
        // just their number. Swapping cards, for example, reads hand, clear, hand.
        EventBus::singleton()->subscribe(
            events::kHmCharacterHandCard,
            {tree.root(), "hand", [this](const VariantList&) { hand_events.push_back("hand"); }});
        EventBus::singleton()->subscribe(
            events::kHmCharacterClearCard,
            {tree.root(), "clear", [this](const VariantList&) { hand_events.push_back("clear"); }});
    }

    // The tree's root owns the card and the caller only borrows it.
    TestCard& card(P kind, bool imitater = false) {
        return *tree.root()->make_child<TestCard>(kind, imitater);
    }
    // A zombie card has the Null plant kind and names its zombie in the third argument.
    TestCard& zombie_card(Z kind) { return *tree.root()->make_child<TestCard>(P::Null, false, kind); }
    // The hand with the zombie-lane double as the battle's zombie manager.
    LanesDouble& open_with_lanes(std::string_view json = R"({"look_show_zombie": false})") {
        // The reference is taken before the move because `owned` is empty afterwards. Moving the
        // pointer does not move the object, so the reference stays valid under its new owner.
        auto owned = std::make_unique<LanesDouble>();
        LanesDouble& lanes = *owned;
        zombie_manager = std::move(owned);
        open_hand(json);
        return lanes;
    }
    // The event carries the card's own address, which is why a test can later compare curr_card()
    // with the card it clicked.
    void click(TestCard& c) {
        EventBus::singleton()->push_event(events::kMainGameClickCard,
                                          VariantList{Variant(static_cast<const Object*>(&c))});
    }
    // The result of cell_at is dereferenced unchecked, so the row must be 0 to 4 and the column 0
    // to 8.
    PlantCell& cell(int r, int c) { return *lawn->cell_at(r, c); }
    // The pointer enters the cell at a height (a fraction of the cell's) and rests there.
    void hover(PlantCell& target, double height = 0.5) {
        // The position is set before the enter callback because the shovel picks its plant by
        // height on entry: in a cell with a pea and a pumpkin, 0.9 highlights the pumpkin.
        target.set_mouse_local_position({10.0, target.size().y * height});
        target._on_mouse_entered();
    }
    void leave(PlantCell& target) { target._on_mouse_exited(); }
    // Goes straight to the hand's input handler. No cell hears of it, so a press on a cell has to
    // be made separately through _on_pressed().
    void press_button(MouseButton button) {
        InputEventMouseButton press(button, true);
        hand->_input(press);
    }
    // Puts a plant down without the hand, a card or a payment. The result is null if no TestPlant
    // was made.
    TestPlant* plant_at(int r, int c, P kind) {
        return dynamic_cast<TestPlant*>(cell(r, c).create_plant(kind, false, false));
    }
    // A missing node gives -1, which no expected alpha equals, so the check fails instead of
    // crashing on a null pointer.
    static double alpha(const Node2D* node) { return node ? node->modulate().a : -1.0; }

    HandManager* hand = nullptr;
    PlantCellManager* lawn = nullptr;
    std::vector<std::string> hand_events;
};

// One plant goes through its whole life with the hand: shadow, planting, payment, highlight,
// digging up. The second half relies on the wall-nut that the first half left in cell (2, 3).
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
    // The hand is already empty by status, but its pictures are counted only after a frame, which
    // gives queued deletions time to happen.
    driver.frame(1.0 / 60);
    EXPECT_EQ(hand->temporary_character().child_count(), 0) << "ghost and shadow are gone";

    int shovel_back = 0;
    hand->hm_item().signal_shovel_back.connect([&] { ++shovel_back; });
    EventBus::singleton()->push_event(events::kMainGameClickShovel);
    EXPECT_EQ(hand->curr_hm_status(), Status::Item);
    EXPECT_TRUE(hand->real_shovel().visible());
    // The pointer is still inside the cell from the planting. It leaves and enters again so that
    // the cell reports an entry while the shovel is held.
    leave(cell(2, 3));
    hover(cell(2, 3));
    EXPECT_EQ(planted->shovel_looks, 1);
    cell(2, 3)._on_pressed();
    EXPECT_TRUE(planted->is_queued_for_deletion());
    EXPECT_EQ(hand->curr_hm_status(), Status::Null);
    EXPECT_FALSE(hand->real_shovel().visible());
    EXPECT_EQ(shovel_back, 1);
    // Digging only queues the plant for deletion, so the cell's count is read one frame later.
    driver.frame(1.0 / 60);
    EXPECT_EQ(cell(2, 3).get_curr_plant_num(), 0);
}

// A refused press still empties the hand: the card is dropped, not kept for another try. Nothing
// is paid and the cell's plant count stays as it was, 1 if the slot was taken and 0 if not.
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
        // Asks for the kind to be absent from the map; an entry with the value 0 would fail too.
        EXPECT_EQ(lawn->curr_plant_num().count(P::P999Imitater), 0u);
        // The next case needs a fresh lawn. `hand` and `lawn` dangle from here until open_hand()
        // sets them again.
        main_game->free_now();
    }
}

// The shadow is settled when the pointer enters, so a plant added afterwards leaves it showing
// over a taken slot. The press therefore has to look at the cell again and must not trust the
// shadow.
TEST_F(HandTest, ACellTakenAfterTheShadowShowedIsNotPaidFor) {
    open_hand();
    TestCard& pea = card(P::P001PeaShooterSingle);
    click(pea);
    hover(cell(0, 0));
    ASSERT_TRUE(hand->hm_character().is_shadow_in_cell());
    plant_at(0, 0, P::P004WallNut);
    // Started after the wall-nut is planted, so the message found in it comes from the press. The
    // text says that there is already a plant.
    lk::test::LogCapture log;
    cell(0, 0)._on_pressed();
    EXPECT_TRUE(log.contains("已经有植物"));
    EXPECT_EQ(pea.payments, 0);
    EXPECT_EQ(hand->curr_hm_status(), Status::Null);
}

// Row 1 of the column is taken, so a press in row 0 plants rows 0, 2, 3 and 4: four plants for one
// payment.
TEST_F(HandTest, ColumnModePlantsEveryRowWhereItCanAndPaysOnce) {
    open_hand(R"({"look_show_zombie": false, "is_mode_column": true})");
    plant_at(1, 3, P::P004WallNut);
    TestCard& pea = card(P::P001PeaShooterSingle);
    click(pea);
    ASSERT_EQ(hand->hm_character().column_shadows().size(), 5u);
    // The hovered cell decides for the whole column. Over the taken cell no row shows a shadow,
    // although the other four rows are free.
    hover(cell(1, 3));
    EXPECT_FALSE(hand->hm_character().is_shadow_in_cell());
    for (const Node2D* row_shadow : hand->hm_character().column_shadows())
        EXPECT_DOUBLE_EQ(alpha(row_shadow), 0.0) << "no column shadow over a cell where it cannot go";
    leave(cell(1, 3));
    hover(cell(0, 3));
    // The hovered row keeps its column shadow at 0.0 even though it will be planted too, so a zero
    // here does not mean that the row is refused.
    const std::vector<double> want = {0.0, 0.0, 0.5, 0.5, 0.5};  // own row, taken cell, then free cells
    for (size_t r = 0; r < want.size(); ++r)
        EXPECT_DOUBLE_EQ(alpha(hand->hm_character().column_shadows()[r]), want[r]) << "row " << r;
    cell(0, 3)._on_pressed();
    for (int r : {0, 2, 3, 4})
        EXPECT_NE(cell(r, 3).plant_in(PlacePlantInCell::Norm), nullptr) << "row " << r;
    EXPECT_EQ(lawn->curr_plant_num().at(P::P001PeaShooterSingle), 4);
    EXPECT_EQ(pea.payments, 1);
}

// shovel_looks falls back to 0 when the highlight moves on, so it tells whether a plant is
// highlighted now, not how often it has been.
TEST_F(HandTest, TheShovelHighlightFollowsThePointerOverACellWithSeveralPlants) {
    open_hand();
    TestPlant* pea = plant_at(0, 0, P::P001PeaShooterSingle);
    TestPlant* pumpkin = plant_at(0, 0, P::P031Pumpkin);
    TestPlant* lone = plant_at(0, 1, P::P004WallNut);
    EventBus::singleton()->push_event(events::kMainGameClickShovel);
    hover(cell(0, 0), 0.9);
    EXPECT_EQ(pumpkin->shovel_looks, 1);
    // The pointer moves inside the cell without a new enter event, so the change from pumpkin to
    // pea has to come from the frame that follows.
    cell(0, 0).set_mouse_local_position({10.0, cell(0, 0).size().y * 0.5});
    driver.frame(1.0 / 60);
    EXPECT_EQ(pumpkin->shovel_looks, 0);
    EXPECT_EQ(pea->shovel_looks, 1);
    leave(cell(0, 0));
    EXPECT_EQ(pea->shovel_looks, 0);

    // With a single plant the height makes no difference: it is highlighted on entry at 0.1 and
    // stays so at 0.9.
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

// A left press over a cell is the one case that keeps the card, since that press belongs to the
// cell, which plants through its own callback.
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
        // Comparing two booleans covers both outcomes: where `dropped` is false, the hand must
        // still be holding something.
        EXPECT_EQ(hand->curr_hm_status() == Status::Null, c.dropped);
        main_game->free_now();
    }
    // An empty hand has nothing to drop, and a right press must leave it empty without trouble.
    open_hand();
    press_button(MouseButton::Right);
    EXPECT_EQ(hand->curr_hm_status(), Status::Null);
}

// The clear event has to come between the two hand events, so a listener never sees two cards held
// at once. Taking the shovel drops the held card in the same way.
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

// The gatling pea card picks out the double peashooters on the lawn and leaves the single one
// alone.
TEST_F(HandTest, AnUpgradeCardMakesItsBasePlantsPulseUntilItIsDropped) {
    open_hand();
    TestPlant* kept = plant_at(0, 0, P::P008PeaShooterDouble);
    TestPlant* freed = plant_at(1, 0, P::P008PeaShooterDouble);
    TestPlant* other = plant_at(2, 0, P::P001PeaShooterSingle);
    click(card(P::P041GatlingPea));
    EXPECT_EQ(kept->pulses, 1);
    EXPECT_EQ(freed->pulses, 1);
    EXPECT_EQ(other->pulses, 0);
    // One pulsing plant dies while the card is held. Dropping the card must then stop the pulse of
    // the survivor without tripping over the dead one, and from here on the test reads only
    // `kept`.
    freed->die();
    driver.frame(1.0 / 60);
    press_button(MouseButton::Right);
    EXPECT_EQ(kept->pulses, 0);
}

// The ghost is a copy of the card's picture at full size, tint included; the shadow a copy of its
// first child. The card's own picture stays as it was.
TEST_F(HandTest, TheGhostAndShadowAreCopiesOfTheCardPicture) {
    open_hand();
    TestCard& imitater = card(P::P004WallNut, true);
    click(imitater);
    Node2D* ghost = hand->hm_character().ghost();
    ASSERT_NE(ghost, nullptr);
    EXPECT_NE(ghost, imitater.character_static());
    ASSERT_EQ(ghost->child_count(), 1);
    // The size sits on the picture's child, not on its root: the copy's child is at 1.0 while the
    // card's own child stays at 0.5.
    EXPECT_EQ(dynamic_cast<Node2D*>(ghost->child(0))->scale(), (Vector2{1.0, 1.0}));
    EXPECT_EQ(ghost->modulate(), TestCard::kImitaterTint);
    EXPECT_EQ(ghost->z_index(), 1);
    EXPECT_EQ(dynamic_cast<Node2D*>(imitater.character_static()->child(0))->scale(), (Vector2{0.5, 0.5}));
    Node2D* shadow = hand->hm_character().shadow();
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->name(), "CharacteStaticShadow");
    EXPECT_EQ(shadow->scale(), (Vector2{1.0, 1.0}));
    // No cell has been entered yet, so the shadow exists but is fully transparent.
    EXPECT_DOUBLE_EQ(alpha(shadow), 0.0);
}

// A zombie card shows its shadow where its lane kind fits, at the lane's spawn height in the middle of
// the cell; cells that forbid zombies take only the bungee zombie and the spider imp.
TEST_F(HandTest, AZombieCardShadowFollowsTheLaneKind) {
    struct Case {
        const char* name;
        Z kind;
        int row;
        bool forbid_zombies;
        bool shadow;
    };
    const Case cases[] = {
        {"land zombie on land", Z::Z004PoleVaulter, 0, false, true},
        {"land zombie on water", Z::Z004PoleVaulter, 1, false, false},
        {"pool zombie on water", Z::Z012Snorkle, 2, false, true},
        {"pool zombie on land", Z::Z012Snorkle, 3, false, false},
        {"both on water", Z::Z001Norm, 1, false, true},
        {"both on land", Z::Z001Norm, 4, false, true},
        {"a cell that forbids zombies", Z::Z001Norm, 0, true, false},
        {"the bungee zombie anywhere", Z::Z021Bungi, 0, true, true},
        {"the spider imp anywhere", Z::Z033SpiderImp, 3, true, true},
    };
    // The cases share one battle, so each has to undo what it changes: the pointer leaves the cell
    // and a ban on zombies is lifted again.
    LanesDouble& lanes = open_with_lanes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlantCell& target = cell(c.row, 4);
        if (c.forbid_zombies)
            target.update_special_state_zombie(true, PlantCell::E_SpecialStateZombie::IsNoPlantBowling);
        TestCard& zombie = zombie_card(c.kind);
        click(zombie);
        hover(target);
        EXPECT_EQ(hand->hm_character().is_shadow_in_cell(), c.shadow);
        EXPECT_DOUBLE_EQ(alpha(hand->hm_character().shadow()), c.shadow ? 0.5 : 0.0);
        // The x comes from the cell, its left edge plus half its width, but the y comes from the
        // lane: in row 2 it is 320 wherever the cell itself lies.
        const Vector2 middle{target.global_position().x + target.size().x / 2.0, LanesDouble::kSpawnY[c.row]};
        if (c.shadow) {
            EXPECT_EQ(hand->hm_character().shadow()->global_position(), middle);
        }
        // The list still holds the zombies of earlier cases, so the press is judged by growth, one
        // more or none.
        const size_t before = lanes.made.size();
        target._on_pressed();
        ASSERT_EQ(lanes.made.size(), before + (c.shadow ? 1 : 0));
        EXPECT_EQ(zombie.payments, c.shadow ? 1 : 0);
        if (c.shadow) {
            EXPECT_EQ(lanes.made.back().kind, c.kind);
            EXPECT_EQ(lanes.made.back().lane, c.row);
            EXPECT_EQ(lanes.made.back().at, middle);
            EXPECT_EQ(lanes.made.back().cell, &target);
        }
        leave(target);
        if (c.forbid_zombies)
            target.update_special_state_zombie(false, PlantCell::E_SpecialStateZombie::IsNoPlantBowling);
    }
}

// On the roof the zombie's shadow follows the slope; the zombie itself is made at the lane's spawn
// height.
TEST_F(HandTest, OnTheRoofTheZombieShadowFollowsTheSlope) {
    LanesDouble& lanes = open_with_lanes();
    auto roof = std::make_unique<MainGameSlope>();
    // The ground rises from (0, 0) to (100, -50), so a point at x = 40 lies 20 higher: lane 0's
    // shadow moves from 120 to 100.
    roof->make_child<Slope>(Vector2{0.0, 0.0}, Vector2{100.0, -50.0}, 80.0, 100.0, 5);
    {
        lk::test::LogCapture quiet;
        main_game->add_child(std::move(roof));
    }
    PlantCell& target = cell(0, 4);
    const double middle_x = target.global_position().x + target.size().x / 2.0;
    // The expected height below is a straight line between the slope's two ends, so it holds only
    // if the cell's middle lies between them.
    ASSERT_GT(middle_x, 0.0);
    ASSERT_LT(middle_x, 100.0);
    click(zombie_card(Z::Z001Norm));
    hover(target);
    EXPECT_DOUBLE_EQ(hand->hm_character().shadow()->global_position().y,
                     LanesDouble::kSpawnY[0] - 50.0 * middle_x / 100.0);
    target._on_pressed();
    ASSERT_EQ(lanes.made.size(), 1u);
    EXPECT_DOUBLE_EQ(lanes.made.back().at.y, LanesDouble::kSpawnY[0]);
}

// Column mode with a zombie card: one zombie per lane of the column whose kind fits, paid once.
TEST_F(HandTest, AZombieCardInColumnModeFillsTheFittingLanesAndPaysOnce) {
    // Lanes 1 and 2 are water and the pole vaulter is a land zombie, which leaves lanes 0, 3 and
    // 4, made in that order for one payment.
    LanesDouble& lanes = open_with_lanes(R"({"look_show_zombie": false, "is_mode_column": true})");
    TestCard& zombie = zombie_card(Z::Z004PoleVaulter);
    click(zombie);
    EXPECT_EQ(hand->hm_character().column_shadows().size(), 5u);
    hover(cell(0, 6));
    cell(0, 6)._on_pressed();
    std::vector<int> made_lanes;
    for (const LanesDouble::Made& m : lanes.made)
        made_lanes.push_back(m.lane);
    EXPECT_EQ(made_lanes, (std::vector<int>{0, 3, 4}));
    EXPECT_EQ(zombie.payments, 1);
}

// The hand's sounds: taking a card or the shovel, dropping by a press, digging a plant up; an empty
// hand's press and a dig on an empty cell are silent.
TEST_F(HandTest, TheHandPlaysItsSounds) {
    // Listening starts before the battle opens, and the sounds are compared as one ordered list,
    // so an extra sound from a silent action would fail the test as well.
    listen();
    open_hand();
    press_button(MouseButton::Right);
    click(card(P::P004WallNut));
    press_button(MouseButton::Right);
    EventBus::singleton()->push_event(events::kMainGameClickShovel);
    hover(cell(0, 0));
    cell(0, 0)._on_pressed();
    plant_at(1, 1, P::P004WallNut);
    // Without the pause the second shovel sound could fall into that window and be missing from
    // the list.
    run_for(0.5);  // a sound file plays at most once in a short window
    EventBus::singleton()->push_event(events::kMainGameClickShovel);
    hover(cell(1, 1));
    cell(1, 1)._on_pressed();
    EXPECT_EQ(played("SFX"), (std::vector<std::string>{"seedlift", "tap2", "shovel", "shovel", "plant2"}));
}

}  // namespace
}  // namespace lk::game::test
