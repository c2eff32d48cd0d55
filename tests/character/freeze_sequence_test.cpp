/*
 * Freezes zombies at set times and reads their speed, tint and ice blocks around each expected
 * change. The table test runs one clock per case, first through the freezes and then through the
 * checks, so the times in a case have to ascend. The second test thaws a zombie in the middle of a
 * freeze and expects the timers, the tint and the block to be cleared together.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character_fixture.h"
#include "game/character/components/hp_component.h"

namespace lk::game::test {
namespace {

using Layer = BodyCharacter::E_ChangeColors;
using Timer_ = Character000Base::E_TimerType;

constexpr Color kWhite = BodyCharacter::kWhite;
constexpr Color kFrozen = Character000Base::kIceFreezeColor;
constexpr Color kSlowed = Character000Base::kIceDecelerateColor;

// The start, counted in seconds from the beginning of the case, then the freeze time and the slow
// time that follows it.
struct Freeze {
    double at;
    double time;
    double slow_after;
};
struct Check {
    double at;
    double product;  // times the random start factor
    Color ice;
};
struct Case {
    std::string name;
    ZombieType kind;
    std::vector<Freeze> freezes;
    int hp_after_freezes;
    std::vector<double> overlays;  // the times the ice blocks were started with
    std::vector<Check> checks;
};

class FreezeSequence : public CharacterTest {};

// Freezing costs 20 hit points (not the ice machine), stops the character, tints it, starts an ice
// block for the freeze time and, when the freeze ends, slows it for the following time.
TEST_F(FreezeSequence, FreezeThenSlowThenFree) {
    // Checks sit 0.05 s either side of a change. In the second case the freeze at 1.0 would end at
    // 2.0, before the first one's end at 3.0, so its block gets the remaining 2.0 s and the new
    // slow time of 10 s runs from 3.0 to 13.0.
    const Case cases[] = {
        {"one freeze",
         ZombieType::Z001Norm,
         {{0.0, 3.0, 5.0}},
         980,
         {3.0},
         {{2.95, 0.0, kFrozen}, {3.05, 0.5, kSlowed}, {7.95, 0.5, kSlowed}, {8.05, 1.0, kWhite}}},
        {"a shorter second freeze keeps the first's end, a new block for the rest of it and a new slow "
         "length",
         ZombieType::Z001Norm,
         {{0.0, 3.0, 5.0}, {1.0, 1.0, 10.0}},
         960,
         {3.0, 2.0},
         {{2.05, 0.0, kFrozen},
          {2.95, 0.0, kFrozen},
          {3.05, 0.5, kSlowed},
          {12.95, 0.5, kSlowed},
          {13.05, 1.0, kWhite}}},
        {"a longer second freeze lasts its full time",
         ZombieType::Z001Norm,
         {{0.0, 1.0, 5.0}, {0.5, 2.0, 1.0}},
         960,
         {1.0, 2.0},
         {{2.45, 0.0, kFrozen}, {2.55, 0.5, kSlowed}, {3.55, 1.0, kWhite}}},
        {"the ice machine loses nothing",
         ZombieType::Z013Glissor,
         {{0.0, 1.0, 1.0}},
         1000,
         {1.0},
         {{0.95, 0.0, kFrozen}, {1.05, 0.5, kSlowed}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list of started blocks is shared by all zombies, so entries of the previous case
        // would otherwise be compared too.
        IceEffectDouble::started().clear();
        TestZombie* zombie = enter(make_zombie(1000, 0, 0, ZombieFamily::HpClass::Zombie, c.kind));
        seconds(1.0 / 60.0);
        // This random factor stays part of the product, so the expected 0, 0.5 and 1 are
        // multiplied by it.
        const double start =
            *zombie->influence_speed_factor(Character000Base::E_Influence_Speed_Factor::InitRandomSpeed);
        double now = 0.0;
        auto until = [&](double t) {
            // Advances only by the difference, so t must not lie before now.
            seconds(t - now);
            now = t;
        };
        for (const Freeze& f : c.freezes) {
            until(f.at);
            zombie->be_ice_freeze(f.time, f.slow_after);
            EXPECT_TRUE(zombie->ice_effect());
        }
        EXPECT_EQ(zombie->hp_component()->curr_hp(), c.hp_after_freezes);
        EXPECT_THAT(IceEffectDouble::started(), testing::Pointwise(testing::DoubleNear(1e-9), c.overlays));
        // The latest freeze sets the slow time, even when it is shorter than the one before.
        EXPECT_EQ(zombie->time_ice_end_decelerate, c.freezes.back().slow_after);
        for (const Check& check : c.checks) {
            until(check.at);
            SCOPED_TRACE(check.at);
            EXPECT_DOUBLE_EQ(zombie->speed_factor_product(), check.product * start);
            EXPECT_EQ(zombie->body()->change_color(Layer::IceColor), check.ice);
        }
        zombie->free_now();
    }
}

TEST_F(FreezeSequence, FireThawEndsFreezeSlowAndBlockAtOnce) {
    TestZombie* zombie = enter(make_zombie(1000));
    zombie->be_ice_freeze(3.0, 5.0);
    seconds(1.0);
    zombie->cancel_ice();
    EXPECT_TRUE(zombie->all_timer(Timer_::IceFreeze)->is_stopped());
    EXPECT_TRUE(zombie->all_timer(Timer_::IceDecelerate)->is_stopped());
    EXPECT_EQ(zombie->ice_effect(), nullptr);
    EXPECT_EQ(zombie->body()->change_color(Layer::IceColor), kWhite);
    // The zombie drops its pointer to the block at once, but the node is looked for only after a
    // frame.
    seconds(1.0 / 60.0);
    EXPECT_EQ(zombie->find_child("IceEffect", false), nullptr);  // the block is gone too
}

}  // namespace
}  // namespace lk::game::test
