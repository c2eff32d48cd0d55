#include <gtest/gtest.h>

#include "battle/test_card.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/render/camera_2d.h"
#include "engine/ui/gui.h"
#include "game/manager/hand_manager.h"
#include "waves/wave_battle_fixture.h"

namespace lk::game::test {
namespace {

// A zombie card placed with the mouse, at a screen point, as a player places it: the hand asks the
// battle's zombie manager, which makes, lists and counts the zombie beside the waves' own.
TEST_F(WaveBattleTest, AZombieCardPlacedWithTheMouseJoinsTheLaneAndTheCount) {
    Gui gui(tree);
    {
        lk::test::LogCapture quiet;
        play(R"({"look_show_zombie": false, "max_wave": 10, "start_time": 0, "zombie_refresh_types": [1]})");
        run_for(7.0);
    }
    ASSERT_EQ(battle->main_game_progress(), MainGameManager::E_MainGameProgress::MAIN_GAME);
    const int before = zombies->curr_zombie_num();
    const size_t in_lane_before = zombies->all_zombies_2d()[3].size();
    TestCard card(PlantType::Null, false, ZombieType::Z001Norm);
    click_card_onto_cell(card, 3, 7);
    const PlantCell& target = *battle->plant_cell_manager()->cell_at(3, 7);
    EXPECT_EQ(card.payments, 1);
    EXPECT_EQ(zombies->curr_zombie_num(), before + 1);
    ASSERT_EQ(zombies->all_zombies_2d()[3].size(), in_lane_before + 1);
    const Zombie000Base* placed = zombies->all_zombies_2d()[3].back().get();
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->lane, 3);
    EXPECT_NEAR(placed->global_position().x, target.global_position().x + target.size().x / 2.0, 1.0);
    EXPECT_EQ(zombies->label_zombie_sum()->text(), "当前僵尸数量：" + std::to_string(before + 1));
    battle->free_now();
}

}  // namespace
}  // namespace lk::game::test
