#include <gtest/gtest.h>

#include "game/bullet/bullet_linear_000_base.h"
#include "game/main_game_item/scenery/main_game_slope.h"
#include "game/main_game_item/scenery/slope.h"
#include "plants/bullet_fixture.h"

namespace lk::game::test {
namespace {

using B = BulletType;

// A shot flying into the roof where it rises bursts there (a hit on nothing); one flying away from the
// roof's surface passes over it.
TEST_F(BulletTest, AStraightShotBurstsOnTheRoofItFliesInto) {
    struct Case {
        const char* what;
        double dir_x;
        bool burst;
    };
    for (const Case& c : {Case{"flying up the slope", 1.0, true}, Case{"flying down it", -1.0, false}}) {
        SCOPED_TRACE(c.what);
        lk::test::LogCapture quiet;
        // A piece from x 400 to 600 rising by 60 px over five lanes of 100 px from y 0.
        auto* roof = battle->make_child<MainGameSlope>();
        roof->make_child<Slope>(Vector2{0.0, 0.0}, Vector2{200.0, -60.0}, 0.0, 100.0, 5)
            ->set_position({400.0, 0.0});
        steps(1);
        WeakRef<Bullet000NormBase> shot(
            shoot(B::Bullet001Pea, 1, c.dir_x > 0 ? 300.0 : 700.0, {c.dir_x, 0.0}));
        seconds(0.6);
        EXPECT_EQ(!shot, c.burst);
        if (shot) {
            EXPECT_EQ(shot->curr_attack_num(), 0);
            shot->free_now();
        }
        roof->free_now();
        for (Node* left : std::vector<Node*>(bullets->children()))
            left->free_now();
    }
}

TEST_F(BulletTest, CreationParametersAndTheirDefaults) {
    lk::test::LogCapture quiet;
    // The kind's scene flies left; a creator that names no direction still gets a shot flying right.
    std::unique_ptr<Node> node = BulletRegistry().get_bullet_scenes(B::Bullet001Pea).instantiate();
    auto* pea = dynamic_cast<Bullet000NormBase*>(node.get());
    ASSERT_NE(pea, nullptr);
    pea->direction = {-1.0, 0.0};
    pea->init_bullet({});
    EXPECT_EQ(pea->direction, Vector2(1.0, 0.0));
    EXPECT_EQ(pea->lane(), -1);
    EXPECT_EQ(pea->start_pos(), Vector2(0.0, 0.0));
    EXPECT_TRUE(pea->is_activate_lane()) << "the kind's default";
    EXPECT_EQ(pea->z_index(), -50 + 45);

    using K = Bullet000NormBase::E_InitParasAttr;
    pea->init_bullet({{K::IsActivateLane, false},
                      {K::BulletLane, 3},
                      {K::Position, Vector2{120.0, 330.0}},
                      {K::Direction, Vector2{0.0, -1.0}},
                      {K::CanAttackPlantState, 2},
                      {K::CanAttackZombieState, 9}});
    EXPECT_EQ(pea->z_index(), 3 * 50 + 45);
    bullets->add_child(std::move(node));
    steps(1);
    // The torch wood continues a shot from where it is, so the position is the current one.
    const Bullet000NormBase::BulletParas paras = pea->get_bullet_paras();
    EXPECT_EQ(paras.size(), 6u);
    EXPECT_EQ(*paras.at(K::IsActivateLane).get_bool(), false);
    EXPECT_EQ(*paras.at(K::BulletLane).get_int(), 3);
    EXPECT_EQ(*paras.at(K::Position).get_vector2(), Vector2(120.0, 330.0 - 5.0));
    EXPECT_EQ(*paras.at(K::Direction).get_vector2(), Vector2(0.0, -1.0));
    EXPECT_EQ(*paras.at(K::CanAttackPlantState).get_int(), 2);
    EXPECT_EQ(*paras.at(K::CanAttackZombieState).get_int(), 9);
    EXPECT_FALSE(paras.contains(K::Enemy));
}

// With one hit left, of two zombies entering the shot together only the first is struck.
TEST_F(BulletTest, TwoZombiesAtOnceTakeTheLastHitOnce) {
    lk::test::LogCapture quiet;
    Zombie000Base* first = zombie(1, 500.0);
    Zombie000Base* second = zombie(1, 500.0);
    steps(1);
    shoot(B::Bullet001Pea, 1, first->global_position().x - 4.0);
    steps(2);
    EXPECT_EQ(hp(*first).curr_hp() + hp(*second).curr_hp(), 270 + 250);
}

TEST_F(BulletTest, AThreeLaneShotGlidesIntoItsLane) {
    lk::test::LogCapture quiet;
    auto* pea = dynamic_cast<BulletLinear000Base*>(shoot(B::Bullet001Pea, 2, 100.0));
    ASSERT_NE(pea, nullptr);
    const double from = pea->global_position().y;
    pea->change_y(from - 100.0);
    seconds(0.15);
    EXPECT_LT(pea->global_position().y, from - 50.0) << "easing out: most of the way in half the time";
    seconds(0.2);
    EXPECT_DOUBLE_EQ(pea->global_position().y, from - 100.0);
    EXPECT_NEAR(pea->global_position().x, 100.0 + 300.0 * 0.35, 6.0) << "x flies on";
}

}  // namespace
}  // namespace lk::game::test
