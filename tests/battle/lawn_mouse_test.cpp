/*
 * Feeds mouse moves and clicks into a running day battle and checks what the cells, the hand, the
 * shovel slot and the drawn picture make of them. Every test first calls play_day_level, which
 * loads the level and stores the lawn and the hand that the other helpers read. A card or the
 * shovel is then taken, the pointer is moved and a button is clicked, and the results are read
 * from the cells and from the hand's status. Two tests also draw the scene in software and compare
 * pixels.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "battle/battle_scene_fixture.h"
#include "battle/test_card.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/render/camera_2d.h"
#include "engine/render/canvas.h"
#include "engine/render/software_renderer.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/gui.h"
#include "game/manager/main_game_scenes.h"
#include "game/ui/all_cards/all_cards.h"
#include "game/ui/card_slot/ui_shovel.h"

namespace lk::game::test {
namespace {

// A shipped day level played in its own battle scene, with the mouse fed through the tree as the
// window feeds it: the GUI first, at screen points.
class LawnMouseTest : public BattleSceneTest {
  public:
    // The level runs until its main game; the camera stands where the battle leaves it.
    MainGameManager& play_day_level() {
        lk::test::LogCapture quiet;
        // The opened level yields the name of the scene that plays it; an empty name means that it
        // could not be opened.
        const std::string scene = MainGameScenes::open_level_file(
            std::string(LAWNKEEPER_SOURCE_RES) + "/resources/level_date_resource/test/front_day.json");
        EXPECT_FALSE(scene.empty());
        tree.change_scene(scene);
        // The battle needs time to reach its main game, and the checks below confirm that 4 s were
        // enough.
        run_for(4.0);
        auto* battle = dynamic_cast<MainGameManager*>(tree.current_scene());
        EXPECT_NE(battle, nullptr);
        EXPECT_EQ(battle->main_game_progress(), MainGameManager::E_MainGameProgress::MAIN_GAME);
        // The tests turn screen points into world points by adding kLawnView, which holds only
        // while the camera stands exactly there.
        EXPECT_EQ(battle->camera_2d()->global_position(), MainGameCamera::kLawnView);
        lawn_ = battle->plant_cell_manager();
        hand_ = dynamic_cast<HandManager*>(battle->sub_manager("HandManager"));
        EXPECT_NE(lawn_, nullptr);
        EXPECT_NE(hand_, nullptr);
        return *battle;
    }

    // The bank's card is clicked: the card publishes itself for the hand.
    void take(Object& card) {
        // Goes round the bank's own controls: the event carries the card as a plain Object, so a
        // TestCard serves as well as a real one. The step after it gives the hand time to react
        // before the pointer moves.
        EventBus::singleton()->push_event(events::kMainGameClickCard,
                                          VariantList{Variant(static_cast<const Object*>(&card))});
        driver.frame(SceneTree::kPhysicsStep);
    }
    PlantCell& cell(int row, int column) const { return *lawn_->cell_at(row, column); }

    // Both are set by play_day_level and belong to the battle scene, so cell() must not be called
    // before it.
    PlantCellManager* lawn_ = nullptr;
    HandManager* hand_ = nullptr;
};

TEST_F(LawnMouseTest, TheCellUnderThePointerHearsItsEnteringLeavingAndClick) {
    MainGameManager& battle = play_day_level();
    std::vector<std::string> heard;
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 9; ++c) {
            PlantCell& here = cell(r, c);
            const std::string name = std::to_string(r) + "," + std::to_string(c);
            // The name is captured by value because it ends with this pass of the loop, while the
            // list is shared by reference so that events of all cells land in one order.
            here.cell_mouse_enter.connect(&battle,
                                          [&heard, name](PlantCell*) { heard.push_back("enter " + name); });
            here.cell_mouse_exit.connect(&battle,
                                         [&heard, name](PlantCell*) { heard.push_back("exit " + name); });
            here.click_cell.connect(&battle,
                                    [&heard, name](PlantCell*) { heard.push_back("click " + name); });
        }
    }
    move_to(middle(cell(2, 3)));
    // The hand keeps its own record of the cell under the pointer, which must agree with the
    // signals and become null over the sky.
    EXPECT_EQ(hand_->curr_plant_cell(), &cell(2, 3));
    click();
    move_to(middle(cell(2, 4)));
    move_to({790.0, 20.0});  // the sky over the street: no cell
    EXPECT_EQ(hand_->curr_plant_cell(), nullptr);
    // The exact list also proves silence: none of the 45 cells reported anything more, and cell
    // 2,3 was left before 2,4 was entered.
    EXPECT_EQ(heard,
              (std::vector<std::string>{"enter 2,3", "click 2,3", "exit 2,3", "enter 2,4", "exit 2,4"}));
}

TEST_F(LawnMouseTest, ACardTakenFromTheBankIsPlantedWithTheMouse) {
    play_day_level();
    TestCard card(PlantType::P001PeaShooterSingle);
    take(card);
    const Vector2 pointer = middle(cell(1, 2));
    move_to(pointer);
    // The pointer is a screen point and the ghost stands in the world; the two differ by the
    // camera's position.
    const Vector2 world = Camera2D::screen_to_world(tree, pointer);
    EXPECT_EQ(world, pointer + MainGameCamera::kLawnView) << "the camera stands at the lawn view";
    ASSERT_NE(hand_->hm_character().ghost(), nullptr);
    EXPECT_EQ(hand_->hm_character().ghost()->global_position(), world) << "the ghost is under the pointer";
    // The ghost follows the pointer freely, while the shadow is placed where the new plant would
    // stand in the cell.
    EXPECT_EQ(hand_->hm_character().shadow()->global_position(),
              cell(1, 2).get_new_plant_static_shadow_global_position(PlacePlantInCell::Norm));
    EXPECT_FLOAT_EQ(hand_->hm_character().shadow()->modulate().a, HM_Character::kShadowAlpha);
    click();
    auto* planted = dynamic_cast<TestPlant*>(cell(1, 2).plant_in(PlacePlantInCell::Norm));
    ASSERT_NE(planted, nullptr);
    EXPECT_EQ(planted->kind, PlantType::P001PeaShooterSingle);
    // The card is charged once, when the plant is placed, and the hand is empty afterwards.
    EXPECT_EQ(card.payments, 1);
    EXPECT_EQ(hand_->curr_hm_status(), HandManager::E_HandManagerStatus::Null);
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 9; ++c) {
            // Looks at the other 44 cells, so a plant set in a neighbouring or mirrored cell would
            // be noticed.
            if (r != 1 || c != 2) {
                EXPECT_EQ(cell(r, c).get_curr_plant_num(), 0) << r << "," << c;
            }
        }
    }
}

TEST_F(LawnMouseTest, TheShovelStandsUnderThePointerAndDigsThePlantClicked) {
    play_day_level();
    // Planted directly, without a card, so that the hand is empty when the shovel is taken.
    TestPlant* plant = dynamic_cast<TestPlant*>(cell(3, 5).create_plant(PlantType::P001PeaShooterSingle));
    ASSERT_NE(plant, nullptr);
    WeakRef<Node> alive(plant);
    EventBus::singleton()->push_event(events::kMainGameClickShovel);
    const Vector2 pointer = middle(cell(3, 5));
    move_to(pointer);
    EXPECT_TRUE(hand_->real_shovel().visible());
    EXPECT_EQ(hand_->real_shovel().global_position(), Camera2D::screen_to_world(tree, pointer));
    // Resting the pointer on the cell makes its plant react to the shovel once, before any click.
    EXPECT_EQ(plant->shovel_looks, 1);
    SoftwareRenderer shot(800, 600);
    Canvas().draw(tree, shot);
    EXPECT_TRUE(
        shot.save_png((std::filesystem::current_path() / "battle_shovel_under_pointer.png").string()));
    // Compares a point 12 px right and 10 px above the pointer with one 30 px left and 30 px
    // below. Differing colours are the sign that the shovel was drawn on the upper right side.
    EXPECT_NE(shot.argb(int(pointer.x) + 12, int(pointer.y) - 10),
              shot.argb(int(pointer.x) - 30, int(pointer.y) + 30))
        << "the blade stands up and right of the pointer";
    click();
    // The plant's removal is checked one step after the click, not at once.
    driver.frame(SceneTree::kPhysicsStep);
    EXPECT_FALSE(alive.is_alive()) << "dug up";
    EXPECT_FALSE(hand_->real_shovel().visible());
}

// The shovel's picture leaves its slot while the shovel is in the hand and comes back each time the
// shovel leaves it, whether a right click put it back or it dug a plant; the slot can be clicked again.
TEST_F(LawnMouseTest, TheShovelComesBackToItsSlotAfterEachUse) {
    MainGameManager& battle = play_day_level();
    auto* slot = dynamic_cast<UIShovel*>(battle.card_slot_root()->get_node("UIShovel"));
    ASSERT_NE(slot, nullptr);
    ASSERT_TRUE(slot->is_visible_in_tree());
    // Taken once, while the shovel is still in its slot, and used for all three passes.
    const Vector2 slot_screen = slot->get_screen_rect().center();
    auto* plant = dynamic_cast<TestPlant*>(cell(2, 4).create_plant(PlantType::P001PeaShooterSingle));
    ASSERT_NE(plant, nullptr);
    WeakRef<Node> alive(plant);
    struct Use {
        const char* what;
        MouseButton button;  // on the plant's cell
        bool plant_left;
    };
    // The passes share one plant: the first leaves it, the second digs it up, and the third
    // expects it to be still gone, which tests putting the shovel back over an empty cell.
    const Use uses[] = {{"put back", MouseButton::Right, true},
                        {"dig", MouseButton::Left, false},
                        {"put back again", MouseButton::Right, false}};
    for (const Use& use : uses) {
        SCOPED_TRACE(use.what);
        // Here the slot itself is clicked, so the way from the GUI to the hand is tested too,
        // unlike in the test above, which pushes the event.
        click_at(slot_screen);
        EXPECT_EQ(hand_->curr_hm_status(), HandManager::E_HandManagerStatus::Item)
            << "the slot heard the click";
        EXPECT_FALSE(slot->is_shovel_shown());
        move_to(middle(cell(2, 4)));
        click(use.button);
        driver.frame(SceneTree::kPhysicsStep);
        EXPECT_EQ(hand_->curr_hm_status(), HandManager::E_HandManagerStatus::Null);
        EXPECT_TRUE(slot->is_shovel_shown());
        EXPECT_EQ(alive.is_alive(), use.plant_left);
    }
}

TEST_F(LawnMouseTest, ARightClickDropsTheCardOverTheLawn) {
    play_day_level();
    TestCard card(PlantType::P001PeaShooterSingle);
    take(card);
    move_to(middle(cell(0, 0)));
    click(MouseButton::Right);
    EXPECT_EQ(hand_->curr_hm_status(), HandManager::E_HandManagerStatus::Null);
    // A left click on the same cell would plant if the card were still held, so the empty cell and
    // the zero payments show that the hand really let go.
    click();
    EXPECT_EQ(cell(0, 0).get_curr_plant_num(), 0);
    EXPECT_EQ(card.payments, 0);
}

// The screen a player sees with a card in the hand: the ghost under the pointer, the shadow in the cell.
TEST_F(LawnMouseTest, TheGhostIsDrawnUnderThePointer) {
    play_day_level();
    SoftwareRenderer before(800, 600);
    Canvas canvas;
    MainGameManager& battle = *dynamic_cast<MainGameManager*>(tree.current_scene());
    Card* card = battle.add_child(AllCards::make_plant_card(PlantType::P001PeaShooterSingle));
    // Hidden before the first picture, so that the card itself does not count as a difference
    // between the two pictures.
    card->set_visible(false);
    canvas.draw(tree, before);
    take(*card);
    const Vector2 pointer = middle(cell(2, 4)) + Vector2{0.0, -20.0};
    move_to(pointer);
    SoftwareRenderer shot(800, 600);
    canvas.draw(tree, shot);
    EXPECT_TRUE(shot.save_png((std::filesystem::current_path() / "battle_ghost_under_pointer.png").string()));
    int changed_near = 0;
    int changed_far = 0;
    // Samples every fourth pixel both ways, 200 by 150 points. A changed point is near when it
    // lies less than 60 px sideways and 100 px up or down from the pointer, a box of roughly 1,500
    // samples.
    for (int y = 0; y < 600; y += 4) {
        for (int x = 0; x < 800; x += 4) {
            if (shot.argb(x, y) == before.argb(x, y))
                continue;
            const bool near = std::abs(x - pointer.x) < 60 && std::abs(y - pointer.y) < 100;
            (near ? changed_near : changed_far)++;
        }
    }
    EXPECT_GT(changed_near, 20) << "the ghost and its shadow are drawn at the pointer";
    // Demands that the rest of the scene looks the same in both pictures, so anything that moves
    // or animates elsewhere on the screen would fail this test as well.
    EXPECT_EQ(changed_far, 0) << "nothing is drawn elsewhere";
}

}  // namespace
}  // namespace lk::game::test
