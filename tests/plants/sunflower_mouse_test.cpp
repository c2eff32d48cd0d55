/*
 * Plays a small day level from card to collected sun with mouse clicks alone, following the sun
 * balance from 50 to 0 to 25. A click on the card and one on a cell plant the flower, frames are
 * then driven until a sun appears, and a click on that sun sends it to the bank. The order
 * matters, since each click relies on the state the previous one left.
 */
#include <gtest/gtest.h>

#include "battle/battle_scene_fixture.h"
#include "engine/render/camera_2d.h"
#include "game/main_game_item/sun.h"
#include "game/manager/card_manager.h"
#include "game/manager/main_game_scenes.h"
#include "game/ui/card_slot/card_slot_norm.h"

namespace lk::game::test {
namespace {

// A day level in its battle scene with the sunflower's card, played with the mouse at screen points.
class SunflowerMouseTest : public BattleSceneTest {
  public:
    SunflowerMouseTest() { plant_doubles = false; }

  protected:
    MainGameManager& play(std::string_view json) {
        MainGameManager* battle = play_level(json);
        EXPECT_NE(battle, nullptr);
        return *battle;
    }
    // A control's position is its top left corner, so half the size is added. This overload would
    // hide the fixture's own middle(), which the using line brings back for cells.
    static Vector2 middle(const Control& control) { return control.global_position() + control.size() / 2.0; }
    using BattleSceneTest::middle;
};

TEST_F(SunflowerMouseTest, ASunflowerPlantedFromItsCardMakesASunThatTheMouseCollects) {
    MainGameManager& battle = play(R"({"type": "ResourceLevelData", "look_show_zombie": false, "max_wave": 10,
        "start_time": 1000, "start_sun": 50, "is_day_sun": false, "pre_choosed_card_list_plant": [2]})");
    auto* bank = dynamic_cast<CardSlotNorm*>(battle.card_manager()->card_slot_norm());
    ASSERT_NE(bank, nullptr);
    CardSlotBattle& cards = bank->card_slot_battle();
    ASSERT_EQ(cards.curr_cards().size(), 1u);
    click_at(middle(*cards.curr_cards()[0]));
    PlantCell& cell = *battle.plant_cell_manager()->cell_at(2, 1);
    click_at(middle(cell));
    LawnPlant* planted = cell.plant_in(PlacePlantInCell::Norm);
    ASSERT_NE(planted, nullptr);
    EXPECT_EQ(planted->plant_type(), PlantType::P002SunFlower);
    EXPECT_EQ(cards.sun_value(), 0) << "the sunflower's 50 paid";

    Sun* sun = nullptr;
    // The wait is capped at 840 frames, 14 s at 60 a second, so a flower that makes nothing fails
    // the test instead of hanging it.
    for (int i = 0; i < 14 * 60 && !sun; ++i) {
        driver.frame(SceneTree::kPhysicsStep);
        if (battle.suns()->child_count() > 0)
            sun = dynamic_cast<Sun*>(battle.suns()->child(0));
    }
    ASSERT_NE(sun, nullptr) << "a sun within the first 12.5 s";
    run_for(1.0);  // thrown up and landed beside the flower
    // The weak reference shows that the click did not destroy the sun, so the raw pointer may
    // still be read below.
    WeakRef<Sun> thrown(sun);
    click_at(Camera2D::world_to_screen(tree, sun->global_position()));
    ASSERT_TRUE(thrown);
    EXPECT_TRUE(sun->collected());
    run_for(Sun::kFlyTime + 0.1);
    EXPECT_EQ(cards.sun_value(), 25);
}

}  // namespace
}  // namespace lk::game::test
