#include <gtest/gtest.h>

#include <vector>

#include "battle/lane_end_fixture.h"
#include "engine/render/camera_2d.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/core/tree_pause_manager.h"
#include "game/main_game_item/present/present.h"
#include "game/manager/drop_item_manager.h"
#include "game/ui/reminder_information.h"

namespace lk::game::test {
namespace {

using Pause = TreePauseManager::E_PauseFactor;

class DropsTest : public LaneEndTest {
  protected:
    Present* present() const {
        for (Node* child : battle_->get_node("Drops")->children()) {
            if (auto* found = dynamic_cast<Present*>(child))
                return found;
        }
        return nullptr;
    }
};

// A dropped present lies where it fell with a chime, for 10 s of game time: a paused game holds it.
TEST_F(DropsTest, APresentLiesTenSecondsOfGameTime) {
    listen();
    play(R"({"look_show_zombie": false})");
    const int64_t before = Global::singleton()->global_game_state().curr_num_new_garden_plant;
    EventBus::singleton()->push_event(events::kCreateGardenPlant, Vector2{300.0, 250.0});
    WeakRef<Present> gift(present());
    ASSERT_NE(gift.get(), nullptr);
    EXPECT_EQ(gift->global_position(), (Vector2{300.0, 250.0}));
    EXPECT_EQ(played("SFX"), (std::vector<std::string>{"readysetplant", "chime"}));
    run_for(6.0);
    TreePauseManager::singleton()->start_tree_pause(Pause::Menu);
    run_for(20.0);
    EXPECT_NE(gift.get(), nullptr) << "held by the pause";
    TreePauseManager::singleton()->end_tree_pause(Pause::Menu);
    run_for(3.9);
    EXPECT_NE(gift.get(), nullptr);
    run_for(0.2);
    EXPECT_EQ(gift.get(), nullptr);
    EXPECT_EQ(Global::singleton()->global_game_state().curr_num_new_garden_plant, before)
        << "unopened gives nothing";
}

// The player opens a present with the mouse: "prize", the notice for 2 s, one new garden plant counted and
// saved, and the present gone a second later.
TEST_F(DropsTest, OpeningAPresentWithTheMouse) {
    listen();
    MainGameManager& battle = play(R"({"look_show_zombie": false})");
    EventBus::singleton()->push_event(events::kCreateGardenPlant, Vector2{300.0, 250.0});
    WeakRef<Present> gift(present());
    ASSERT_NE(gift.get(), nullptr);
    const int64_t before = Global::singleton()->global_game_state().curr_num_new_garden_plant;
    click_at(Camera2D::world_to_screen(tree, gift->global_position()));
    EXPECT_TRUE(gift->is_open());
    EXPECT_EQ(played("SFX").back(), "prize");
    EXPECT_EQ(Global::singleton()->global_game_state().curr_num_new_garden_plant, before + 1);
    ReminderInformation* notice = nullptr;
    for (Node* child : battle.children()) {
        if (auto* found = dynamic_cast<ReminderInformation*>(child))
            notice = found;
    }
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->label().text(), Present::kNotice);
    click_at(Camera2D::world_to_screen(tree, gift->global_position()));
    EXPECT_EQ(Global::singleton()->global_game_state().curr_num_new_garden_plant, before + 1)
        << "opened once";
    run_for(Present::kOpenSeconds + 0.1);
    EXPECT_EQ(gift.get(), nullptr);
}

}  // namespace
}  // namespace lk::game::test
