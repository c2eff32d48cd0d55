// Whack-a-zombie: the hammer strikes through the mouse at screen points, the groups grow wave by wave
// and climb out of the lawn's tombstones.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engine/render/camera_2d.h"
#include "game/character/body_character.h"
#include "game/character/components/hp_component_zombie.h"
#include "game/main_game_item/tombstone/tomb_stone.h"
#include "game/manager/game_item_manager.h"
#include "game/manager/plant_cell_manager.h"
#include "game/manager/zm_hammer_zombie_manager.h"
#include "minigames/mini_game_fixture.h"

namespace lk::game::test {
namespace {

using Z = ZombieType;

// A hammer level whose groups start only after the test (the main game's 2 s wait is long over when
// the groups would come, so the test places its own zombies first).
constexpr const char* kHammerLevel = R"({"type": "ResourceLevelData", "card_mode": 0, "is_hammer": true,
    "is_shovel": false, "is_day_sun": false, "look_show_zombie": false, "monster_mode": 0,
    "can_choosed_card": false})";

// The helpers take the battle as an argument, because each test plays its own level and no battle
// is kept in the fixture.
class HammerTest : public MiniGameTest {
  protected:
    Hammer& hammer(MainGameManager& battle) {
        Hammer* made = battle.game_item_manager()->hammer();
        EXPECT_NE(made, nullptr);
        return *made;
    }
    // The zombie's body middle on the screen.
    Vector2 body_on_screen(const Zombie000Base& zombie) {
        // Clicks are given in screen pixels while zombies stand in world coordinates, so the point
        // must go through the camera. Y grows downwards: -50 lifts the point from the zombie's
        // origin to its body.
        return Camera2D::world_to_screen(tree, zombie.global_position() + Vector2{0.0, -50.0});
    }
};

TEST_F(HammerTest, AClickAtAZombiesScreenPointStrikesItAndAClickBesideItDoesNot) {
    MainGameManager& battle = play(kHammerLevel);
    ASSERT_TRUE(hammer(battle).is_used()) << "the hammer is in use in the main game";
    Zombie000Base* zombie = zombie_at(battle, Z::Z001Norm, 2, 600.0);
    ASSERT_NE(zombie, nullptr);
    run_for(0.2);
    // The strike may free the zombie, so its life is watched through a weak reference, which turns
    // false when the raw pointer must no longer be read.
    WeakRef<Zombie000Base> struck(zombie);
    const Vector2 body = body_on_screen(*zombie);
    // The camera stands at (-150, 0): the screen point lies 150 px right of the world point.
    EXPECT_NEAR(body.x, zombie->global_position().x + 150.0, 1.0);

    click_at(body + Vector2{120.0, 0.0});
    ASSERT_TRUE(struck);
    EXPECT_FALSE(zombie->is_death) << "a click 120 px beside the zombie misses";
    // Tells a true miss from a click that never reached the hammer: the swing must start even
    // though nothing was hit.
    EXPECT_TRUE(hammer(battle).is_swinging()) << "the hammer swings all the same";

    // The point is worked out again instead of reusing `body`, as the zombie may have walked on
    // since the first click.
    click_at(body_on_screen(*zombie));
    // A dead zombie may be freed already or still be there with its flag set. Testing `struck`
    // first keeps `is_death` from being read through a dangling pointer.
    EXPECT_TRUE(!struck || zombie->is_death) << "the hammer's 1800 kills an ordinary zombie";
}

TEST_F(HammerTest, OfTwoZombiesUnderTheHammerTheOneFurtherLeftIsStruckAndAConeKeepsItsHead) {
    MainGameManager& battle = play(kHammerLevel);
    // The cone starts 15 px left of the ordinary zombie in the same lane, close enough for one
    // blow to cover both.
    Zombie000Base* cone = zombie_at(battle, Z::Z003Cone, 1, 500.0);
    Zombie000Base* behind = zombie_at(battle, Z::Z001Norm, 1, 515.0);
    ASSERT_TRUE(cone && behind);
    run_for(0.2);
    WeakRef<Zombie000Base> right(behind);
    // The click lies about 8 px from the cone and 7 px from the other zombie, so being nearest
    // does not decide who is struck: the smaller x does.
    click_at(body_on_screen(*cone) + Vector2{8.0, 0.0});
    ASSERT_TRUE(right);
    EXPECT_FALSE(behind->is_death) << "only the leftmost zombie is struck";
    EXPECT_FALSE(cone->is_death) << "the cone takes the blow on its armour";
}

