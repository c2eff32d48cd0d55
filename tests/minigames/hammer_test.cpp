// Whack-a-zombie: the hammer strikes through the mouse at screen points, and the groups grow wave by
// wave.
#include <gtest/gtest.h>

#include "engine/render/camera_2d.h"
#include "game/character/components/hp_component_zombie.h"
#include "game/manager/game_item_manager.h"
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

class HammerTest : public MiniGameTest {
  protected:
    Hammer& hammer(MainGameManager& battle) {
        Hammer* made = battle.game_item_manager()->hammer();
        EXPECT_NE(made, nullptr);
        return *made;
    }
    // The zombie's body middle on the screen.
    Vector2 body_on_screen(const Zombie000Base& zombie) {
        return Camera2D::world_to_screen(tree, zombie.global_position() + Vector2{0.0, -50.0});
    }
};

TEST_F(HammerTest, AClickAtAZombiesScreenPointStrikesItAndAClickBesideItDoesNot) {
    MainGameManager& battle = play(kHammerLevel);
    ASSERT_TRUE(hammer(battle).is_used()) << "the hammer is in use in the main game";
    Zombie000Base* zombie = zombie_at(battle, Z::Z001Norm, 2, 600.0);
    ASSERT_NE(zombie, nullptr);
    run_for(0.2);
    WeakRef<Zombie000Base> struck(zombie);
    const Vector2 body = body_on_screen(*zombie);
    // The camera stands at (-150, 0): the screen point lies 150 px right of the world point.
    EXPECT_NEAR(body.x, zombie->global_position().x + 150.0, 1.0);

    click_at(body + Vector2{120.0, 0.0});
    ASSERT_TRUE(struck);
    EXPECT_FALSE(zombie->is_death) << "a click 120 px beside the zombie misses";
    EXPECT_TRUE(hammer(battle).is_swinging()) << "the hammer swings all the same";

    click_at(body_on_screen(*zombie));
    EXPECT_TRUE(!struck || zombie->is_death) << "the hammer's 1800 kills an ordinary zombie";
}

TEST_F(HammerTest, OfTwoZombiesUnderTheHammerTheOneFurtherLeftIsStruckAndAConeKeepsItsHead) {
    MainGameManager& battle = play(kHammerLevel);
    Zombie000Base* cone = zombie_at(battle, Z::Z003Cone, 1, 500.0);
    Zombie000Base* behind = zombie_at(battle, Z::Z001Norm, 1, 515.0);
    ASSERT_TRUE(cone && behind);
    run_for(0.2);
    WeakRef<Zombie000Base> right(behind);
    click_at(body_on_screen(*cone) + Vector2{8.0, 0.0});
    ASSERT_TRUE(right);
    EXPECT_FALSE(behind->is_death) << "only the leftmost zombie is struck";
    EXPECT_FALSE(cone->is_death) << "the cone takes the blow on its armour";
}

TEST(HammerZombieProgression, TheGroupsGrowAndSpeedUpOverTenWaves) {
    struct Wave {
        int wave;
        int most_per_group;
        int kinds;
        double speed;
        double interval;
    };
    // The values each wave plays with (set at the end of the wave before).
    const Wave waves[] = {{0, 1, 1, 1.0, 1.0},   {1, 1, 1, 1.15, 0.95}, {2, 1, 1, 1.3, 0.9},
                          {3, 2, 1, 1.45, 0.85}, {4, 2, 1, 1.6, 0.8},   {5, 2, 2, 1.75, 0.75},
                          {6, 2, 2, 1.9, 0.7},   {7, 2, 3, 2.0, 0.65},  {8, 2, 3, 2.0, 0.6},
                          {9, 3, 3, 2.0, 0.55}};
    HammerZombieProgression progression;
    for (const Wave& w : waves) {
        SCOPED_TRACE(w.wave);
        EXPECT_EQ(progression.curr_num_new_zombie_every_group, w.most_per_group);
        EXPECT_EQ(int(progression.curr_zombie_type_candidate.size()), w.kinds);
        EXPECT_NEAR(progression.curr_speed_zombie, w.speed, 1e-9);
        EXPECT_NEAR(progression.interval_every_group, w.interval, 1e-9);
        progression.end_wave(w.wave);
    }
    EXPECT_EQ(progression.curr_zombie_type_candidate,
              (std::vector<ZombieType>{Z::Z001Norm, Z::Z003Cone, Z::Z005Bucket}));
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
    groups->signal_wave_refresh.connect(groups, [&refreshes](bool end) { refreshes.push_back(end); });
    run_for(7.5);
    EXPECT_EQ(groups->curr_wave(), 0);
    EXPECT_GT(battle.zombie_manager()->curr_zombie_num(), 0)
        << "the first group rose, from the lawn's far half while no tombstone stands";
    run_for(8.0);
    EXPECT_EQ(groups->curr_all_group_min_num_sum(), HammerZombieManager::kGroupsPerWave - 1);
    EXPECT_EQ(refreshes, std::vector<bool>{false}) << "the first wave ended, not the last";
    EXPECT_EQ(groups->curr_wave(), 0) << "the pause of 5 s between waves";
    EXPECT_NEAR(groups->progression().curr_speed_zombie, 1.15, 1e-9);
    run_for(6.5);
    EXPECT_EQ(groups->curr_wave(), 1);
    EXPECT_FALSE(battle.zombie_manager()->is_end_wave());
}

}  // namespace
}  // namespace lk::game::test
