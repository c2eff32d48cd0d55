// The sun producer: its intervals at full and half speed, freezing, the battle's progress, cells that
// cannot produce, the zombie-side hand-outs, the glow and the throw of each sun.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "detect_doubles.h"
#include "game/character/body_character.h"
#include "game/character/character_kind_data.h"
#include "game/character/character_scene_builder.h"
#include "game/character/components/create_sun_component.h"
#include "game/manager/main_game_manager.h"
#include "produce_fixture.h"

namespace lk::game::test {
namespace {

using Factor = ComponentNormBase::E_IsEnableFactor;
// One physics tick in seconds, the grain at which the polling helpers below can notice a change.
constexpr double kStep = 1.0 / SceneTree::kPhysicsTicksPerSecond;

// The helpers read the producer through the members at the bottom, so a test must place a plant
// before it asks for any time. For a producing plant the battle has to be opened first, because
// the producer takes it up on entering.
class SunProducerTest : public ProduceTest {
  protected:
    // A plant at `at` with a producer; entered after open_battle() it is in a battle.
    CreateSunComponent& plant_with_producer(Vector2 at = {300.0, 200.0}) {
        std::unique_ptr<PlantCharacter> made = make_plant(300, PlantType::P002SunFlower);
        return add_producer(std::move(made), at);
    }
    // The position and the component are set before the plant enters the tree, so the producer
    // starts with its owner complete. The plant owns the component; `producer` and `sun_plant`
    // only borrow and are stale once the plant is freed.
    template <class Plant>
    CreateSunComponent& add_producer(std::unique_ptr<Plant> made, Vector2 at) {
        made->set_position(at);
        sun_plant = made.get();
        producer = CharacterSceneBuilder::add_owned(*made, std::make_unique<CreateSunComponent>(), *made);
        enter(std::move(made));
        return *producer;
    }
    double time_left() const { return producer->create_sun_timer().time_left(); }
    // Seconds until the timer fires and starts again (negative when it does not within the limit).
    double until_fired(double limit = 60.0) {
        // Time left only falls while the timer runs, so a rise between two polls means it fired
        // and restarted. A speed change would raise it too, so the speed must stay put during the
        // wait.
        double previous = time_left();
        return seconds_until(
            [&] {
                const double now = time_left();
                const bool restarted = now > previous;
                previous = now;
                return restarted;
            },
            limit);
    }
    // Seconds until the next sun appears (negative when none within the limit).
    double until_next_sun(double limit = 60.0) {
        // Counted at the call, so suns already lying on the field do not end the wait.
        const int before = sun_count();
        return seconds_until([&] { return sun_count() > before; }, limit);
    }

