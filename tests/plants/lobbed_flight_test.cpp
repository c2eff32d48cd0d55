// Lobbed flight with real shells, plants and zombies on a lawn: the arc follows a target that moves
// (within its drift limit), the splash of the melons, the corn pult's butter, the umbrella leaf's cover.
#include <gtest/gtest.h>

#include <vector>

#include "game/bullet/bullet_000_parabola_base.h"
#include "game/bullet/component/bullet_movement_parabola.h"
#include "game/character/components/attack_behavior_component/attack_component_bullet_canberry.h"
#include "game/character/components/attack_behavior_component/attack_component_bullet_corn.h"
#include "game/character/components/hp_component.h"
#include "game/character/components/hurt_box_component.h"
#include "game/character/plant/plant_035_corn_pult.h"
#include "game/character/plant/plant_038_umbrella_leaf.h"
#include "game/character/plant/plant_050_cranberry.h"
#include "plants/plant_fixture.h"

namespace lk::game::test {
namespace {

using Attr = Bullet000NormBase::E_InitParasAttr;
using Factor = Character000Base::E_Influence_Speed_Factor;

// Adds a lobbed throw and two readings of a character to PlantTest. The readings let a test
// compare a zombie or a plant before and after a shell lands without reaching into its components.
class LobbedFlightTest : public PlantTest {
  public:
    // A shell of the kind thrown from `from` (global) at the character, as a lobber throws it.
    Bullet000ParabolaBase* lob(BulletType kind, Vector2 from, Character000Base& target, int lane) {
        // The target goes in twice: as the object, which may move on, and as its position at the
        // moment of the throw, which does not. The direction is to the right; a test that throws
        // from the other side turns the shell round afterwards.
        Bullet000NormBase::BulletParas paras{{Attr::IsActivateLane, true},
                                             {Attr::BulletLane, int64_t(lane)},
                                             {Attr::Position, from},
                                             {Attr::Direction, Vector2{1.0, 0.0}},
                                             {Attr::Enemy, Variant(static_cast<const Object*>(&target))},
                                             {Attr::EnemyGloPos, target.global_position()}};
        // The result is null when the kind made is not a lobbed shell, so tests that go on to use
        // the pointer assert it first.
        return dynamic_cast<Bullet000ParabolaBase*>(create_bullet(kind, paras, *main_game->bullets()));
    }
    static int hp_of(const Character000Base& c) { return c.hp_component()->get_all_hp(); }
    // A character without the factor counts as 1.0, that is, not slowed. Only a factor of exactly
    // 0.5 passes, so some other slowing would not be taken for this one.
    static bool slowed(const Character000Base& c) {
        return c.influence_speed_factor(Factor::IceDecelerateSpeed).value_or(1.0) == 0.5;
    }
};

TEST_F(LobbedFlightTest, EasingQuickensInThreeStepsAndEndsAtTwentyOneTwentySixths) {
    struct Case {
        double t, eased;
    };
    // The average rate between the samples rises: 1 up to 0.5, then 0.06 / 0.05 = 1.2, then 0.066
    // / 0.05 = 1.32, then 0.156 / 0.1 = 1.56, and about 2.02 on the stretch to 21/26.
    for (const Case& c : {Case{0.25, 0.25}, Case{0.5, 0.5}, Case{0.55, 0.56}, Case{0.6, 0.626},
                          Case{0.7, 0.782}, Case{21.0 / 26.0, 1.0}})
        EXPECT_NEAR(BulletMovementParabola::eased_time(c.t), c.eased, 1e-9) << c.t;
    // 21/26 is about 0.8077, so 0.8 lies just before the end and must not have reached 1 yet.
    EXPECT_LT(BulletMovementParabola::eased_time(0.8), 1.0);
}

TEST_F(LobbedFlightTest, TheArcFollowsAMovingTargetUpToItsDriftLimit) {
    struct Case {
        const char* name;
        double step_x;  // the target's move each physics step (global px)
        int steps;      // for so many steps after the throw
        bool hit;
    };
    // The first target is moved 150 * 0.5 = 75 px in all and must still be hit, the last one 30 *
    // 10 = 300 px and must be missed. The two cases put the limit between those distances without
    // fixing its exact value.
    const Case cases[] = {
        {"a walking zombie is struck where it got to", -0.5, 150, true},
        {"a zombie that stands still", 0.0, 0, true},
        {"a zombie that dashes 300 px away is missed", -10.0, 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        battle();
        Zombie000Base* target = zombie(2, 520.0);
        const Vector2 from = cell(2, 1).global_position() + Vector2{0.0, -40.0};
        Bullet000ParabolaBase* shell = lob(BulletType::Bullet009Cabbage, from, *target, 2);
        ASSERT_NE(shell, nullptr);
        // The shell is freed when it comes down, so a plain pointer would dangle by the time the
        // test asks whether it is gone.
        WeakRef<Bullet000ParabolaBase> alive(shell);
        for (int i = 0; i < c.steps; ++i) {
            // The target moves before the step runs, so the shell meets the new position within
            // that same step.
            target->translate({c.step_x, 0.0});
            steps(1);
        }
        seconds(5.0);
        EXPECT_FALSE(alive) << "the shell came down";
        EXPECT_EQ(hp_of(*target), c.hit ? 270 - 40 : 270);
        // Each case plays in its own battle. The old one is freed at once and the pointer cleared,
        // because it would otherwise still point at the freed game when the next case begins.
        main_game->free_now();
        main_game = nullptr;
    }
}

TEST_F(LobbedFlightTest, TheWinterMelonsSplashSlowsTheZombiesAroundAndSparesTheFarLanes) {
    // The zombies are placed around the struck one at 520: one 40 px behind it in the same lane,
    // two 10 px off in the neighbouring lanes, one two lanes up, and one 240 px away in the same
    // lane.
    battle();
    Zombie000Base* struck = zombie(2, 520.0);
    Zombie000Base* behind = zombie(2, 560.0);
    Zombie000Base* above = zombie(1, 530.0);
    Zombie000Base* below = zombie(3, 530.0);
    Zombie000Base* far_lane = zombie(0, 530.0);  // in the splash area, beyond its lane limit
    Zombie000Base* far_away = zombie(2, 760.0);
    lob(BulletType::Bullet015WinterMelon, cell(2, 1).global_position() + Vector2{0.0, -40.0}, *struck, 2);
    seconds(5.0);
    // The exact 190 shows that the struck zombie loses 80 in all, with no share of the splash on
    // top. For its neighbours only some loss is required, not an amount.
    EXPECT_EQ(hp_of(*struck), 270 - 80);
    EXPECT_TRUE(slowed(*struck));
    for (Zombie000Base* around : {behind, above, below}) {
        EXPECT_LT(hp_of(*around), 270);
        EXPECT_TRUE(slowed(*around));
    }
    for (Zombie000Base* spared : {far_lane, far_away}) {
        EXPECT_EQ(hp_of(*spared), 270);
        EXPECT_FALSE(slowed(*spared));
    }
}

TEST_F(LobbedFlightTest, TheCornPultThrowsButterAboutHalfTheTimeShowingItInItsCup) {
    battle();
    auto* corn =
        dynamic_cast<Plant035CornPult*>(cell(2, 1).create_plant(PlantType::P035CornPult, false, false));
    ASSERT_NE(corn, nullptr);
    auto* attack = dynamic_cast<AttackComponentBulletCorn*>(corn->bullet_attack_component());
    ASSERT_NE(attack, nullptr);
    Node2D* butter = attack->sprite_2d_butter_in_body.get();
    ASSERT_NE(butter, nullptr) << "the rig's butter in the cup";
    EXPECT_FALSE(butter->visible());
    int butters = 0;
    constexpr int kThrows = 2000;
    for (int i = 0; i < kThrows; ++i) {
        // The choice is made directly instead of waiting for 2000 throws. Each call picks again,
        // so the shell type and the butter in the cup have to agree after every one, also when the
        // choice changes back.
        attack->random_choose_butter_or_corn();
        const bool is_butter = attack->attack_bullet_type == BulletType::Bullet011Butter;
        EXPECT_TRUE(is_butter || attack->attack_bullet_type == BulletType::Bullet010Corn);
        EXPECT_EQ(butter->visible(), is_butter);
        butters += is_butter;
    }
    EXPECT_NEAR(butters, kThrows / 2, 90);  // about 4.5 standard deviations
    attack->_shoot_bullet();
    EXPECT_FALSE(butter->visible()) << "the butter left the cup";
}

TEST_F(LobbedFlightTest, TheCranberryThrowsItsPoisonBombAboutAQuarterOfTheTimeAnnouncedInItsCup) {
    battle();
    auto* cranberry =
        dynamic_cast<Plant050Cranberry*>(cell(2, 1).create_plant(PlantType::P052Cranberry, false, false));
    ASSERT_NE(cranberry, nullptr);
    auto* attack = dynamic_cast<AttackComponentBulletCanberry*>(cranberry->bullet_attack_component());
    ASSERT_NE(attack, nullptr);
    Node2D* bomb = attack->preview_bomb.get();
    Node2D* berry = attack->preview_berry.get();
    ASSERT_NE(bomb, nullptr);
    ASSERT_NE(berry, nullptr);
    int bombs = 0;
    constexpr int kThrows = 2000;
    for (int i = 0; i < kThrows; ++i) {
        // Exactly one of the two previews may show after each choice, so both are checked: a bomb
        // must hide the berry, and a berry must hide the bomb.
        attack->random_choose_bomb_or_bullet();
        const bool is_bomb = attack->attack_bullet_type == BulletType::Bullet018Cranberry_Bomb;
        EXPECT_TRUE(is_bomb || attack->attack_bullet_type == BulletType::Bullet017Cranberry_bullet);
        EXPECT_EQ(bomb->visible(), is_bomb);
        EXPECT_EQ(berry->visible(), !is_bomb);
        bombs += is_bomb;
    }
    // With a chance of a quarter, 500 bombs are expected and 410 to 590 accepted; an even chance
    // would give about 1000 and fail.
    EXPECT_NEAR(bombs, kThrows / 4, 90);  // about 4.6 standard deviations
}

TEST_F(LobbedFlightTest, ThePoisonBombPoisonsTheZombieItStrikesAndThoseItSplashes) {
    battle();
    Zombie000Base* struck = zombie(2, 520.0);
    Zombie000Base* behind = zombie(2, 560.0);
    lob(BulletType::Bullet018Cranberry_Bomb, cell(2, 1).global_position() + Vector2{0.0, -40.0}, *struck, 2);
    seconds(5.0);
    for (Zombie000Base* z : {struck, behind})
        EXPECT_EQ(z->influence_speed_factor(Factor::PoisonedSpeed).value_or(1.0), 0.8);
    EXPECT_LT(hp_of(*struck), 270 - 30) << "its hit and then the poison's drain";
}

TEST_F(LobbedFlightTest, ButterStopsAZombieForItsTimeWearingTheSplat) {
    battle();
    Zombie000Base* target = zombie(2, 520.0);
    lob(BulletType::Bullet011Butter, cell(2, 1).global_position() + Vector2{0.0, -40.0}, *target, 2);
    // -1 means not struck yet. The loop ends at the first step on which the butter factor is 0, so
    // the times below count from the strike and do not depend on how long the flight took.
    int buttered_at = -1;
    for (int i = 0; i < 6 * 60 && buttered_at < 0; ++i) {
        steps(1);
        if (target->influence_speed_factor(Factor::Butter).value_or(1.0) == 0.0)
            buttered_at = i;
    }
    ASSERT_GE(buttered_at, 0) << "the butter struck";
    // One factor of 0 makes the whole product 0, whatever the zombie's other factors are.
    EXPECT_EQ(target->speed_factor_product(), 0.0);
    ASSERT_NE(target->butter_splat(), nullptr);
    EXPECT_TRUE(target->butter_splat()->visible());
    seconds(3.9);
    EXPECT_EQ(target->speed_factor_product(), 0.0) << "still stopped before its 4 s";
    seconds(0.2);
    EXPECT_GT(target->speed_factor_product(), 0.0);
    EXPECT_FALSE(target->butter_splat()->visible());
}

TEST_F(LobbedFlightTest, TheUmbrellaLeafStopsALobbedShotAimedAtItsNeighbours) {
    struct Case {
        const char* name;
        int row, column;  // the plant aimed at
        bool covered;
    };
    // The leaf stands in cell (2, 3). Covered cells differ from it by at most one row and one
    // column, such as (1, 2); a difference of two either way, as in (2, 5) or (0, 3), is out of
    // reach.
    const Case cases[] = {
        {"beside it", 2, 4, true},       {"diagonally", 1, 2, true},     {"below it", 3, 3, true},
        {"two cells away", 2, 5, false}, {"two rows away", 0, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        battle();
        auto* leaf = dynamic_cast<Plant038UmbrellaLeaf*>(
            cell(2, 3).create_plant(PlantType::P038UmbrellaLeaf, false, false));
        ASSERT_NE(leaf, nullptr);
        auto* aimed = dynamic_cast<Plant000Base*>(
            cell(c.row, c.column).create_plant(PlantType::P004WallNut, false, false));
        ASSERT_NE(aimed, nullptr);
        steps(2);
        EXPECT_EQ(Plant038UmbrellaLeaf::is_cell_covered(aimed->row_col), c.covered);
        const int hp = hp_of(*aimed);
        const Vector2 from = cell(c.row, 8).global_position() + Vector2{0.0, -60.0};
        Bullet000ParabolaBase* ball = lob(BulletType::Bullet013Basketball, from, *aimed, c.row);
        ASSERT_NE(ball, nullptr);
        // lob() throws to the right, but this ball starts at column 8 and has to fly left to its
        // target.
        ball->direction = {-1.0, 0.0};
        WeakRef<Bullet000ParabolaBase> alive(ball);
        bool opened = false;
        bool bounced = false;
        // The ball can be freed within any step, so it is tested both before the step and again
        // before is_bounce() is read. Opening and bouncing are remembered across steps, since
        // either may be over by the time the flight ends.
        for (int i = 0; i < 6 * 60 && alive; ++i) {
            steps(1);
            opened = opened || leaf->is_activate_umbrella;
            bounced = bounced || (alive && alive->is_bounce());
        }
        EXPECT_FALSE(alive);
        // A covered plant loses nothing and an uncovered one the full 75, while the leaf keeps its
        // 300 in both cases: it turns the shot away without paying for it.
        EXPECT_EQ(hp_of(*aimed), c.covered ? hp : hp - 75);
        EXPECT_EQ(opened, c.covered);
        EXPECT_EQ(bounced, c.covered);
        EXPECT_EQ(hp_of(*leaf), 300);
        main_game->free_now();
        main_game = nullptr;
    }
}

}  // namespace
}  // namespace lk::game::test
