/*
 * Plays small JSON levels in their battle scenes and checks the card bank largely through what a
 * player does and sees: clicks, digit keys, sun paid, cool-downs and pixels. BankMouseTest::play
 * opens the level's scene, runs it for 4 s by default and sets bank_, so a test plays first and
 * reads bank_ afterwards. A card taken by key is observed as an event on the EventBus. The test of
 * the bought slots plays no level and asks CardSlotNorm directly.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "cards/bank_scene_fixture.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/input/input_event_matcher.h"
#include "engine/input/input_map.h"
#include "engine/render/camera_2d.h"
#include "engine/render/canvas.h"
#include "engine/render/software_renderer.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/gui.h"
#include "game/core/card_unlock_marker.h"
#include "game/core/scene_registry.h"
#include "game/main_game_item/sun.h"
#include "game/manager/canvas_layer_card_slot.h"
#include "game/manager/main_game_scenes.h"
#include "game/ui/card_slot/card_slot_norm.h"

namespace lk::game::test {
namespace {

using Progress = MainGameManager::E_MainGameProgress;

// The 150 sun buys the pea shooter at 100 and leaves 50, just the sunflower's price, so one
// purchase shows both the payment and the second card's readiness.
constexpr std::string_view kDayLevel = R"({"type": "ResourceLevelData", "look_show_zombie": false,
    "max_wave": 10, "start_time": 30, "start_sun": 150, "pre_choosed_card_list_plant": [1, 2]})";

TEST_F(BankMouseTest, ACardClickedAndACellClickedPlantsThereAndPays) {
    MainGameManager& battle = play(kDayLevel);
    ASSERT_EQ(battle.main_game_progress(), Progress::MAIN_GAME);
    CardSlotBattle& cards = bank_->card_slot_battle();
    ASSERT_EQ(cards.curr_cards().size(), 2u);
    EXPECT_EQ(cards.sun_value(), 150);
    Card* pea = cards.curr_cards()[0];
    click_at(middle(*pea));
    PlantCell& cell = *battle.plant_cell_manager()->cell_at(2, 4);
    click_at(middle(cell));
    LawnPlant* planted = cell.plant_in(PlacePlantInCell::Norm);
    ASSERT_NE(planted, nullptr) << "the pea shooter stands there";
    EXPECT_EQ(planted->plant_type(), PlantType::P001PeaShooterSingle);
    EXPECT_EQ(cards.sun_value(), 50) << "the pea shooter's 100 paid";
    EXPECT_TRUE(pea->is_cooling());
    EXPECT_TRUE(cards.curr_cards()[1]->is_can_click) << "the sunflower's 50 is there";
}

TEST_F(BankMouseTest, TheDigitKeysPlayTheCardsInSlotOrder) {
    MainGameManager& battle = play(R"({"type": "ResourceLevelData", "look_show_zombie": false, "max_wave": 10,
        "start_time": 30, "start_sun": 9000, "max_choosed_card_num": 10,
        "pre_choosed_card_list_plant": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10]})");
    ASSERT_EQ(battle.main_game_progress(), Progress::MAIN_GAME);
    {
        lk::test::LogCapture quiet;
        ASSERT_TRUE(std::filesystem::exists(path("data")));
    }
    CardSlotBattle& cards = bank_->card_slot_battle();
    ASSERT_EQ(cards.curr_cards().size(), 6u) << "a profile without bought slots has 6";
    std::vector<HeldCard*> taken;
    EventBus::singleton()->subscribe(events::kMainGameClickCard, &battle, "seen",
                                     [&taken](HeldCard* card) { taken.push_back(card); });
    // 3, 1 and 6 must arrive in the order pressed, not in slot order; 7 and 0 point past the sixth
    // slot and add no event, although the level lists ten cards.
    const SDL_Keycode keys[] = {SDLK_3, SDLK_1, SDLK_6, SDLK_7, SDLK_0};
    for (SDL_Keycode key : keys)
        press_key(key);
    ASSERT_EQ(taken.size(), 3u) << "no card sits behind 7 and 0";
    EXPECT_EQ(taken[0]->card_plant_type(), PlantType::P003CherryBomb);
    EXPECT_EQ(taken[1]->card_plant_type(), PlantType::P001PeaShooterSingle);
    EXPECT_EQ(taken[2]->card_plant_type(), PlantType::P006SnowPea);
    const Label* label = dynamic_cast<Label*>(cards.curr_cards()[5]->get_node("ShortCut"));
    EXPECT_EQ(label->text(), "6");
}

TEST_F(BankMouseTest, AReboundActionPlaysItsCard) {
    MainGameManager& battle = play(kDayLevel);
    // Setting the events replaces the action's list, so 2 no longer plays the card: of the two
    // presses below only Q counts, and one sunflower is taken rather than two.
    InputMap::singleton().action_set_events("ShortcutKeys_Card2", {InputEventMatcher::key(SDLK_q)});
    std::vector<HeldCard*> taken;
    EventBus::singleton()->subscribe(events::kMainGameClickCard, &battle, "seen",
                                     [&taken](HeldCard* card) { taken.push_back(card); });
    press_key(SDLK_2);
    press_key(SDLK_q);
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0]->card_plant_type(), PlantType::P002SunFlower);
    // InputMap is a singleton that outlives this battle, so 2 is bound again here to keep Q from
    // carrying over into later tests.
    InputMap::singleton().action_set_events("ShortcutKeys_Card2", {InputEventMatcher::key(SDLK_2)});
}

TEST_F(BankMouseTest, AnUpgradeCardCostsFiftyMorePerPlantOfItsKindAFrameLater) {
    MainGameManager& battle = play(R"({"type": "ResourceLevelData", "look_show_zombie": false, "max_wave": 10,
        "start_time": 30, "start_sun": 1000, "pre_choosed_card_list_plant": [41]})");
    Card* gatling = bank_->card_slot_battle().curr_cards().at(0);
    const int base = gatling->sun_cost();
    PlantCellManager& lawn = *battle.plant_cell_manager();
    for (int row : {0, 1})
        lawn.cell_at(row, 0)->create_plant(PlantType::P041GatlingPea, false, false);
    // Planting leaves the price as it was within the same frame, so a read of sun_cost right after
    // create_plant still gives the old value. The frames driven next bring in 2 x 50 = 100.
    EXPECT_EQ(gatling->sun_cost(), base) << "not before the frame is over";
    driver.frame(SceneTree::kPhysicsStep);
    driver.frame(SceneTree::kPhysicsStep);
    EXPECT_EQ(gatling->sun_cost(), base + 100);
}

TEST_F(BankMouseTest, TheBoughtSlotsComeFromTheCardNumberFile) {
    struct Case {
        const char* file;  // nullptr: none
        int level_slots;
        int slots;
    };
    // With 8 in the file, a level of 7 slots gives 7. A 0 is raised to 1. A fraction, a string and
    // a file that does not parse all give 6, the same as having no file.
    const Case cases[] = {
        {nullptr, 10, 6},
        {"[Settings]\nnumber=8\n", 10, 8},
        {"[Settings]\nnumber=8\n", 7, 7},
        {"[Settings]\nnumber=40\n", 10, 15},
        {"[Settings]\nnumber=0\n", 10, 1},
        {"[Settings]\nnumber=7.5\n", 10, 6},
        {"[Settings]\nnumber=\"many\"\n", 10, 6},
        {"[Settings\n", 10, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "no file");
        const std::filesystem::path file = path("data") / "settingsannacardnumber.cfg";
        // The old file goes first so that a row without one finds none. The rows run in one
        // process, so slot_count has to read the file anew at each call for the table to hold.
        std::filesystem::remove(file);
        if (c.file)
            std::ofstream(file) << c.file;
        lk::test::LogCapture quiet;
        EXPECT_EQ(CardSlotNorm::slot_count(c.level_slots), c.slots);
    }
}

TEST_F(BankMouseTest, AClickedSunPaysItsValueAtTheClickAndALeftOneFreesItself) {
    listen();
    MainGameManager& battle = play(kDayLevel);
    CardSlotBattle& cards = bank_->card_slot_battle();
    // The raw sun pointer stays usable after the move because the tree then owns the node. The
    // WeakRef handed back turns empty when the node is freed, so the test can watch a sun
    // disappear without touching a dead pointer.
    auto make_sun = [&battle](Vector2 at) {
        std::unique_ptr<Node> node = SceneLibrary::singleton().instance(SceneRegistry::SUN.path());
        auto* sun = dynamic_cast<Sun*>(node.get());
        sun->init_sun(25, at);
        battle.suns()->add_child(std::move(node));
        return WeakRef<Node>(sun);
    };
    WeakRef<Node> clicked = make_sun({400, 300});
    WeakRef<Node> left = make_sun({600, 300});
    // A sun's global position is in world coordinates while click_at takes screen points, so the
    // camera converts it. The point is kept for the second click, which goes to the same place
    // after the flight.
    const Vector2 screen =
        Camera2D::world_to_screen(tree, dynamic_cast<Sun*>(clicked.get())->global_position());
    click_at(screen);
    ASSERT_TRUE(dynamic_cast<Sun*>(clicked.get())->collected());
    EXPECT_EQ(cards.sun_value(), 175) << "on the step of the click";
    EXPECT_EQ(played("SFX").back(), "points");
    run_for(Sun::kFlyTime + 0.05);
    EXPECT_EQ(cards.sun_value(), 175) << "nothing more on arrival";
    click_at(screen);
    run_for(Sun::kGoneTime + 0.1);
    EXPECT_FALSE(clicked);
    EXPECT_EQ(cards.sun_value(), 175) << "paid once";
    // The left sun has already aged through the flight and the wait above, so a whole lifetime
    // plus the fade takes it past its end.
    run_for(Sun::kLifetime + Sun::kFadeTime);
    EXPECT_FALSE(left);
    EXPECT_EQ(cards.sun_value(), 175) << "a sun left alone pays nothing";
}

TEST_F(BankMouseTest, ScreenshotTheBankWithACoolingAndAnUnaffordableCard) {
    MainGameManager& battle = play(R"({"type": "ResourceLevelData", "look_show_zombie": false, "max_wave": 10,
        "start_time": 30, "start_sun": 125, "pre_choosed_card_list_plant": [1, 2, 3, 4, 5, 6]})");
    ASSERT_EQ(battle.main_game_progress(), Progress::MAIN_GAME);
    CardSlotBattle& cards = bank_->card_slot_battle();
    ASSERT_EQ(cards.curr_cards().size(), 6u);
    // Starts the cool-down without playing the card, so no sun is spent: 125 still covers the pea
    // shooter's 100 but not the cherry bomb's 150.
    cards.curr_cards()[1]->card_cool();
    run_for(2.0);
    EXPECT_TRUE(cards.curr_cards()[1]->is_cooling());
    EXPECT_FALSE(cards.curr_cards()[2]->is_can_click) << "the cherry bomb costs 150";
    EXPECT_TRUE(cards.curr_cards()[0]->is_can_click);
    // The pointer rests on the lawn: the bank's layer lies behind the world, yet over the ground.
    move_to({400.0, 400.0});
    auto* layer = dynamic_cast<CanvasLayer*>(battle.find_child("CanvasLayerCardSlot"));
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->layer(), CanvasLayerCardSlot::kBehind);
    // The scene is rendered with the bank and then again with its layer hidden. The second picture
    // is the bare ground, so a pixel that differs between the two was drawn by the bank.
    const SoftwareRenderer shown = shoot(tree, "battle_bank");
    layer->hide();
    SoftwareRenderer ground(800, 600);
    Canvas().draw(tree, ground);
    layer->show();
    const Control* sun_counter = cards.get_node_as<Control>("SunLabelControl");
    for (const Control* at : {static_cast<const Control*>(cards.curr_cards()[0]),
                              static_cast<const Control*>(cards.curr_cards()[5]), sun_counter}) {
        SCOPED_TRACE(at->name());
        const Vector2 p = middle(*at) + Vector2{0.0, 8.0};
        EXPECT_NE(shown.pixel(int(p.x), int(p.y)), ground.pixel(int(p.x), int(p.y))) << "drawn over the lawn";
    }
}

}  // namespace
}  // namespace lk::game::test