TEST(HammerZombieProgression, TheGroupsGrowAndSpeedUpOverTenWaves) {
    // One row holds the values in force while its wave is played, so row 0 is the state of a
    // freshly made progression.
    struct Wave {
        int wave;
        // Goes from 1 to 2 at wave 3 and to 3 at wave 9.
        int most_per_group;
        int kinds;
        // Grows by 0.15 a wave and is held at 2.0: wave 6 has 1.9, and a full step more would give
        // 2.05.
        double speed;
        double interval;
    };
    // The values each wave plays with (set at the end of the wave before).
    const Wave waves[] = {{0, 1, 1, 1.0, 1.0},   {1, 1, 1, 1.15, 0.95}, {2, 1, 1, 1.3, 0.9},
                          {3, 2, 1, 1.45, 0.85}, {4, 2, 1, 1.6, 0.8},   {5, 2, 2, 1.75, 0.75},
                          {6, 2, 2, 1.9, 0.7},   {7, 2, 3, 2.0, 0.65},  {8, 2, 3, 2.0, 0.6},
                          {9, 3, 3, 2.0, 0.55}};
    // A single progression goes through all the rows, since each wave's values build on those
    // before; the rows must stay in order.
    HammerZombieProgression progression;
    for (const Wave& w : waves) {
        SCOPED_TRACE(w.wave);
        EXPECT_EQ(progression.curr_num_new_zombie_every_group, w.most_per_group);
        EXPECT_EQ(int(progression.curr_zombie_type_candidate.size()), w.kinds);
        // Steps of 0.15 and 0.05 have no exact binary form, hence a tolerance instead of equality.
        EXPECT_NEAR(progression.curr_speed_zombie, w.speed, 1e-9);
        EXPECT_NEAR(progression.interval_every_group, w.interval, 1e-9);
        // Called after the checks, because ending wave w prepares the values that row w + 1
        // expects.
        progression.end_wave(w.wave);
    }
    // The vector comparison also fixes the order in which the kinds join.
    EXPECT_EQ(progression.curr_zombie_type_candidate,
              (std::vector<ZombieType>{Z::Z001Norm, Z::Z003Cone, Z::Z005Bucket}));
    // Wave 9 plays at 0.55, so one step reaches 0.5; ten further steps of 0.05 would bring the
    // interval down to 0 if nothing held it.
    for (int wave = 10; wave < 20; ++wave)
        progression.end_wave(wave);
    EXPECT_NEAR(progression.interval_every_group, HammerZombieProgression::kIntervalMin, 1e-9)
        << "the interval never falls under 0.5 s";
}

TEST_F(HammerTest, AWaveIsTenGroupsAndTheNextWaveFollowsAfterItsPause) {
    MainGameManager& battle = play(R"({"type": "ResourceLevelData", "card_mode": 0, "is_hammer": true,
        "is_shovel": false, "is_day_sun": false, "look_show_zombie": false, "monster_mode": 2,
        "can_choosed_card": false})",
                                   1.0);
    HammerZombieManager* groups = battle.zombie_manager()->hammer_zombie_manager();
    ASSERT_NE(groups, nullptr);
    EXPECT_EQ(groups->curr_wave(), -1) << "no group before 2 s of the main game";
    std::vector<bool> refreshes;
    // Connected before the first wave can end, so the list keeps both the number of signals and
    // the flag each one carried.
    groups->signal_wave_refresh.connect(groups, [&refreshes](bool end) { refreshes.push_back(end); });
    // Counting the 1 s given to `play`, the checks fall at 8.5 s, then at 16.5 s and at 23 s after
    // the two later runs.
    run_for(7.5);
    EXPECT_EQ(groups->curr_wave(), 0);
    ASSERT_GT(battle.zombie_manager()->curr_zombie_num(), 0) << "the first group rose";
    const std::vector<TombStone*>& stones = battle.plant_cell_manager()->tombstone_list();
    EXPECT_GE(stones.size(), 1u) << "a group with no tombstone standing asks for 1 to 3";
    EXPECT_LE(stones.size(), 3u);
    for (const WeakRef<Zombie000Base>& zombie : battle.zombie_manager()->all_zombies_1d()) {
        // Risen at a stone of its lane, it has walked from there towards the house.
        const bool from_a_stone = std::ranges::any_of(stones, [&](const TombStone* stone) {
            // Walking towards the house lowers x, so a stone at x 600 accepts a zombie of its lane
            // at 580 or 600.5 but not one at 640.
            return stone->row_col[0] == zombie->lane &&
                   zombie->global_position().x <= stone->global_position().x + 1.0;
        });
        EXPECT_TRUE(from_a_stone) << "zombies rise out of the new tombstones";
    }
    run_for(8.0);
    EXPECT_EQ(groups->curr_all_group_min_num_sum(), HammerZombieManager::kGroupsPerWave - 1);
    EXPECT_EQ(refreshes, std::vector<bool>{false}) << "the first wave ended, not the last";
    EXPECT_EQ(groups->curr_wave(), 0) << "the pause of 5 s between waves";
    // The speed is already that of wave 1 while `curr_wave` is still 0: the progression moves on
    // when a wave ends, not when the next begins.
    EXPECT_NEAR(groups->progression().curr_speed_zombie, 1.15, 1e-9);
    run_for(6.5);
    EXPECT_EQ(groups->curr_wave(), 1);
    EXPECT_EQ(battle.plant_cell_manager()->tombstone_list().size(), 5u)
        << "3 s after the wave's end the stones are made up to five";
    EXPECT_FALSE(battle.zombie_manager()->is_end_wave());
}

