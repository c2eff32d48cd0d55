/*
 * Runs timed sequences of freeze, slow, butter and poison on real zombies and compares the speed
 * product, the butter splat and the hit points lost with a table. Small factories turn a status
 * call into a timed Op, and the table test replays the Ops in fixed 1/60 s steps, pausing at each
 * Check. A second test covers butter at its limits: a dead zombie, one that dies buttered, and a
 * boss built by hand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/canvas_item.h"
#include "game/character/character_scene_builder.h"
#include "zombie_battle_fixture.h"

namespace lk::game::test {
namespace {

using Factor = Character000Base::E_Influence_Speed_Factor;

// The time is in seconds on the case's own clock, which starts after the zombie's first step. Ops
// must be listed in rising time, because the replay only moves forward through them.
struct Op {
    double at;
    std::function<void(Zombie000Base&)> act;
};
struct Check {
    double at;
    double product;  // of the statuses, without the random start factor
    bool buttered;   // the splat shows
};
// Checks also go in rising time; an Op due at or after the last one would not run.
struct Case {
    std::string name;
    std::vector<Op> ops;
    std::vector<Check> checks;
    int lost;  // body hit points lost by the end
};

// The lambda copies the durations, since it runs long after this call has returned.
Op freeze(double at, double time, double slow_after) {
    return {at, [=](Zombie000Base& z) { z.be_ice_freeze(time, slow_after); }};
}
Op slow(double at, double time) {
    return {at, [=](Zombie000Base& z) { z.be_ice_decelerate(time); }};
}
Op butter(double at, double time) {
    return {at, [=](Zombie000Base& z) { z.be_butter(time); }};
}
Op poison(double at, double time) {
    return {at, [=](Zombie000Base& z) { z.be_poisoned(time); }};
}

class StatusCombination : public ZombieBattleTest {};

// Every status keeps a factor of its own in the speed product, so a status never compounds with itself
// and different ones multiply; the zombie moves again only when every stop has ended. The butter's last
// hit decides its end (the ice only lengthens); poison drains once however often it is given.
TEST_F(StatusCombination, FactorsMultiplyButNeverCompound) {
    // In the second case the freeze ends at 1.0 and its slow at 2.0, while the butter holds until
    // 0.5 + 3.0 = 3.5. So 1.5 gives 0.5 x 0 = 0, and 3.6 gives 1.0. In the losses a freeze costs
    // 20 and poison 20 per second: two overlapping 2 s doses cover 3 s and cost 60, not 80.
    const Case cases[] = {
        {"slowed twice: still half speed, to the later end",
         {slow(0.0, 3.0), slow(1.0, 3.0)},
         {{2.0, 0.5, false}, {3.9, 0.5, false}, {4.1, 1.0, false}},
         0},
        {"frozen, then buttered: still until both end, then the after-freeze slow is already over",
         {freeze(0.0, 1.0, 1.0), butter(0.5, 3.0)},
         {{0.9, 0.0, true}, {1.5, 0.0, true}, {2.2, 0.0, true}, {3.6, 1.0, false}},
         20},
        {"buttered, then frozen: the freeze outlasts the butter",
         {butter(0.0, 1.0), freeze(0.5, 2.0, 1.0)},
         {{1.2, 0.0, false}, {2.6, 0.5, false}, {3.6, 1.0, false}},
         20},
        {"buttered twice, 4 s then 2 s a second later: free 2 s after the second",
         {butter(0.0, 4.0), butter(1.0, 2.0)},
         {{2.9, 0.0, true}, {3.1, 1.0, false}},
         0},
        {"poisoned while slowed: 0.8 x 0.5",
         {slow(0.0, 3.0), poison(0.0, 2.0)},
         {{1.0, 0.4, false}, {2.1, 0.5, false}, {3.1, 1.0, false}},
         40},
        {"poisoned twice a second apart: one drain to the later end, never two",
         {poison(0.0, 2.0), poison(1.0, 2.0)},
         {{2.0, 0.8, false}, {3.1, 1.0, false}},
         60},
        {"a second, shorter freeze keeps the first's end",
         {freeze(0.0, 3.0, 1.0), freeze(1.0, 1.0, 1.0)},
         {{2.5, 0.0, false}, {3.5, 0.5, false}, {4.1, 1.0, false}},
         40},
    };
    open_lawn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Zombie000Base* zombie = spawn(ZombieType::Z001Norm, 2, 700.0, {});
        seconds(1.0 / 60.0);
        // The random start factor stays in the product, so the expected values are multiplied by
        // it.
        const double start = *zombie->influence_speed_factor(Factor::InitRandomSpeed);
        const int before = hp(zombie).curr_hp();
        double now = 0.0;
        size_t next = 0;
        auto until = [&](double t) {
            // The small tolerance absorbs the rounding from adding up 1/60, so an Op at 1.0 runs
            // before the step that begins there and not one step late.
            while (now + 1e-9 < t) {
                for (; next < c.ops.size() && c.ops[next].at <= now + 1e-9; ++next)
                    c.ops[next].act(*zombie);
                seconds(1.0 / 60.0);
                now += 1.0 / 60.0;
            }
        };
        for (const Check& check : c.checks) {
            until(check.at);
            SCOPED_TRACE(check.at);
            EXPECT_NEAR(zombie->speed_factor_product(), check.product * start, 1e-9);
            // There may be no splat node yet, which counts as not buttered.
            const CanvasItem* splat = zombie->butter_splat();
            EXPECT_EQ(splat && splat->visible(), check.buttered);
            if (check.buttered) {
                EXPECT_TRUE(zombie->head_node());
            }
        }
        EXPECT_EQ(before - hp(zombie).curr_hp(), c.lost);
        // The cases share one lawn and spawn at the same spot, so this zombie leaves before the
        // next arrives.
        zombie->character_death_disappear();
        seconds(0.1);
    }
}

// Butter leaves a dead zombie and the boss as they are; a zombie that dies buttered is freed of the
// butter at once.
TEST_F(StatusCombination, ButterAndDeath) {
    open_lawn();
    Zombie000Base* dead = spawn(ZombieType::Z001Norm, 1, 700.0);
    seconds(0.1);
    dead->be_attacked_bullet(10000);
    dead->be_butter();
    EXPECT_EQ(dead->butter_splat(), nullptr);
    // This tests that no butter factor was ever stored; a stored 0.0 would count as present.
    EXPECT_FALSE(dead->influence_speed_factor(Factor::Butter));

    Zombie000Base* dying = spawn(ZombieType::Z001Norm, 2, 700.0);
    seconds(0.1);
    dying->be_butter(4.0);
    EXPECT_EQ(dying->influence_speed_factor(Factor::Butter), 0.0);
    dying->be_attacked_bullet(10000);
    // No step runs between the hit and these checks, so the release happens within the hit itself.
    // The factor goes back to 1.0 and the splat is hidden, not removed.
    EXPECT_EQ(dying->influence_speed_factor(Factor::Butter), 1.0);
    EXPECT_FALSE(dying->butter_splat()->visible());

    auto boss = std::make_unique<Zombie000Base>("Boss", ZombieType::Z026Zombieboss);
    CharacterKindEntry entry = CharacterKindData::default_zombie();
    entry.anim_adapter = CharacterKindEntry::AnimAdapter::Empty;
    CharacterSceneBuilder::build_zombie(*boss, entry);
    boss->get_node("Body/BodyCorrect")->add_child(std::make_unique<Node2D>("Boss_head"));
    // The tree takes ownership here and leaves boss empty, so the returned pointer is used from
    // now on.
    Zombie000Base* added = tree.root()->add_child(std::move(boss));
    added->be_butter();
    EXPECT_EQ(added->butter_splat(), nullptr) << "butter leaves the boss alone";
    EXPECT_FALSE(added->influence_speed_factor(Factor::Butter));
}

}  // namespace
}  // namespace lk::game::test
