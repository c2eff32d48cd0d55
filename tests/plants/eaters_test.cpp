// The plants that eat and grab, met by real zombies walking into them: the chompers, the squash and
// the hypno-shroom.
#include <gtest/gtest.h>

#include <cmath>

#include "eater_fixture.h"
#include "game/character/components/hurt_box_component.h"
#include "game/character/plant/plant_007_chomper.h"
#include "game/character/plant/plant_018_squash.h"

namespace lk::game::test {
namespace {

class EatersTest : public EaterTest {};

// A chomper swallows the zombie walking into it and chews for eat_CD at its own pace; a zombie that
// walks up while it chews bites it.
TEST_F(EatersTest, AChomperEatsOneZombieChewsForItsTimeAndIsBittenWhileItChews) {
    battle(kNight);
    PlantCell& at = cell(2, 3);
    WeakRef<Plant007Chomper> chomper(planted<Plant007Chomper>(at, PlantType::P007Chomper));
    ASSERT_TRUE(chomper);
    WeakRef<Zombie000Base> first(walker(2, middle_x(at) + 90.0));
    ASSERT_TRUE(steps_until(900, [&] { return !first; })) << "the first zombie is swallowed";
    EXPECT_TRUE(chomper->is_chewing);
    const double chew = chomper->eat_CD / chomper->speed_factor_product();
    int chewed_steps = 0;
    while (chomper->is_chewing && chewed_steps < 1200) {
        steps(1);
        ++chewed_steps;
    }
    EXPECT_NEAR(chewed_steps / 60.0, chew, 2.0 / 60.0) << "eat_CD divided by the chomper's speed product";

    WeakRef<Zombie000Base> second(walker(2, middle_x(at) + 90.0));
    ASSERT_TRUE(steps_until(900, [&] { return !second; }));
    ASSERT_TRUE(chomper && chomper->is_chewing);
    walker(2, middle_x(at) + 60.0);
    EXPECT_TRUE(
        steps_until(600, [&] { return !chomper || !chomper->is_chewing || hp(*chomper.get()) < 300; }));
    ASSERT_TRUE(chomper);
    EXPECT_TRUE(chomper->is_chewing);
    EXPECT_LT(hp(*chomper.get()), 300) << "bitten while it chews";
}

// A chomper whose target dies before its jaws close deals nothing and does not chew.
TEST_F(EatersTest, AChomperWhoseTargetIsGoneBeforeTheJawsCloseDoesNotChew) {
    battle(kNight);
    PlantCell& at = cell(1, 3);
    auto* chomper = planted<Plant007Chomper>(at, PlantType::P007Chomper);
    Zombie000Base* zombie = walker(1, middle_x(at) + 90.0);
    ASSERT_TRUE(steps_until(900, [&] { return chomper->is_bite; }));
    zombie->hp_component()->Hp_loss(10000);
    steps(60);
    EXPECT_FALSE(chomper->is_chewing);
    EXPECT_TRUE(chomper->chew_timer().is_stopped());
}

TEST_F(EatersTest, ASuperChomperEatsEveryZombieInRangeInOneBite) {
    battle(kNight);
    PlantCell& at = cell(3, 2);
    auto* chomper = planted<Plant007Chomper>(at, PlantType::P065SuperChomper);
    ASSERT_NE(chomper, nullptr);
    std::vector<WeakRef<Zombie000Base>> three;
    for (double dx : {60.0, 70.0, 80.0})
        three.emplace_back(walker(3, middle_x(at) + dx));
    ASSERT_TRUE(steps_until(600, [&] { return chomper->is_chewing; }));
    steps(1);
    for (const auto& zombie : three)
        EXPECT_FALSE(zombie) << "all three in the one bite";
}

// The squash leaps onto the zombie of its row nearest to it in reach and crushes what lies under its
// landing in its own row; a zombie past its reach and one in the next row under the landing are spared.
TEST_F(EatersTest, ASquashLandsOnTheNearestZombieInReachOfItsRowOnly) {
    battle(kNight);
    PlantCell& at = cell(2, 3);
    auto* squash = planted<Plant018Squash>(at, PlantType::P018Squash);
    ASSERT_NE(squash, nullptr);
    const double squash_x = squash->global_position().x;
    WeakRef<Zombie000Base> nearest(walker(2, squash_x + 70.0));
    WeakRef<Zombie000Base> past_reach(walker(2, squash_x + 260.0));
    steps(1);
    WeakRef<Zombie000Base> next_row(walker(1, squash_x + 70.0));
    ASSERT_TRUE(steps_until(120, [&] { return squash->is_attack; }));
    EXPECT_FALSE(squash->hurt_box_component()->is_enabling()) << "nothing bites or hits it once it leaps";
    EXPECT_TRUE(squash->is_right);
    const double landing = squash->target_x;
    ASSERT_TRUE(steps_until(180, [&] { return !nearest; })) << "crushed";
    // The zombie walks on for the moment of the leap.
    EXPECT_NEAR(squash->global_position().x, landing, 8.0) << "it landed on the zombie's shadow";
    EXPECT_TRUE(past_reach);
    EXPECT_TRUE(next_row) << "only its own row";
    WeakRef<Plant018Squash> gone(squash);
    EXPECT_TRUE(steps_until(120, [&] { return !gone; })) << "the squash is used up";
}

// Awake, the hypno-shroom turns its biter: the biter walks right, bites the zombies it meets and is
// bitten by them. Asleep by day it is simply eaten.
TEST_F(EatersTest, AHypnotisedZombieBitesZombiesAndIsBittenByThem) {
    battle(kNight);
    PlantCell& at = cell(2, 4);
    Plant000Base* hypno = planted(at, PlantType::P013HypnoShroom);
    ASSERT_NE(hypno, nullptr);
    WeakRef<Plant000Base> shroom(hypno);
    WeakRef<Zombie000Base> turned(walker(2, middle_x(at) + 30.0));
    ASSERT_TRUE(steps_until(600, [&] { return turned && turned->is_hypno; }));
    EXPECT_TRUE(steps_until(2, [&] { return !shroom; })) << "the hypno-shroom is spent";
    const double x_turned = turned->global_position().x;
    steps(60);
    EXPECT_GT(turned->global_position().x, x_turned) << "it walks right now";
    WeakRef<Zombie000Base> foe(walker(2, turned->global_position().x + 200.0));
    const int turned_hp = zombie_hp(*turned.get()).get_all_hp();
    const int foe_hp = zombie_hp(*foe.get()).get_all_hp();
    ASSERT_TRUE(steps_until(900, [&] {
        return !turned || !foe ||
               (zombie_hp(*turned.get()).get_all_hp() < turned_hp &&
                zombie_hp(*foe.get()).get_all_hp() < foe_hp);
    }));
    ASSERT_TRUE(turned && foe);
    EXPECT_LT(zombie_hp(*turned.get()).get_all_hp(), turned_hp);
    EXPECT_LT(zombie_hp(*foe.get()).get_all_hp(), foe_hp);
}

TEST_F(EatersTest, ASleepingHypnoShroomIsSimplyEaten) {
    battle(kDay);
    PlantCell& at = cell(1, 4);
    Plant000Base* hypno = planted(at, PlantType::P013HypnoShroom);
    ASSERT_TRUE(hypno->is_sleeping());
    Zombie000Base* biter = walker(1, middle_x(at) + 30.0);
    ASSERT_TRUE(steps_until(900, [&] { return hp(*hypno) < 300; }));
    EXPECT_FALSE(biter->is_hypno);
}

}  // namespace
}  // namespace lk::game::test
