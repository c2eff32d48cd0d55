// A sun on the field: its value and size, its lifetime and fade, held by pauses, and its scene.
#include <gtest/gtest.h>

#include <memory>

#include "game/core/scene_registry.h"
#include "game/main_game_item/sun.h"
#include "produce_fixture.h"

namespace lk::game::test {
namespace {

// One physics tick in seconds. Timed checks allow a couple of these, since events can only land on
// a tick.
constexpr double kStep = 1.0 / SceneTree::kPhysicsTicksPerSecond;

class SunPickupTest : public ProduceTest {
  protected:
    // Value and position are set before the sun joins the tree. The root then owns it, so the
    // returned pointer is only borrowed; a scene of another type gives a recorded failure and
    // null.
    Sun* lay(int value, Vector2 at = {100.0, 200.0}) {
        std::unique_ptr<Node> made = SceneRegistry::SUN.instantiate();
        auto* sun = dynamic_cast<Sun*>(made.get());
        EXPECT_NE(sun, nullptr) << "the scene builds a Sun";
        if (!sun)
            return nullptr;
        sun->init_sun(value, at);
        return static_cast<Sun*>(root()->add_child(std::move(made)));
    }
};

TEST_F(SunPickupTest, ItsSizeFollowsItsValue) {
    struct Case {
        int value;
        int kept;
        double scale;
        bool reported;
    };
    // The scale is the value over 25: 15 / 25 = 0.6 and 50 / 25 = 2.0. Zero and negative values
    // are reported once and leave a sun of 25 at scale 1.
    const Case cases[] = {{25, 25, 1.0, false},
                          {15, 15, 0.6, false},
                          {50, 50, 2.0, false},
                          {0, 25, 1.0, true},
                          {-5, 25, 1.0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("value " + std::to_string(c.value));
        lk::test::LogCapture log;
        Sun* sun = lay(c.value);
        ASSERT_NE(sun, nullptr);
        EXPECT_EQ(sun->sun_value, c.kept);
        EXPECT_EQ(sun->position(), (Vector2{100.0, 200.0}));
        EXPECT_DOUBLE_EQ(sun->scale().x, c.scale);
        EXPECT_DOUBLE_EQ(sun->scale().y, c.scale);
        EXPECT_EQ(log.error_count(), c.reported ? 1 : 0);
        EXPECT_NE(sun->find_child("Sprite", false), nullptr) << "it has its picture";
        sun->free_now();
    }
}

TEST_F(SunPickupTest, AnUncollectedSunLies10SecondsThenFadesOverOneAndIsGone) {
    // The sun frees itself at the end, so a weak reference is needed to ask whether it is still
    // there.
    WeakRef<Sun> sun(lay(25));
    driver.advance(5.0);
    tree.set_paused(true);
    // Longer than the whole life of 11 s, so a lifetime that ran on through the pause would show
    // here.
    driver.advance(30.0);
    tree.set_paused(false);
    ASSERT_TRUE(sun) << "held while paused";
    EXPECT_FLOAT_EQ(sun->modulate().a, 1.0f);
    // Unpaused time is now 5 + 5.5 = 10.5 s, half a second into the fade.
    driver.advance(5.0 + 0.5);
    ASSERT_TRUE(sun);
    EXPECT_NEAR(sun->modulate().a, 0.5, 0.05) << "halfway through the fade";
    driver.advance(0.5 + 2 * kStep);
    EXPECT_FALSE(sun);
}

}  // namespace
}  // namespace lk::game::test
