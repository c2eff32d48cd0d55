/*
 * Plays short scripts of slow, freeze, poison, thaw and wait on a fresh zombie, then compares its
 * speed product, as queried and as last emitted, with the expected factor times that zombie's
 * random start factor. A second test checks that zombie mode replaces the random start with
 * exactly 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character_fixture.h"

namespace lk::game::test {
namespace {

using Factor = Character000Base::E_Influence_Speed_Factor;

struct Op {
    enum Kind { Slow, Freeze, Poison, CancelIce, Wait } kind;
    // Seconds the status or the wait lasts; CancelIce ignores it.
    double time = 0.0;
    double slow_after = 0.0;  // a freeze's following slow
};

struct Case {
    std::string name;
    std::vector<Op> ops;
    // A slow counts 0.5, poison 0.8 and a freeze 0, so slowed and poisoned gives 0.5 * 0.8 = 0.4.
    double product;  // times the random start factor
};

class SpeedProduct : public CharacterTest {};

TEST_F(SpeedProduct, FactorsMultiplyUnderSlowFreezePoisonAndThaw) {
    // Waits run 0.05 s past the end they test: a 1 s freeze with its 2 s slow is over at 3 s and
    // read at 3.05 s.
    const Case cases[] = {
        {"no status", {}, 1.0},
        {"slowed", {{Op::Slow, 3.0}}, 0.5},
        {"poisoned", {{Op::Poison, 3.0}}, 0.8},
        {"slowed and poisoned", {{Op::Slow, 3.0}, {Op::Poison, 3.0}}, 0.4},
        {"frozen while slowed and poisoned",
         {{Op::Slow, 10.0}, {Op::Poison, 10.0}, {Op::Freeze, 3.0, 5.0}},
         0.0},
        {"thawed: the after-freeze slow stands in again",
         {{Op::Poison, 10.0}, {Op::Freeze, 3.0, 5.0}, {Op::Wait, 3.05}},
         0.4},
        {"thawed and the after-freeze slow over", {{Op::Freeze, 1.0, 2.0}, {Op::Wait, 3.05}}, 1.0},
        {"fire thaw ends the freeze and the slow together",
         {{Op::Poison, 10.0}, {Op::Freeze, 3.0, 5.0}, {Op::CancelIce}},
         0.8},
        {"fire thaw on a character neither frozen nor slowed", {{Op::Poison, 10.0}, {Op::CancelIce}}, 0.8},
        {"slow over", {{Op::Slow, 1.0}, {Op::Wait, 1.05}}, 1.0},
        {"a slow of no time slows nothing", {{Op::Slow, 0.0}, {Op::Wait, 0.05}}, 1.0},
        {"a slow of no time leaves a running slow", {{Op::Slow, 3.0}, {Op::Slow, 0.0}}, 0.5},
        {"thawed from a freeze with no slow after it", {{Op::Freeze, 1.0, 0.0}, {Op::Wait, 1.05}}, 1.0},
        {"poison over", {{Op::Slow, 5.0}, {Op::Poison, 0.5}, {Op::Wait, 0.55}}, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Poison drains hit points while it runs, so the large total keeps the zombie alive
        // through every wait.
        TestZombie* zombie = enter(make_zombie(1'000'000));
        // No product is negative, so a signal that never fires fails the last check. Connecting
        // before the first frame matters for the case without steps, where only the start factor's
        // arrival can emit.
        double emitted = -1.0;
        zombie->signal_update_speed.connect([&emitted](double p) { emitted = p; });
        EXPECT_EQ(zombie->speed_factor_product(), 1.0);
        seconds(1.0 / 60.0);  // the random start factor arrives at the end of the first frame
        // A missing factor becomes -1 and stops the test at the range check, since the later
        // expectations are scaled by it.
        const double start = zombie->influence_speed_factor(Factor::InitRandomSpeed).value_or(-1.0);
        ASSERT_GE(start, 0.9);
        ASSERT_LT(start, 1.1);
        for (const Op& op : c.ops) {
            switch (op.kind) {
                case Op::Slow:
                    zombie->be_ice_decelerate(op.time);
                    break;
                case Op::Freeze:
                    zombie->be_ice_freeze(op.time, op.slow_after);
                    break;
                case Op::Poison:
                    zombie->be_poisoned(op.time);
                    break;
                case Op::CancelIce:
                    zombie->cancel_ice();
                    break;
                case Op::Wait:
                    // Only this step advances time; statuses listed without a wait between them
                    // all apply at the same instant.
                    seconds(op.time);
                    break;
            }
        }
        EXPECT_DOUBLE_EQ(zombie->speed_factor_product(), c.product * start);
        EXPECT_DOUBLE_EQ(emitted, c.product * start);
        zombie->free_now();
    }
}

TEST_F(SpeedProduct, ZombieModeStartsEveryoneAtOne) {
    TestZombie* zombie = enter([] {
        auto z = make_zombie(270);
        z->init_zombie({{TestZombie::E_ZInitAttr::IsZombieMode, true}});
        return z;
    }());
    seconds(1.0 / 60.0);
    // An absent factor fails here too, because an empty optional never equals a number.
    EXPECT_EQ(zombie->influence_speed_factor(Factor::InitRandomSpeed), 1.0);
}

}  // namespace
}  // namespace lk::game::test