TEST_F(HammerTest, AGroupClimbsOutOfATombstoneInOneOverItsSpeedSecondsAndThenWalksAtThatSpeed) {
    MainGameManager& battle = play(R"({"type": "ResourceLevelData", "card_mode": 0, "is_hammer": true,
        "is_shovel": false, "is_day_sun": false, "look_show_zombie": false, "monster_mode": 2,
        "can_choosed_card": false, "init_tombstone_num": 3, "speed_zombie_init": 2.0})",
                                   1.0);
    ZombieManager& zombies = *battle.zombie_manager();
    ASSERT_EQ(battle.plant_cell_manager()->tombstone_list().size(), 3u) << "the level's tombstones";
    // Steps of one frame catch the zombie as it appears, since a coarse step could skip much of
    // its 0.5 s rise. The limit of 600 steps (10 s) ends the wait if none comes.
    for (int step = 0; step < 600 && zombies.curr_zombie_num() == 0; ++step)
        run_for(1.0 / 60.0);
    ASSERT_EQ(zombies.curr_zombie_num(), 1) << "wave 0: a group of one";
    Zombie000Base& zombie = *zombies.all_zombies_1d().front().get();
    TombStone* raising = nullptr;
    for (TombStone* stone : battle.plant_cell_manager()->tombstone_list()) {
        if (stone->is_busy())
            raising = stone;
    }
    ASSERT_NE(raising, nullptr) << "one of the tombstones raises it";
    EXPECT_EQ(raising->new_zombie.get(), &zombie);
    EXPECT_EQ(zombie.lane, raising->row_col[0]);
    EXPECT_NEAR(zombie.global_position().x, raising->global_position().x, 1.0) << "out of the stone's grave";
    const double start_x = zombie.global_position().x;

    // Half of the 0.5 s rise: still climbing, standing still, its body below its resting place.
    run_for(0.25);
    EXPECT_TRUE(zombie.is_body_up_from_ground);
    // A factor of 0 holds the zombie in place while it climbs; the level's speed of 2.0 replaces
    // it once it is up.
    EXPECT_EQ(zombie.influence_speed_factor(Character000Base::E_Influence_Speed_Factor::HammerZombieSpeed),
              std::optional<double>(0.0));
    ASSERT_NE(zombie.body(), nullptr);
    const double body_mid_rise_y = zombie.body()->position().y;
    EXPECT_NEAR(zombie.global_position().x, start_x, 0.01);
    EXPECT_TRUE(raising->is_busy());

    // Together with the 0.25 s before, this makes 0.6 s, just past the end of the 0.5 s rise.
    run_for(0.35);
    EXPECT_FALSE(zombie.is_body_up_from_ground) << "up in 1 / 2 s";
    // Smaller y is higher on the screen, so the body must have risen by more than 30 px since the
    // middle of the climb.
    EXPECT_LT(zombie.body()->position().y, body_mid_rise_y - 30.0)
        << "half-way it was still under the ground";
    EXPECT_FALSE(raising->is_busy()) << "the stone takes the next zombie";
    EXPECT_EQ(zombie.influence_speed_factor(Character000Base::E_Influence_Speed_Factor::HammerZombieSpeed),
              std::optional<double>(2.0));
    run_for(1.0);
    EXPECT_LT(zombie.global_position().x, start_x - 1.0) << "it walks towards the house";
}

}  // namespace
}  // namespace lk::game::test
