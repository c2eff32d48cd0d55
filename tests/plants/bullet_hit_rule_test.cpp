/*
 * Runs a table of single shots, each at one zombie, and checks the damage to body, head armour and
 * shield, the number of hits and whether the shot is still in flight. Each row stands a zombie in
 * lane 1, sets its attack status, fires one shot built from the row's creation parameters and lets
 * the row's seconds pass. The rows share one battle, so the zombie and whatever is left in the
 * container are freed before the next row.
 */
#include <gtest/gtest.h>

#include <optional>

#include "plants/bullet_fixture.h"

namespace lk::game::test {
namespace {

using B = BulletType;

// -1 in an optional column: the key is left out of the creation parameters.
struct HitCase {
    const char* what;
    B kind;
    int shot_lane;    // BulletLane (the shot flies at the zombie's height whatever it says)
    int lane_test;    // IsActivateLane: 1, 0, or -1
    int zombie_mask;  // CanAttackZombieState, or -1
    int status;       // the zombie's attack status bit
    bool hypno;
    int armor1, armor2;
    double dir_x;     // +1 from the left, -1 from behind
    double distance;  // from the shot's start to the zombie
    double seconds;
    int body, hp_armor1, hp_armor2;  // afterwards
    int hits;
    bool flying;  // the shot still flies at the end
};

TEST_F(BulletTest, TheHitRule) {
    // A hit takes 20 here: a body of 270 ends at 250, an armour layer of 100 at 80. A pea spends
    // it on one layer, while fume takes it from the shield and again from the body.
    const HitCase cases[] = {
        {"a pea in the zombie's lane", B::Bullet001Pea, 1, -1, -1, 1, false, 0, 0, 1, 100, 2, 250, 0, 0, 1,
         false},
        {"a pea of another lane passes", B::Bullet001Pea, 2, -1, -1, 1, false, 0, 0, 1, 100, 2, 270, 0, 0, 0,
         true},
        {"without the lane test it hits", B::Bullet001Pea, 2, 0, -1, 1, false, 0, 0, 1, 100, 2, 250, 0, 0, 1,
         false},
        {"no lane with the lane test hits nothing", B::Bullet001Pea, -1, 1, -1, 1, false, 0, 0, 1, 100, 2,
         270, 0, 0, 0, true},
        {"a jumping zombie is passed", B::Bullet001Pea, 1, -1, -1, 2, false, 0, 0, 1, 100, 2, 270, 0, 0, 0,
         true},
        {"a flyer is passed by an ordinary shot", B::Bullet001Pea, 1, -1, -1, 8, false, 0, 0, 1, 100, 2, 270,
         0, 0, 0, true},
        {"a shot aimed at flyers hits a flyer", B::Bullet007Cactus, 1, -1, 8, 8, false, 0, 0, 1, 100, 2, 250,
         0, 0, 1, false},
        {"a hypnotised zombie is passed", B::Bullet001Pea, 1, -1, -1, 1, true, 0, 0, 1, 100, 2, 270, 0, 0, 0,
         true},
        {"the head armour takes a pea", B::Bullet001Pea, 1, -1, -1, 1, false, 100, 0, 1, 100, 2, 270, 80, 0,
         1, false},
        {"the shield takes a pea from the front", B::Bullet001Pea, 1, -1, -1, 1, false, 100, 100, 1, 100, 2,
         270, 100, 80, 1, false},
        {"a pea from behind passes the shield", B::Bullet001Pea, 1, -1, -1, 1, false, 0, 100, -1, 100, 2, 250,
         0, 100, 1, false},
        {"from behind the head armour still takes it", B::Bullet001Pea, 1, -1, -1, 1, false, 100, 100, -1,
         100, 2, 270, 80, 100, 1, false},
        {"fume goes through the shield", B::Bullet004Fume, 1, -1, -1, 1, false, 0, 100, 1, 100, 2, 250, 0, 80,
         1, false},
        {"fume from behind stays penetrating", B::Bullet004Fume, 1, -1, -1, 1, false, 0, 100, -1, 100, 2, 250,
         0, 80, 1, false},
        {"beyond its distance a pea is gone unspent", B::Bullet001Pea, 1, -1, -1, 1, false, 0, 0, 1, 2600, 8,
         270, 0, 0, 0, false},
        {"a puff dies out short of a far zombie", B::Bullet003Puff, 1, -1, -1, 1, false, 0, 0, 1, 400, 3, 270,
         0, 0, 0, false},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.what);
        lk::test::LogCapture quiet;
        const double zombie_x = 1000.0;
        Zombie000Base* z = zombie(1, zombie_x, c.armor1, c.armor2);
        steps(1);
        // The status is one bit, matched against the shot's mask: status 8 is missed by a pea with
        // its default mask and hit by the cactus shot given mask 8.
        z->set_curr_be_attack_status(c.status);
        if (c.hypno)
            z->be_hypno();
        steps(1);
        Bullet000NormBase::BulletParas paras;
        if (c.lane_test != -1)
            paras[K::IsActivateLane] = c.lane_test == 1;
        if (c.zombie_mask != -1)
            paras[K::CanAttackZombieState] = c.zombie_mask;
        // Aimed at the zombie's chest: its hurt box lies a little behind its feet.
        const double x = z->global_position().x - 4.0 - c.dir_x * c.distance;
        // The height is lane 1's whatever BulletLane says, so a shot of lane 2 does cross the
        // zombie and its miss comes from the lane rule alone.
        paras[K::Position] = Vector2{x, ground(1) - kChest};
        paras[K::Direction] = Vector2{c.dir_x, 0.0};
        if (c.shot_lane != -1)
            paras[K::BulletLane] = c.shot_lane;
        // Held weakly because a shot frees itself when it is spent or has flown its distance; the
        // empty reference is what the last column reads as false.
        WeakRef<Bullet000NormBase> shot(create_bullet(c.kind, paras, *bullets));
        ASSERT_TRUE(shot);
        int hits = 0;
        // The count is copied out at each contact, since the shot may be gone by the time it is
        // checked; once it is gone the last count stays.
        shot->area_2d_attack()->area_entered.connect(
            [&, s = shot](Area2D*) { hits = s ? s->curr_attack_num() : hits; });
        seconds(c.seconds);
        EXPECT_EQ(hp(*z).curr_hp(), c.body);
        EXPECT_EQ(hp(*z).curr_hp_armor1(), c.hp_armor1);
        EXPECT_EQ(hp(*z).curr_hp_armor2(), c.hp_armor2);
        EXPECT_EQ(hits, c.hits);
        EXPECT_EQ(bool(shot), c.flying);
        if (shot)
            shot->free_now();
        z->free_now();
        // Freeing a node takes it out of the container, so the loop walks a copy of the child
        // list.
        for (Node* left : std::vector<Node*>(bullets->children()))
            left->free_now();
    }
}

}  // namespace
}  // namespace lk::game::test
