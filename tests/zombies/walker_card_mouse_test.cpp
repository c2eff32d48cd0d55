/*
 * Starts a level, waits until the main game is running, then clicks one card per armoured zombie
 * kind onto the lawn and checks what appears. A table gives each kind its expected armour and a
 * row of its own, and the row links the click to the zombie read back afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/test_card.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/render/camera_2d.h"
#include "engine/ui/gui.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "zombie_battle_fixture.h"

namespace lk::game::test {
namespace {

// The armour values are the expected hit points of each layer, with 0 for a layer the kind lacks.
struct Case {
    ZombieType kind;
    int armour1;
    int armour2;
    int row;
};

// The helper returns the last zombie in the clicked row, or null if the row is empty. It can't
// tell a new arrival from an older one, which is why each case uses a different row.
class WalkerCardMouse : public ZombieBattleTest {
  protected:
    // Clicks the card's zombie onto the cell at (row, column) with the mouse, as a player does.
    const Zombie000Base* place(ZombieType kind, int row, int column) {
        TestCard card(PlantType::Null, false, kind);
        click_card_onto_cell(card, row, column);
        const auto& lane = zombies->all_zombies_2d()[size_t(row)];
        return lane.empty() ? nullptr : lane.back().get();
    }
};

// Every armoured walker's card puts that walker on the lawn where the player clicks, in its armour.
TEST_F(WalkerCardMouse, ArmouredWalkersComeInTheirArmour) {
    Gui gui(tree);
    {
        lk::test::LogCapture quiet;
        play(
            R"({"look_show_zombie": false, "is_day_sun": false, "max_wave": 10, "start_time": 0, "zombie_refresh_types": [1]})");
        run_for(7.0);
    }
    ASSERT_EQ(battle->main_game_progress(), MainGameManager::E_MainGameProgress::MAIN_GAME);
    const Case cases[] = {
        {ZombieType::Z003Cone, 370, 0, 0},      {ZombieType::Z005Bucket, 1100, 0, 1},
        {ZombieType::Z006Paper, 0, 150, 2},     {ZombieType::Z007ScreenDoor, 0, 1100, 3},
        {ZombieType::Z008Football, 1400, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        // A fresh capture per case ties logged errors to that card alone.
        lk::test::LogCapture log;
        const Zombie000Base* placed = place(c.kind, c.row, 7);
        ASSERT_NE(placed, nullptr);
        EXPECT_EQ(placed->get_zombie_type(), c.kind);
        EXPECT_EQ(placed->lane, c.row);
        EXPECT_EQ(placed->zombie_hp()->curr_hp_armor1(), c.armour1);
        EXPECT_EQ(placed->zombie_hp()->curr_hp_armor2(), c.armour2);
        // The message is built only on failure, so front() is not called on an empty log when the
        // check passes.
        EXPECT_EQ(log.error_count(), 0) << log.lines().front();
    }
}

}  // namespace
}  // namespace lk::game::test