    Character000Base* sun_plant = nullptr;
    CreateSunComponent* producer = nullptr;
};

TEST_F(SunProducerTest, IntervalsFollowTheSpeedProduct) {
    struct Case {
        double product;  // set 1 s into the first interval
        double later_min, later_max;
    };
    // Half speed doubles the later intervals: 23.5 to 25 s becomes 47 to 50 s.
    const Case cases[] = {{1.0, 23.5, 25.0}, {0.5, 47.0, 50.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("product " + std::to_string(c.product));
        open_battle();
        CreateSunComponent& p = plant_with_producer();
        // The first interval is drawn from a shorter range than the later ones, so a new plant
        // pays out early.
        const double first = time_left();
        EXPECT_GE(first, 3.0);
        EXPECT_LE(first, 12.5);
        seconds(1.0);
        const double left = time_left();
        p.owner_update_speed(c.product);
        // Only the remainder is stretched: with 8 s left, a product of 0.5 makes it 16 s.
        EXPECT_NEAR(time_left(), left / c.product, 1e-9) << "the time left changes at once";
        EXPECT_DOUBLE_EQ(p.create_speed(), c.product);
        // The first sun comes at the end of the interval, halfway through the glow.
        EXPECT_NEAR(until_next_sun(), left / c.product + CreateSunComponent::kGlowTime, 2 * kStep);
        // The sun came half a glow after the firing: the next firing ends that interval, the ones after
        // it are whole.
        ASSERT_GT(until_fired(60.0), 0.0);
        for (int i = 0; i < 3; ++i) {
            const double gap = until_fired(60.0);
            // The gap is measured by polling and may be off by a tick, while the interval the
            // producer reports must lie within the bounds exactly. Both are in real seconds, with
            // the speed already counted in.
            EXPECT_GE(gap, c.later_min - kStep) << "interval " << i;
            EXPECT_LE(gap, c.later_max + kStep) << "interval " << i;
            EXPECT_GE(p.create_interval(), c.later_min);
            EXPECT_LE(p.create_interval(), c.later_max);
        }
        // Each case needs its own battle and plant, so both go before the next round.
        sun_plant->free_now();
        battle->free_now();
    }
}

TEST_F(SunProducerTest, FreezingHoldsTheTimerAndThawingContinuesWithTheTimeLeft) {
    open_battle();
    CreateSunComponent& p = plant_with_producer();
    seconds(2.0);
    const double left = time_left();
    p.owner_update_speed(0.0);
    // A first interval is at most 12.5 s, so 60 s without a sun means the timer is held and not
    // merely slow.
    EXPECT_LT(until_next_sun(60.0), 0.0) << "no sun while frozen";
    EXPECT_NEAR(time_left(), left, 1e-9);
    p.owner_update_speed(1.0);
    EXPECT_NEAR(until_next_sun(), left + CreateSunComponent::kGlowTime, 2 * kStep);
}

// A product of 0 must never be divided by: intervals drawn or restarted while frozen stay finite, are
// reported at the last pace the plant had, and are held until it thaws.
TEST_F(SunProducerTest, IntervalsStartedWhileFrozenAreHeldAndFinite) {
    struct Case {
        const char* what;
        void (*start)(CreateSunComponent&);
    };
    const Case cases[] = {
        {"a later interval drawn", [](CreateSunComponent& p) { p.change_production_interval(); }},
        {"a restart on enabling",
         [](CreateSunComponent& p) {
             p.disable_component(Factor::Character);
             p.enable_component(Factor::Character);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open_battle();
        CreateSunComponent& p = plant_with_producer();
        // Half speed comes first so that the last pace before the freeze differs from the default
        // of 1.
        p.owner_update_speed(0.5);
        p.owner_update_speed(0.0);
        c.start(p);
        EXPECT_TRUE(std::isfinite(p.create_interval()));
        EXPECT_TRUE(std::isfinite(time_left()));
        // Frozen is not stopped: the timer still counts as started and keeps its time for the
        // thaw.
        EXPECT_FALSE(p.create_sun_timer().is_stopped());
        // Even at half speed an interval lasts at most 50 s, so 100 s is enough to show that it is
        // held.
        EXPECT_LT(until_next_sun(100.0), 0.0) << "held while frozen";
        p.owner_update_speed(0.5);
        const double gap = until_next_sun(100.0);
        EXPECT_GT(gap, 0.0) << "goes on once thawed";
        sun_plant->free_now();
        battle->free_now();
    }
}

TEST_F(SunProducerTest, NothingHappensOutsideABattle) {
    CreateSunComponent& p = plant_with_producer();
    EXPECT_TRUE(p.create_sun_timer().is_stopped());
    // Without a battle the producer does not listen for progress either, so no later event could
    // start it.
    EXPECT_EQ(EventBus::singleton()->get_subscriber_count(events::kMainGameProgressUpdate), 0);
    // Enabling again and changing the speed both act on the timer in a battle; here neither may
    // start it.
    p.disable_component(Factor::Character);
    p.enable_component(Factor::Character);
    p.owner_update_speed(1.0);
    seconds(60.0);
    EXPECT_TRUE(p.create_sun_timer().is_stopped());
    EXPECT_EQ(starts_of("throw"), 0);
}

TEST_F(SunProducerTest, ACellThatCannotProduceKeepsTheIntervalAndMakesNoSun) {
    open_battle();
    PlantCell cell;
    cell.can_produce_sun = false;
    std::unique_ptr<PlantCharacter> made = PlantCharacter::make(300, 0, PlantType::P002SunFlower);
    made->cell = &cell;
    CreateSunComponent& p = add_producer(std::move(made), {300.0, 200.0});
    const double first = time_left();
    for (int i = 0; i < 3; ++i) {
        ASSERT_GT(until_fired(), 0.0);
        // The time left is read just after the restart, hence the tick of slack. A newly drawn
        // later interval would be at least 23.5 s, well above the 12.5 s a first one can reach.
        EXPECT_NEAR(time_left(), first, kStep) << "restarted with the same interval";
        EXPECT_FALSE(p.can_produce_suns);
    }
    // Long enough for further firings and their glows to run out, so a sun that was merely late
    // would be seen.
    seconds(30.0);
    EXPECT_EQ(sun_count(), 0);
    EXPECT_EQ(starts_of("throw"), 0);
    // The cell is asked again as production goes on, so a plant already standing starts to produce
    // without being placed anew.
    cell.can_produce_sun = true;
    EXPECT_GT(until_next_sun(), 0.0);
    EXPECT_TRUE(p.can_produce_suns);
}

TEST_F(SunProducerTest, FollowsTheBattlesProgress) {
    // The component keeps the progress value as a plain number of its own; this ties it to the
    // manager's enum, so renumbering the enum fails here.
    EXPECT_EQ(CreateSunComponent::kMainGameProgress, int(MainGameManager::E_MainGameProgress::MAIN_GAME));
    open_battle();
    CreateSunComponent& p = plant_with_producer();
    seconds(1.0);
    // One second has already run, so adding it back gives the full time the timer was started
    // with.
    const double started_with = time_left() + 1.0;
    auto progress = [](MainGameManager::E_MainGameProgress value) {
        EventBus::singleton()->push_event(events::kMainGameProgressUpdate, VariantList{int(value)});
    };
    progress(MainGameManager::E_MainGameProgress::CHOOSE_CARD);
    EXPECT_FALSE(p.is_enabling());
    EXPECT_TRUE(p.create_sun_timer().is_stopped());
    seconds(30.0);
    EXPECT_EQ(sun_count(), 0);
    // Unlike a thaw, which goes on with the remainder, this starts the whole time again: an 8 s
    // start interrupted with 7 s left runs 8 s once more.
    progress(MainGameManager::E_MainGameProgress::MAIN_GAME);
    EXPECT_TRUE(p.is_enabling());
    EXPECT_NEAR(time_left(), started_with, 1e-6) << "restarted with the time it was last started with";
    EXPECT_NEAR(until_next_sun(), started_with + CreateSunComponent::kGlowTime, 2 * kStep);
}

TEST_F(SunProducerTest, ZombieSideModeHandsOutItsStore) {
    struct Case {
        int bites;
        bool dies;
        int num_create_sun;
        int suns;
    };
    // The store holds 8 hand-outs. Each bite spends one and death spends the rest at once, each
    // worth `num_create_sun` suns: 3 bites then death at 2 per hand-out make 3 * 2 + 5 * 2 = 16.
    // Bites beyond the eighth, or a death after them, add nothing.
    const Case cases[] = {
        {8, false, 1, 8},  {3, true, 1, 8}, {3, true, 2, 16},
        {10, false, 1, 8}, {0, true, 1, 8}, {10, true, 2, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bites) + " bites" + (c.dies ? " then death" : "") + ", " +
                     std::to_string(c.num_create_sun) + " per hand-out");
        open_battle();
        CreateSunComponent& p = plant_with_producer();
        // Disabling by the game mode factor is what puts the producer into this mode, where bites
        // and death pay out instead of the timer.
        p.disable_component(Factor::GameMode);
        p.num_create_sun = c.num_create_sun;
        const int throws_before = starts_of("throw");
        int hand_outs = 0;
        for (int i = 0; i < c.bites; ++i) {
            const int before = sun_count();
            p._on_be_eat_once();
            // Adds one only when the call made suns, so a bite on an empty store is expected to be
            // silent as well.
            hand_outs += sun_count() > before;
            seconds(1.0);  // past the sound's repeat window
        }
        if (c.dies) {
            const int before = sun_count();
            p._on_character_death();
            hand_outs += sun_count() > before;
            // A second death report must find the store empty. It is left out of the hand-out
            // count, so extra suns or an extra sound would fail the checks below.
            p._on_character_death();
        }
        EXPECT_EQ(sun_count(), c.suns) << "made at once, without a glow";
        EXPECT_EQ(p.remaining_sun_on_zombie_mode, c.dies ? 0 : std::max(0, 8 - c.bites));
        EXPECT_EQ(starts_of("throw") - throws_before, hand_outs) << "one throw sound per hand-out";
        seconds(60.0);
        // An upper bound is enough, since only new suns would be wrong; 60 s is more than two of
        // the longest full-speed intervals.
        EXPECT_LE(sun_count(), c.suns) << "the timer makes none in this mode";
        sun_plant->free_now();
        battle->free_now();
    }
}

TEST_F(SunProducerTest, AProductionGlowsThenThrowsSunsThatLand30PixelsLower) {
    open_battle({100.0, 50.0});
    CreateSunComponent& p = plant_with_producer({300.0, 200.0});
    auto* marker = sun_plant->make_child<Node2D>("SunMarker");
    marker->set_position({0.0, -40.0});
    p.marker_2d_create_sun = marker;
    p.change_sun_value(15);
    p.num_create_sun = 2;
    BodyCharacter* body = sun_plant->body();
    ASSERT_NE(body, nullptr);
    ASSERT_GT(until_fired(), 0.0);
    // Half of the 0.5 s between the firing and the throw.
    seconds(0.25);
    // Called with the key alone, this reads the colour and is empty when none is set, so it is
    // checked before the next line dereferences it.
    ASSERT_TRUE(body->change_color(BodyCharacter::E_ChangeColors::CreateSunColor));
    EXPECT_NEAR(body->change_color(BodyCharacter::E_ChangeColors::CreateSunColor)->r, 1.5f, 0.1f)
        << "brightening halfway";
    EXPECT_EQ(sun_count(), 0);
    const double thrown = seconds_until([&] { return sun_count() > 0; }, 1.0);
    EXPECT_NEAR(thrown, 0.25, 2 * kStep) << "thrown at the brightest";
    ASSERT_EQ(sun_count(), 2);
    EXPECT_EQ(starts_of("throw"), 1) << "one sound for the hand-out";
    // Plant (300, 200) plus marker (0, -40) is (300, 160); less the container's (100, 50) that
    // leaves (200, 110).
    const Vector2 start{200.0, 110.0};  // the marker in the container's coordinates
    for (Sun* sun : suns_made()) {
        ASSERT_NE(sun, nullptr);
        EXPECT_EQ(sun->sun_value, 15);
        EXPECT_NEAR(sun->scale().x, 0.6, 1e-9);
        EXPECT_TRUE(sun->spawn_sun_tween);
    }
    // The hop rises 15 px in 0.3 s, to y = 95, as y grows downwards.
    seconds(0.3);
    for (Sun* sun : suns_made())
        EXPECT_NEAR(sun->position().y, start.y - 15.0, 0.5) << "at the top of its hop";
    // The fall takes 0.6 s more and ends at y = 140; the extra tick lets the tween finish and be
    // let go.
    seconds(0.6 + kStep);
    for (Sun* sun : suns_made()) {
        EXPECT_NEAR(sun->position().y, start.y + 30.0, 1e-6);
        EXPECT_LE(std::abs(sun->position().x - start.x), 30.0);
        EXPECT_FALSE(sun->spawn_sun_tween) << "the drop is over";
    }
    EXPECT_NE(suns_made()[0]->position().x, suns_made()[1]->position().x) << "each drifts its own way";
    seconds(kStep);
    // The glow must end on exactly white, not merely near it, or a tint would stay on the plant
    // between productions.
    EXPECT_EQ(*body->change_color(BodyCharacter::E_ChangeColors::CreateSunColor), BodyCharacter::kWhite)
        << "dimmed again";
}

}  // namespace
}  // namespace lk::game::test
