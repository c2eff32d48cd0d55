// Homing flight: the cattail's spikes find zombies in any lane, strike only their target and, when it
// falls, turn to the next one.
#include <gtest/gtest.h>

#include "game/bullet/bullet_000_track_base.h"
#include "game/bullet/component/bullet_movement_track.h"
#include "game/character/components/hp_component.h"
#include "game/character/plant/plant_044_cattail.h"
#include "plants/plant_fixture.h"

namespace lk::game::test {
namespace {

class TrackingFlightTest : public PlantTest {
  public:
    static int hp_of(const Character000Base& c) { return c.hp_component()->get_all_hp(); }
};

TEST_F(TrackingFlightTest, ACattailHitsAZombieInAnotherLane) {
    battle();
    // The lily pad's upgrade, placed by hand on a land cell.
    plant<Plant044Cattail>(cell(2, 1), PlantType::P044Cattail);
    Zombie000Base* far_lane = zombie(0, 620.0);
    seconds(6.0);
    EXPECT_LT(hp_of(*far_lane), 270);
    EXPECT_EQ((270 - hp_of(*far_lane)) % 20, 0) << "whole spikes";
}

TEST_F(TrackingFlightTest, ASpikePassesEveryZombieButItsTargetAndTurnsToTheNextWhenItFalls) {
    battle();
    Zombie000Base* target = zombie(0, 600.0);
    Zombie000Base* in_the_way = zombie(2, 300.0);
    Zombie000Base* next = zombie(4, 500.0);
    const Vector2 from = cell(2, 1).global_position() + Vector2{0.0, -40.0};
    Bullet000NormBase::BulletParas paras{
        {Bullet000NormBase::E_InitParasAttr::BulletLane, int64_t(2)},
        {Bullet000NormBase::E_InitParasAttr::Position, from},
        {Bullet000NormBase::E_InitParasAttr::Enemy, Variant(static_cast<const Object*>(target))}};
    auto* spike = dynamic_cast<Bullet000TrackBase*>(
        create_bullet(BulletType::Bullet014CattailBullet, paras, *main_game->bullets()));
    ASSERT_NE(spike, nullptr);
    EXPECT_EQ(spike->z_index(), Bullet000TrackBase::kDepth);
    steps(1);
    EXPECT_EQ(spike->target_enemy(), target);
    target->hp_component()->set_curr_hp(0);  // it falls before the spike arrives
    target->character_death();
    steps(1);
    EXPECT_NE(spike->target_enemy(), target);
    ASSERT_NE(spike->target_enemy(), nullptr);
    Character000Base* chosen = spike->target_enemy();
    EXPECT_TRUE(chosen == in_the_way || chosen == next);
    seconds(4.0);
    EXPECT_EQ(hp_of(*chosen), 270 - 20);
    EXPECT_EQ(hp_of(chosen == next ? *in_the_way : *next), 270) << "only its target is struck";
}

}  // namespace
}  // namespace lk::game::test
