#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character_fixture.h"
#include "game/character/components/hp_component.h"

namespace lk::game::test {
namespace {

struct Case {
    std::string name;
    std::vector<double> poison_at;  // each a poisoning of 2.5 s
    double pause_from = -1.0;       // the tree is paused for 1 s from here
    int lost;                       // hit points lost in 6 s
};

class Poison : public CharacterTest {};

// 1 hit point every 0.05 s while the poison timer runs; a second poisoning only lengthens the timer, so
// drains never stack; a paused game costs nothing and holds the timer.
TEST_F(Poison, OneDrainThatStopsWithThePause) {
    const Case cases[] = {
        {"one poisoning", {0.0}, -1.0, 50},
        {"two poisonings 1 s apart: one drain runs to the restarted end", {0.0, 1.0}, -1.0, 70},
        {"a pause in the middle", {0.0}, 1.0, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestZombie* zombie = enter(make_zombie(1000));
        for (int step = 0; step < 6 * 60; ++step) {
            const double now = step / 60.0;
            for (double at : c.poison_at) {
                if (step == int(at * 60))
                    zombie->be_poisoned(2.5);
            }
            if (c.pause_from >= 0.0)
                tree.set_paused(now >= c.pause_from && now < c.pause_from + 1.0);
            driver.step_physics();
        }
        EXPECT_EQ(1000 - zombie->hp_component()->curr_hp(), c.lost);
        EXPECT_TRUE(zombie->all_timer(Character000Base::E_TimerType::Poisoned)->is_stopped());
        zombie->free_now();
    }
}

}  // namespace
}  // namespace lk::game::test
