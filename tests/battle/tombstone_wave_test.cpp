// Zombies climb out of the tombstones when the final wave of a tombstone level comes, one per stone.
#include <gtest/gtest.h>

#include "game/main_game_item/tombstone/tomb_stone.h"
#include "waves/wave_battle_fixture.h"

namespace lk::game::test {
namespace {

class TombstoneWaveTest : public WaveBattleTest {};

TEST_F(TombstoneWaveTest, EveryStoneRaisesAZombieAtTheFinalWaveOnly) {
    lk::test::LogCapture log;
    play(R"({"look_show_zombie": false, "game_BG": 1, "is_day": false, "is_day_sun": false, "max_wave": 10,
        "start_time": 0, "zombie_refresh_types": [1], "is_have_tombston": true, "init_tombstone_num": 3})");
    // The pointer follows the lawn's own list and stays null until the first wave has been seen.
    const std::vector<TombStone*>* stones = nullptr;
    // Waves count from 0, so -1 makes the first one count as new, and with max_wave 10 the final
    // wave is number 9.
    int seen = -1;
    bool checked_final = false;
    // The bound is 24000 steps of 1/60 s, 400 s of game time, so a battle that stops advancing
    // fails the test and does not hang it.
    for (int step = 0; step < 60 * 400 && !checked_final; ++step) {
        driver.advance(1.0 / 60.0);
        // The checks run once per wave, and only after its start is over, since the stones'
        // zombies belong to that start.
        if (waves().curr_wave() == seen || waves().is_wave_starting())
            continue;
        seen = waves().curr_wave();
        stones = &battle->plant_cell_manager()->tombstone_list();
        ASSERT_EQ(stones->size(), 3u) << "wave " << seen;
        for (TombStone* stone : *stones)
            EXPECT_EQ(stone->is_busy(), seen == 9) << "wave " << seen;
        if (seen == 9) {
            checked_final = true;
            for (TombStone* stone : *stones) {
                auto* zombie = dynamic_cast<Zombie000Base*>(stone->new_zombie.get());
                ASSERT_NE(zombie, nullptr);
                EXPECT_EQ(zombie->get_zombie_type(), ZombieType::Z001Norm);
                EXPECT_DOUBLE_EQ(zombie->global_position().x, stone->global_position().x);
                EXPECT_EQ(zombie->lane, stone->row_col[0]);
                EXPECT_TRUE(zombie->is_body_up_from_ground) << "climbing out";
                // The stone is still busy with the zombie just checked, so this request must be
                // refused with the console line expected below.
                stone->create_new_zombie(ZombieType::Z001Norm);
            }
            EXPECT_TRUE(log.contains("当前墓碑正在生产僵尸")) << "a busy stone refuses";
            break;
        }
        EventBus::singleton()->push_event(events::kTestDeathAllZombie);
    }
    // Stopping here keeps the loop below from following a null pointer or passing without a final
    // wave.
    ASSERT_TRUE(checked_final);
    driver.advance(1.1);
    for (TombStone* stone : *stones)
        EXPECT_FALSE(stone->is_busy()) << "ready again after the rise";
}

}  // namespace
}  // namespace lk::game::test
