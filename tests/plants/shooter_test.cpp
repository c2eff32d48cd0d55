// The shooter plants as the lawn plants them: the rhythm of their volleys on the physics clock, where
// their shots go (three lanes, both ways, five directions), the area attacks and their formulas, the
// cactus's rise, the scaredy-shroom's hiding.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/bullet/bullet_000_norm_base.h"
#include "game/character/components/attack_behavior_component/attack_component_bullet_cactus.h"
#include "game/character/components/attack_behavior_component/attack_component_bullet_three_pea.h"
#include "game/character/components/detect_component.h"
#include "game/character/components/hp_component.h"
#include "game/character/components/scaredy_component.h"
#include "game/character/components/sleep_component.h"
#include "game/character/plant/plant_011_fume_shroom.h"
#include "game/character/plant/plant_014_scaredy_shroom.h"
#include "game/character/plant/plant_027_cactus.h"
#include "game/character/plant/plant_043_gloom_shroom.h"
#include "game/character/plant/plant_058_litch.h"
#include "game/character/plant/plant_061_bonk_choy.h"
#include "plants/plant_fixture.h"

namespace lk::game::test {
namespace {

using P = PlantType;
using Reason = ComponentNormBase::E_IsEnableFactor;

// Two clocks matter here: direct calls such as _shoot_bullet() or attack_once() act within the
// same step, while zombies just placed need a steps(2) before the plants' detection is relied on.
// A test that builds several battles frees main_game and nulls it at the end of each round, so the
// next battle() starts from an empty tree.
class ShooterTest : public PlantTest {
  public:
    // T must be a class the created plant really has, because the cast gives null for any other;
    // kind and T therefore have to be changed together.
    template <class T = Plant000ShooterBase>
    T* shooter(int row, int column, P kind) {
        return dynamic_cast<T*>(cell(row, column).create_plant(kind, false, false));
    }
    // The projectiles in flight, oldest first.
    std::vector<Bullet000NormBase*> bullets() const {
        std::vector<Bullet000NormBase*> out;
        for (Node* child : main_game->bullets()->children()) {
            // A spent projectile stays a child until its queued deletion is carried out, so it is
            // skipped here or it would be counted as still flying.
            if (auto* bullet = dynamic_cast<Bullet000NormBase*>(child);
                bullet && !child->is_queued_for_deletion())
                out.push_back(bullet);
        }
        return out;
    }
    // A zombie standing dx ahead of the plant (dy below it), in the plant's lane unless told.
    Zombie000Base* zombie_near(const Plant000Base& plant, double dx, double dy = 0.0, int lane = -1,
                               int status = Zombie000Base::kIsNorm) {
        // The zombie's x of 0 is a placeholder that the next line overwrites. Lane and height are
        // independent: dy moves the zombie without changing its lane, so a test that wants it in a
        // neighbouring lane must pass that lane too.
        Zombie000Base* z = zombie(lane < 0 ? plant.lane : lane, 0.0);
        z->set_global_position(plant.global_position() + Vector2{dx, dy});
        z->set_curr_be_attack_status(status);
        return z;
    }
    static int hp_of(const Character000Base& c) { return c.hp_component()->get_all_hp(); }
};

TEST_F(ShooterTest, VolleysComeEveryPeriodOfGameTimeWhateverThePlantsOwnPace) {
    struct Case {
        P kind;
        size_t shots;  // projectiles a volley
        uint32_t seed;
    };
    // Each seed draws another random pace for the plant (0.9 to 1.1); the period stays 1.5 s from the
    // first cool-down on.
    for (const Case& c : {Case{P::P001PeaShooterSingle, 1, 3}, Case{P::P001PeaShooterSingle, 1, 11},
                          Case{P::P001PeaShooterSingle, 1, 29}, Case{P::P008PeaShooterDouble, 2, 5},
                          Case{P::P041GatlingPea, 4, 17}}) {
        SCOPED_TRACE(testing::Message() << int(c.kind) << " seed " << c.seed);
        // The seed has to be set before the battle and the plant are made, since the plant's pace
        // is drawn from this generator.
        RandomSource::global().set_seed(c.seed);
        battle();
        Plant000ShooterBase* plant = shooter(2, 1, c.kind);
        AttackComponentBulletBase* attack = plant->bullet_attack_component();
        std::vector<uint64_t> cool_downs;  // the step of every cool-down's end
        // Connected before any zombie stands in the lane, so the end of the very first cool-down
        // is recorded as well.
        attack->bullet_attack_cd_timer().timeout.connect(
            main_game, [&] { cool_downs.push_back(tree.physics_frames()); });
        steps(2);
        // With a pace of exactly 1.0 the checks below could not tell a period that ignores the
        // pace from one scaled by it.
        EXPECT_NE(plant->speed_factor_product(), 1.0) << "the plant drew a pace of its own";
        const uint64_t engaged = tree.physics_frames();
        zombie_near(*plant, 400.0)->hp_component()->set_curr_hp(100000);  // outlives every pea
        // The first volley goes at once after a random delay of up to a third of the period, and the
        // cool-down starts with it.
        while (attack->bullet_attack_cd_timer().is_stopped() && tree.physics_frames() < engaged + 60)
            steps(1);
        const uint64_t first = tree.physics_frames();
        // A third of 1.5 s is 0.5 s, which is 30 steps at 60 steps a second; the other 3 steps are
        // slack for detection.
        EXPECT_LE(first - engaged, 30u + 3u);
        // 45 steps is half a period: time enough for all four peas of a gatling volley to leave,
        // and too early for the second volley to add to the count.
        steps(45);
        EXPECT_EQ(bullets().size(), c.shots) << "the first volley's shots";
        // By now 45 + 360 = 405 steps have passed since the first volley, so cool-downs should
        // have ended at 90, 180, 270 and 360. Three are enough for the first gap and two more
        // between neighbours.
        seconds(4 * 1.5);
        ASSERT_GE(cool_downs.size(), 3u);
        EXPECT_EQ(cool_downs.front() - first, 90u) << "the first gap is 1.5 s too";
        for (size_t i = 1; i < cool_downs.size(); ++i)
            EXPECT_EQ(cool_downs[i] - cool_downs[i - 1], 90u) << "cool-down " << i << ": every 1.5 s";
        main_game->free_now();
        main_game = nullptr;
    }
}

TEST_F(ShooterTest, ALostTargetEndsTheRhythmAndANewOneStartsWithADelay) {
    battle();
    Plant000ShooterBase* plant = shooter(1, 1, P::P001PeaShooterSingle);
    AttackComponentBulletBase* attack = plant->bullet_attack_component();
    Zombie000Base* target = zombie_near(*plant, 300.0);
    // One second covers the random delay of up to 0.5 s and ends before the 1.5 s cool-down that
    // follows can run out, so the timer must be found running.
    seconds(1.0);
    EXPECT_TRUE(attack->is_attack_res());
    EXPECT_FALSE(attack->bullet_attack_cd_timer().is_stopped());
    target->free_now();
    // The target is gone at once, but the plant notices it through detection, which needs physics
    // steps to run.
    steps(2);
    EXPECT_FALSE(attack->is_attack_res());
    EXPECT_TRUE(attack->bullet_attack_cd_timer().is_stopped());
}

TEST_F(ShooterTest, TheThreepeaterNeverSteersIntoALaneTheLawnLacks) {
    struct Case {
        const char* name;
        int lanes;
        int row;
        std::vector<int> at_once;  // lanes of the shots made at once
        int later;                 // shots into the own lane 0.3 s later
    };
    // Each case adds up to three shots: a lane the lawn lacks turns its shot into a later one in
    // the plant's own lane. The top row makes 2 + 1, the one-row lawn 1 + 2.
    const Case cases[] = {
        {"a middle row", 5, 2, {1, 2, 3}, 0},
        {"the top row", 5, 0, {0, 1}, 1},
        {"the bottom row", 5, 4, {3, 4}, 1},
        {"a one-row lawn", 1, 0, {0}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        battle();
        // A lawn of one row is a cell whose grid has no other row.
        PlantCellGrid one_row;
        // The one-row grid is declared outside the branch because the cell is given its address.
        // It must live until main_game, which owns that cell, is freed at the end of the round.
        PlantCell* at = &cell(c.row, 3);
        if (c.lanes == 1) {
            at = main_game->add_child(std::make_unique<PlantCell>());
            at->row_col = {0, 0};
            one_row = {{at}};
            at->set_plant_cell_grid(&one_row);
        }
        auto* plant = dynamic_cast<Plant000ShooterBase*>(at->create_plant(P::P019ThreePeater, false, false));
        ASSERT_NE(plant, nullptr);
        // Shooting directly skips the timer and the need for a target. The lanes are read before
        // any step runs, so the delayed shots cannot be among them yet.
        plant->bullet_attack_component()->_shoot_bullet();
        std::vector<int> lanes;
        for (Bullet000NormBase* b : bullets())
            lanes.push_back(b->lane());
        std::sort(lanes.begin(), lanes.end());
        EXPECT_EQ(lanes, c.at_once);
        const double muzzle_y = plant->bullet_attack_component()->markers_2d_bullet[0]->global_position().y;
        // The extra 0.05 s is three steps, letting the delayed shots appear and the steered ones
        // reach their lane's height.
        seconds(AttackComponentBulletThreePea::kEdgeShotDelay + 0.05);
        const std::vector<Bullet000NormBase*> flying = bullets();
        ASSERT_EQ(flying.size(), c.at_once.size() + size_t(c.later));
        for (Bullet000NormBase* b : flying) {
            EXPECT_GE(b->lane(), 0);
            EXPECT_LT(b->lane(), c.lanes);
            // Lanes lie 100 apart, so from row 2 a pea in lane 1 must fly 100 above the muzzle and
            // one in lane 3 must fly 100 below it.
            EXPECT_NEAR(b->global_position().y, muzzle_y + (b->lane() - c.row) * 100.0, 1.0)
                << "steered to its lane's height";
        }
        // One of the shots made at once always goes into the plant's own lane, so that lane holds
        // 1 in a middle row, 2 in an edge row and 3 on a one-row lawn.
        EXPECT_EQ(std::count_if(flying.begin(), flying.end(), [&](auto* b) { return b->lane() == c.row; }),
                  1 + c.later);
        main_game->free_now();
        main_game = nullptr;
    }
}

TEST_F(ShooterTest, TheSplitPeaShootsBothWaysAtEachCoolDown) {
    battle();
    Plant000ShooterBase* plant = shooter(2, 4, P::P029SplitPea);
    // The timeout handler is called by hand, so no zombie is needed on either side; the 0.3 s
    // after it gives both heads time to shoot.
    plant->bullet_attack_component()->_on_bullet_attack_cd_timer_timeout();
    seconds(0.3);
    std::vector<double> directions;
    for (Bullet000NormBase* b : bullets()) {
        directions.push_back(b->direction.x);
        EXPECT_EQ(b->lane(), 2);
    }
    std::sort(directions.begin(), directions.end());
    EXPECT_EQ(directions, (std::vector<double>{-1.0, 1.0})) << "the front head ahead, the back head behind";
}

TEST_F(ShooterTest, TheStarfruitShootsItsFiveDirections) {
    battle();
    Plant000ShooterBase* plant = shooter(2, 4, P::P030StarFruit);
    plant->bullet_attack_component()->_shoot_bullet();
    std::vector<int> angles;
    for (Bullet000NormBase* b : bullets()) {
        // atan2 gives -180 to 180 degrees, so adding 360 and taking the remainder brings it into 0
        // to 359: -30 becomes 330 and 180 stays 180. Rounding comes first, so a tiny error cannot
        // split one direction into two. As y grows downwards, 90 is straight down.
        angles.push_back(int(std::lround(std::atan2(b->direction.y, b->direction.x) * 180.0 / M_PI + 360.0)) %
                         360);
        EXPECT_FALSE(b->is_activate_lane()) << "stars strike in any lane";
    }
    std::sort(angles.begin(), angles.end());
    EXPECT_EQ(angles, (std::vector<int>{30, 90, 180, 270, 330}));
}

TEST_F(ShooterTest, TheFumeShroomsBlastSwitchesItsFumeOnAndOff) {
    battle(kNight);
    auto* fume = shooter<Plant011FumeShroom>(1, 1, P::P011FumeShroom);
    // Without this check an empty list would let both loops below pass without testing anything.
    ASSERT_FALSE(fume->bullet_fx().empty());
    fume->_start_shoot();
    for (const auto& fx : fume->bullet_fx())
        EXPECT_TRUE(fx->emitting());
    fume->_end_shoot();
    for (const auto& fx : fume->bullet_fx())
        EXPECT_FALSE(fx->emitting());
}

TEST_F(ShooterTest, TheGloomShroomStrikesEveryEnemyInReachForTwentyAndCyclesItsFume) {
    // One enemy and seven must lose the same amount each, which shows that the pulse is not shared
    // out among them.
    for (int n : {1, 7}) {
        SCOPED_TRACE(n);
        battle(kNight);
        auto* gloom = shooter<Plant043GloomShroom>(2, 2, P::P043GloomShroom);
        std::vector<Zombie000Base*> near;
        // The zombies ring the plant over rows 1 to 3: i = 0 stands at (-90, -80) in lane 1, i = 1
        // at (-60, 0) in lane 2, and i = 6 at (90, -80) in lane 1 again.
        for (int i = 0; i < n; ++i)
            near.push_back(zombie_near(*gloom, -90.0 + 30.0 * i, (i % 3 - 1) * 80.0, 1 + i % 3));
        Zombie000Base* far = zombie_near(*gloom, 300.0);
        steps(2);
        for (int pulse = 0; pulse < 4; ++pulse) {
            // The counter is read before each pulse, so it must run 0, 1, 2, 3 and be back at 0
            // after the fourth.
            EXPECT_EQ(gloom->num_attack(), pulse);
            gloom->attack_once();
        }
        EXPECT_EQ(gloom->num_attack(), 0) << "four pulses, four groups, around again";
        for (Zombie000Base* z : near)
            EXPECT_EQ(hp_of(*z), 270 - 4 * Plant043GloomShroom::kPulseValue);
        EXPECT_EQ(hp_of(*far), 270);
        main_game->free_now();
        main_game = nullptr;
    }
}

TEST_F(ShooterTest, TheLitchAndTheBonkChoySplitTheirBlowAmongTheirEnemies) {
    struct Case {
        int n;
        int litch;
        int bonk_choy;
    };
    // The rows fit whole-number division with a cap: 100 / n up to 20 for the litch, 150 / n up to
    // 15 for the punch. So 7 enemies give 14 and 15, and 11 give 9 and 13. For big crowds the
    // burst falls to 0 while the punch stays at 1.
    const Case cases[] = {{1, 20, 15},  {5, 20, 15}, {6, 16, 15}, {7, 14, 15},
                          {10, 10, 15}, {11, 9, 13}, {150, 0, 1}, {200, 0, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(PLant058Litch::burst_value(c.n), c.litch) << c.n;
        EXPECT_EQ(PLant061BonkChoy::punch_value(c.n), c.bonk_choy) << c.n;
    }
    // With six in reach each of them takes the litch's 16, past armour (mode Real).
    battle();
    auto* litch = shooter<PLant058Litch>(2, 3, P::P058Litch);
    std::vector<Zombie000Base*> near;
    for (int i = 0; i < 6; ++i)
        near.push_back(zombie_near(*litch, -60.0 + 25.0 * i, 0.0));
    steps(2);
    litch->attack_once();
    for (Zombie000Base* z : near)
        EXPECT_EQ(hp_of(*z), 270 - 16);
    // A bite bursts while it has more than 300 hit points, and not from 300 down.
    Zombie000Base* biter = near.front();
    // After the first burst this is 270 - 16 = 254. All six are still in reach, so the bite's
    // burst is again worth 16 and leaves 238; the second bite must leave that 238 unchanged.
    const int before = hp_of(*biter);
    litch->be_zombie_eat_once(biter);
    EXPECT_EQ(hp_of(*biter), before - 16);
    // Exactly 300 is the border itself, so a comparison that included 300 would burst here and
    // fail the next check.
    litch->hp_component()->set_curr_hp(300);
    litch->be_zombie_eat_once(biter);
    EXPECT_EQ(hp_of(*biter), before - 16);
}

TEST_F(ShooterTest, TheBonkChoyFacesItsEnemyAndItsPunchIsSilentWithTheSoundOff) {
    // Half volume must give exactly -5 dB, not the roughly -6 dB of 20 * log10(0.5). Zero has its
    // own constant, as a logarithm has no finite value there.
    EXPECT_EQ(PLant061BonkChoy::punch_volume_db(0.0), PLant061BonkChoy::kSilentDb);
    EXPECT_EQ(PLant061BonkChoy::punch_volume_db(1.0), 0.0);
    EXPECT_EQ(PLant061BonkChoy::punch_volume_db(0.5), -5.0);
    battle();
    auto* choy = shooter<PLant061BonkChoy>(2, 4, P::P061BonkChoy);
    // The enemy comes from the left first and then from the right, so the same plant has to turn
    // round between the two.
    for (double dx : {-60.0, 60.0}) {
        Zombie000Base* z = zombie_near(*choy, dx);
        steps(2);
        EXPECT_TRUE(choy->is_attack);
        EXPECT_EQ(choy->is_right, dx > 0.0);
        EXPECT_EQ(choy->bullet_attack_component()->attack_para,
                  dx > 0.0 ? PLant061BonkChoy::kPunchRight : PLant061BonkChoy::kPunchLeft);
        // This enemy must be gone before the next one comes, or the plant would have one on each
        // side and its facing would prove nothing.
        z->free_now();
        steps(2);
        EXPECT_FALSE(choy->is_attack);
    }
}

TEST_F(ShooterTest, TheCactusRisesForAZombieInTheSkyAndShootsOnlyAtFlyersUntilItLowers) {
    battle();
    auto* cactus = shooter<Plant027Cactus>(2, 1, P::P027Cactus);
    AttackComponentBulletCactus* attack = cactus->cactus_attack();
    EXPECT_EQ(attack->can_attack_zombie_status, 1);
    Zombie000Base* flyer = zombie_near(*cactus, 300.0, 0.0, -1, Zombie000Base::kIsSky);
    seconds(1.0);
    EXPECT_TRUE(cactus->is_rise);
    // While risen the mask is the sky bit alone; once lowered it is every bit except that one,
    // which is not the value 1 it was planted with.
    EXPECT_EQ(attack->can_attack_zombie_status, AttackComponentBulletCactus::kSky);
    // The flyer is swapped for a walking zombie, so the cactus has to lower although an enemy
    // still stands in its lane.
    flyer->free_now();
    zombie_near(*cactus, 300.0);
    seconds(1.0);
    EXPECT_FALSE(cactus->is_rise);
    EXPECT_EQ(attack->can_attack_zombie_status, ~AttackComponentBulletCactus::kSky);
}

TEST_F(ShooterTest, TheScaredyShroomHidesFromACloseZombieUntilSleepEndsTheFright) {
    battle(kNight);
    auto* scaredy = shooter<Plant014ScaredyShroom>(2, 3, P::P014ScaredyShroom);
    AttackComponentBulletBase* attack = scaredy->bullet_attack_component();
    // This zombie stays to the end as a target too far off to frighten, so the calm state is
    // tested with an enemy on the lawn.
    Zombie000Base* far = zombie_near(*scaredy, 400.0);
    steps(2);
    EXPECT_FALSE(scaredy->is_scared);
    Zombie000Base* close = zombie_near(*scaredy, 60.0);
    steps(2);
    EXPECT_TRUE(scaredy->is_scared);
    EXPECT_FALSE(attack->is_enabling()) << "it does not shoot while it hides";
    // The close zombie is still there and no step runs before the check, so the fright can have
    // ended only through the sleep.
    scaredy->sleep_component()->start_sleep();
    EXPECT_FALSE(scaredy->is_scared) << "sleep switches the fright off";
    scaredy->sleep_component()->end_sleep();
    // The close zombie is freed before the next step, so that waking up does not bring the fright
    // straight back.
    close->free_now();
    steps(2);
    EXPECT_FALSE(scaredy->is_scared);
    EXPECT_TRUE(attack->is_enabling());
    EXPECT_NE(far, nullptr);
}

TEST_F(ShooterTest, AMushroomAsleepByDayDoesNotShoot) {
    battle(kDay);
    Plant000ShooterBase* puff = shooter(2, 1, P::P009PuffShroom);
    // The sleep is confirmed first, so that the missing shots can be put down to it.
    EXPECT_TRUE(puff->is_sleeping());
    zombie_near(*puff, 150.0);
    seconds(3.0);
    EXPECT_TRUE(bullets().empty());
}

}  // namespace
}  // namespace lk::game::test
