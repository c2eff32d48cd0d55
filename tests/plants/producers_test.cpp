/*
 * Checks when plants make suns or coins, how many and of what value. The plants come from their
 * registered scenes, and their random speed is fixed at 1 so that times can be stated in seconds.
 * Suns are gathered by steps_until_suns, which runs the battle step by step and notes each new
 * one, because a sun may fade before the end of a long run. Coins and the gold magnet's calls are
 * counted through the event bus instead. Tests that open several battles free each one before the
 * next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/character/components/create_sun_component.h"
#include "game/character/components/sleep_component.h"
#include "game/character/plant/plant_002_sun_flower.h"
#include "game/character/plant/plant_010_sun_shroom.h"
#include "game/character/plant/plant_046_gold_magnet.h"
#include "game/character/plant/plant_sun_producer_base.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/main_game_item/sun.h"
#include "plant_fixture.h"

namespace lk::game::test {
namespace {

// Producers planted through their registered scenes on a real lawn; the suns they throw are counted in
// the battle's "Suns" container.
class ProducerTest : public PlantTest {
  protected:
    // A plant of the kind created by the cell from its registered scene, its random speed settled at 1
    // (the draw happens at the end of the frame it entered in).
    template <class T = Plant000Base>
    T* planted(PlantCell& at, PlantType kind, bool zombie_mode = false) {
        auto* plant =
            dynamic_cast<T*>(&at.create_plant(kind, false, false, false, zombie_mode)->plant_node());
        // The step has to come before the factor is set; otherwise the draw at the end of the
        // frame would overwrite the 1.
        steps(1);
        plant->update_speed_factor(1.0, Character000Base::E_Influence_Speed_Factor::InitRandomSpeed);
        return plant;
    }
    // The suns lying in the battle's container now.
    int suns() const { return main_game->suns()->child_count(); }
    // Runs frames until n suns have been thrown in all (suns fade, so each new one is counted as it
    // appears); the game's physics step at which the n-th came, or -1 when not within `limit` seconds.
    int64_t steps_until_suns(int n, double limit) {
        // The suns are looked at before each step and once more after the last: a limit of 13 s
        // gives 780 steps and 781 looks. Suns already lying there count without any time passing.
        for (int i = 0; i <= int(limit * SceneTree::kPhysicsTicksPerSecond); ++i) {
            for (Node* child : main_game->suns()->children()) {
                auto* sun = dynamic_cast<Sun*>(child);
                // Weak references turn null when a sun is freed, so a new sun that happens to get
                // an old one's address still counts as new.
                if (sun && std::ranges::none_of(seen, [sun](const auto& s) { return s.get() == sun; })) {
                    seen.emplace_back(sun);
                    values.push_back(sun->sun_value);
                }
            }
            if (int(values.size()) >= n)
                return int64_t(tree.game_physics_frames());
            steps(1);
        }
        return -1;
    }
    // Both lists last for the whole test, so n in steps_until_suns is a running total over its
    // calls. They must be cleared together when counting starts afresh.
    std::vector<WeakRef<Sun>> seen;
    std::vector<int> values;
};

TEST_F(ProducerTest, EachProducerThrowsItsSunsAtItsIntervalsOnTheGameClockAtAnySpeed) {
    struct Case {
        PlantType kind;
        int value;
        int per_production;
        // Bounds in seconds for the gap between the first and the second production; the first one
        // comes sooner and is checked apart.
        double later_min;
        double later_max;
    };
    const Case cases[] = {
        {PlantType::P002SunFlower, 25, 1, 23.5, 25.0},
        {PlantType::P042TwinSunFlower, 25, 2, 23.5, 25.0},
        {PlantType::P060GoldGloom, 50, 1, 40.0, 45.0},
        {PlantType::P010SunShroom, 15, 1, 23.5, 25.0},
    };
    for (const Case& c : cases) {
        std::vector<int64_t> counts[2];
        for (int speed : {1, 2}) {
            SCOPED_TRACE(testing::Message() << int(c.kind) << " at time scale " << speed);
            // The same seed for both speeds gives the same random intervals, without which the
            // step counts could not be compared at the end.
            RandomSource::global().set_seed(7);
            battle(kNight);
            tree.set_time_scale(speed);
            seen.clear();
            values.clear();
            const int64_t start = int64_t(tree.game_physics_frames());
            auto* plant = planted<PlantSunProducerBase>(cell(2, 2), c.kind);
            // The game step each production fell in, as the timer fires inside it.
            std::vector<int64_t>& at = counts[speed - 1];
            plant->create_sun_component()->create_sun_timer().timeout.connect(
                tree.root(), [&] { at.push_back(int64_t(tree.game_physics_frames()) - start); });
            // The first production takes up to 12.5 s and the longest gap is 45 s, 57.5 s
            // together, so 63 s leaves some room. A twin sunflower needs four suns for its two
            // productions.
            ASSERT_GE(steps_until_suns(2 * c.per_production, 63.0), 0);
            ASSERT_EQ(at.size(), 2u);
            EXPECT_LE(at[0], 12.5 * SceneTree::kPhysicsTicksPerSecond + 1);
            // Steps are turned back into seconds: 1440 steps between two productions are 24.0 s.
            // The 0.02 s allowed below is a little more than one step.
            const double gap = double(at[1] - at[0]) / SceneTree::kPhysicsTicksPerSecond;
            EXPECT_GE(gap, c.later_min - 0.02);
            EXPECT_LE(gap, c.later_max + 0.02);
            EXPECT_EQ(values, std::vector<int>(size_t(2 * c.per_production), c.value));
            main_game->free_now();
        }
        EXPECT_EQ(counts[0], counts[1]) << "the same steps at time scale 2";
    }
}

TEST_F(ProducerTest, TheSunShroomGrowsFromSmallSunsToFullOnesEvenAsleep) {
    battle(kDay);
    auto* shroom = planted<Plant010SunShroom>(cell(1, 1), PlantType::P010SunShroom);
    ASSERT_TRUE(shroom->is_sleeping()) << "a mushroom sleeps by day";
    CreateSunComponent* sun = shroom->create_sun_component();
    EXPECT_FALSE(sun->is_enabling()) << "asleep it makes nothing";
    EXPECT_EQ(sun->sun_value, 15);
    // Stops a second short of growing; the 1.1 s that follow carry the plant just past it.
    seconds(shroom->time_grow - 1.0);
    EXPECT_FALSE(shroom->is_grow);
    seconds(1.1);
    EXPECT_TRUE(shroom->is_grow) << "it grew while it slept";
    EXPECT_EQ(sun->sun_value, 25);
    EXPECT_EQ(suns(), 0);
}

TEST_F(ProducerTest, ASlowedSunShroomGrowsSlowerAndOneSavedGrownMakesFullSunsAtOnce) {
    battle(kNight);
    auto* slowed = planted<Plant010SunShroom>(cell(0, 0), PlantType::P010SunShroom);
    slowed->update_speed_factor(0.5, Character000Base::E_Influence_Speed_Factor::IceDecelerateSpeed);
    // Half speed doubles the time to grow: the shroom is still small after 199 s and grown by
    // 200.1 s.
    seconds(199.0);
    EXPECT_FALSE(slowed->is_grow);
    seconds(1.1);
    EXPECT_TRUE(slowed->is_grow);

    auto* loaded = planted<Plant010SunShroom>(cell(3, 3), PlantType::P010SunShroom);
    PlantStateMap saved = loaded->gat_save_game_data_plant();
    EXPECT_EQ(saved.is_grow, false);
    // Only this flag is changed, so what follows comes from loading a grown state and not from
    // time, as the shroom was planted a moment ago.
    saved.is_grow = true;
    loaded->load_game_data_plant(saved);
    EXPECT_TRUE(loaded->is_grow);
    EXPECT_EQ(loaded->create_sun_component()->sun_value, 25);
    EXPECT_TRUE(loaded->grow_timer().is_stopped());
}

TEST_F(ProducerTest, InTheZombieSideModeBitesAndDeathReleaseTheStore) {
    struct Case {
        int bites;
        int suns_from_bites;
        // The store holds 8 suns and each bite releases one. Ten bites empty it at the eighth and
        // leave none for death, while three bites leave 5.
        int suns_at_death;
    };
    for (const Case c : {Case{10, 8, 0}, Case{3, 3, 5}}) {
        SCOPED_TRACE(c.bites);
        battle(kDay);
        auto* flower = planted<Plant002SunFlower>(cell(2, 4), PlantType::P002SunFlower, true);
        EXPECT_FALSE(flower->create_sun_component()->is_enabling()) << "no sun on a timer";
        for (int i = 0; i < c.bites; ++i)
            flower->be_zombie_eat_once(nullptr);
        EXPECT_EQ(suns(), c.suns_from_bites);
        flower->be_attack_to_death();
        // No frame runs between the bites and this count, so none of the suns has had time to
        // fade.
        EXPECT_EQ(suns(), c.suns_from_bites + c.suns_at_death);
        seconds(30.0);
        EXPECT_EQ(suns(), 0) << "left alone they fade";
        main_game->free_now();
    }
}

TEST_F(ProducerTest, ASunlessCellProducesOnlyOnceASunbeanHasShoneThere) {
    battle(kNight);
    PlantCell& dark = cell(2, 5);
    PlantCell& lit = cell(3, 5);
    // Both cells start sunless, so the sunbean is the one difference between them.
    dark.can_produce_sun = false;
    lit.can_produce_sun = false;
    planted(dark, PlantType::P002SunFlower);
    planted(lit, PlantType::P050Sunbean);
    seconds(1.1);
    EXPECT_TRUE(lit.can_produce_sun);
    EXPECT_TRUE(lit.has_node("SunLight"));
    EXPECT_EQ(lit.plant_in(PlacePlantInCell::Norm), nullptr) << "the sunbean leaves its slot";
    planted(lit, PlantType::P002SunFlower);
    EXPECT_GE(steps_until_suns(1, 13.0), 0);
    // The call runs its full 40 s on purpose. The lit flower's second sun comes within 25 s of its
    // first and its third not before 47 s, so a third sun here could only be the dark cell's.
    EXPECT_EQ(steps_until_suns(3, 40.0), -1);
    EXPECT_EQ(values.size(), 2u) << "the lit cell's second sun, nothing from the dark cell";
    EXPECT_FALSE(dark.can_produce_sun);
}

TEST_F(ProducerTest, TheGoldMagnetCallsTheCoinsEveryFiveSecondsWhateverLiesThere) {
    battle(kNight);
    std::vector<Vector2> calls;
    EventBus::singleton()->subscribe(events::kGoldMagnetAttractOnce, tree.root(), "record",
                                     [&](Vector2 at) { calls.push_back(at); });
    planted(cell(1, 1), PlantType::P046GoldMagnet);
    seconds(4.9);
    EXPECT_TRUE(calls.empty());
    // This makes 5.5 s in all, room for the animation that follows the timer. Ten seconds more
    // make 15.5 s, and the calls of about 5, 10 and 15 s are three.
    seconds(0.6);
    EXPECT_EQ(calls.size(), 1u) << "its attract animation calls them a moment after the 5 s";
    seconds(10.0);
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(ProducerTest, TheMarigoldDropsCoins) {
    battle(kNight);
    int coins = 0;
    EventBus::singleton()->subscribe(events::kCreateCoin.name,
                                     {tree.root(), "record", [&](const VariantList&) { ++coins; }});
    planted(cell(1, 1), PlantType::P039MariGold);
    seconds(13.0);
    EXPECT_EQ(coins, 1);
    // 38 s have now passed in all, time for a second coin but not for a third.
    seconds(25.0);
    EXPECT_EQ(coins, 2);
}

}  // namespace
}  // namespace lk::game::test
