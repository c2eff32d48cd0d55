#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character_fixture.h"
#include "game/character/components/speed_scaled_timer.h"

namespace lk::game::test {
namespace {

struct Event {
    double at;       // seconds after the start
    double product;  // the owner's new speed product
};
struct Check {
    double at;
    double time_left;
    double wait_time;  // the period of the following cycles
    int timeouts;
};
struct Case {
    std::string name;
    double product_at_start;
    std::vector<Event> events;
    std::vector<Check> checks;
};

class SpeedScaledTimers : public CharacterTest {};

// A 1.5 s repeating cool-down started at product 1 (or the product given). The work left is kept at
// product 1, so product changes never compound and an unchanged product changes nothing; at product 0
// the timer is held and nothing is divided by 0.
TEST_F(SpeedScaledTimers, WorkLeftNeverCompounds) {
    const Case cases[] = {
        {"a single slow: 1.0 s left becomes 2.0 s, cycles of 3.0 s",
         1.0,
         {{0.5, 0.5}},
         {{0.5, 2.0, 3.0, 0}, {2.5, 3.0, 3.0, 1}}},
        {"the slow ends with 1.2 s left: 0.6 s of work, cycles of 1.5 s again",
         1.0,
         {{0.5, 0.5}, {1.3, 1.0}},
         {{1.3, 0.6, 1.5, 0}, {1.9, 1.5, 1.5, 1}}},
        {"the same product twice changes nothing",
         1.0,
         {{0.5, 0.5}, {0.5, 0.5}, {1.0, 0.5}},
         {{1.0, 1.5, 3.0, 0}}},
        {"two slows in a row divide the work once", 1.0, {{0.5, 0.5}, {0.5, 0.25}}, {{0.5, 4.0, 6.0, 0}}},
        {"frozen: held, with its work kept", 1.0, {{0.5, 0.0}}, {{0.5, 1.0, 1.5, 0}, {20.0, 1.0, 1.5, 0}}},
        {"thawed after a freeze: goes on with the work it had",
         1.0,
         {{0.5, 0.0}, {5.0, 0.5}},
         {{5.0, 2.0, 3.0, 0}, {7.0, 3.0, 3.0, 1}}},
        {"started while frozen: waits, then runs once the product rises",
         0.0,
         {{3.0, 2.0}},
         {{2.9, 1.5, 1.5, 0}, {3.0, 0.75, 0.75, 0}, {3.75, 0.75, 0.75, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* timer = root()->make_child<SpeedScaledTimer>();
        timer->set_base_time(1.5);
        timer->owner_update_speed(c.product_at_start);
        int timeouts = 0;
        timer->timeout.connect([&timeouts] { ++timeouts; });
        timer->start_work();
        double now = 0.0;
        size_t next_event = 0;
        for (const Check& check : c.checks) {
            while (now < check.at - 1e-9) {
                while (next_event < c.events.size() && c.events[next_event].at <= now + 1e-9)
                    timer->owner_update_speed(c.events[next_event++].product);
                driver.step_physics();
                now += 1.0 / 60.0;
            }
            while (next_event < c.events.size() && c.events[next_event].at <= now + 1e-9)
                timer->owner_update_speed(c.events[next_event++].product);
            SCOPED_TRACE(check.at);
            EXPECT_NEAR(timer->time_left(), check.time_left, 1e-9);
            EXPECT_NEAR(timer->wait_time(), check.wait_time, 1e-9);
            EXPECT_EQ(timeouts, check.timeouts);
        }
        timer->free_now();
    }
}

}  // namespace
}  // namespace lk::game::test
