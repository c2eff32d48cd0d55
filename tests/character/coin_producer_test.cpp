// The coin producer: its intervals, what it publishes, its checked coin-kind chances, speed and battle.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/character/character_scene_builder.h"
#include "game/character/components/create_coin_component.h"
#include "produce_fixture.h"

namespace lk::game::test {
namespace {

// Length of one physics step, the unit of the timing tolerances below.
constexpr double kStep = 1.0 / SceneTree::kPhysicsTicksPerSecond;

class CoinProducerTest : public ProduceTest {
  protected:
    // Puts a sunflower plant with a coin producer into the tree. The rates and the marker are set
    // before the plant enters. The raw pointers are taken before ownership moves to the tree, and
    // they dangle once a test frees the plant.
    CreateCoinComponent& plant_with_producer(std::vector<double> rates = CoinKindRates::defaults()) {
        std::unique_ptr<PlantCharacter> made = make_plant(300, PlantType::P002SunFlower);
        made->set_position({250.0, 300.0});
        plant = made.get();
        auto component = std::make_unique<CreateCoinComponent>();
        component->drop_coin_silver_glod_diamond_rate = CoinKindRates(std::move(rates));
        producer = CharacterSceneBuilder::add_owned(*made, std::move(component), *made);
        auto* marker = made->make_child<Node2D>("CoinMarker");
        marker->set_position({10.0, -20.0});
        producer->marker_2d_create_coin = marker;
        enter(std::move(made));
        return *producer;
    }
    int coins() const { return int(published.size()); }
    // Gives the seconds until the count rises above its value at the call, or a negative number
    // when the limit passes first.
    double until_next_coin(double limit = 60.0) {
        const int before = coins();
        return seconds_until([&] { return coins() > before; }, limit);
    }

    PlantCharacter* plant = nullptr;
    CreateCoinComponent* producer = nullptr;
};

TEST_F(CoinProducerTest, DropsAtTheMarkerOnTheIntervalsOfItsSpeed) {
    struct Case {
        double product;
        double later_min, later_max;
    };
    // Half the speed doubles the wait: 23.5 / 0.5 = 47 and 25 / 0.5 = 50, both within the 60 s
    // limit of until_next_coin.
    const Case cases[] = {{1.0, 23.5, 25.0}, {0.5, 47.0, 50.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("product " + std::to_string(c.product));
        published.clear();
        open_battle();
        CreateCoinComponent& p = plant_with_producer();
        // Read before the speed changes, so it is the time at speed 1. With 8 s left, a product of
        // 0.5 makes the coin come after 16 s.
        const double first = p.create_coin_timer().time_left();
        EXPECT_GE(first, 3.0);
        EXPECT_LE(first, 12.5);
        p.owner_update_speed(c.product);
        EXPECT_NEAR(until_next_coin(), first / c.product, 2 * kStep);
        for (int i = 0; i < 2; ++i) {
            const double gap = until_next_coin();
            EXPECT_GE(gap, c.later_min - kStep);
            EXPECT_LE(gap, c.later_max + kStep);
        }
        ASSERT_EQ(published.back().name, events::kCreateCoin);
        const VariantList& args = published.back().args;
        ASSERT_EQ(args.size(), 2u);
        EXPECT_EQ(args[0], Variant(VariantList{0.5, 0.4, 0.1}));
        // The plant's position plus the marker's offset: 250 + 10 and 300 - 20.
        EXPECT_EQ(args[1], Variant(Vector2{260.0, 280.0}));
        plant->free_now();
        battle->free_now();
    }
}

TEST_F(CoinProducerTest, DamagedChancesAreReportedAndReplacedByTheDefaults) {
    struct Case {
        const char* what;
        std::vector<double> rates;
        bool valid;
    };
    // Some bad cases break a single rule: two entries of 0.5 and the set with negative chances
    // both add up to 1, so just the count or the sign can reject them.
    const Case cases[] = {
        {"the defaults", {0.5, 0.4, 0.1}, true},         {"all gold", {0.0, 1.0, 0.0}, true},
        {"a sum above 1", {0.5, 0.5, 0.5}, false},       {"two entries", {0.5, 0.5}, false},
        {"a negative chance", {1.2, -0.1, -0.1}, false}, {"not a number", {std::nan(""), 0.5, 0.5}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        published.clear();
        open_battle();
        // Opened before the producer is built, because the damaged rates are expected to be
        // reported during the build.
        lk::test::LogCapture log;
        CreateCoinComponent& p = plant_with_producer(c.rates);
        EXPECT_EQ(log.error_count(), c.valid ? 0 : 1);
        if (!c.valid) {
            EXPECT_TRUE(log.contains("must be three non-negative numbers adding up to 1"));
        }
        EXPECT_EQ(p.drop_coin_silver_glod_diamond_rate.rates(),
                  c.valid ? c.rates : CoinKindRates::defaults());
        // Drops a coin directly, without waiting for the timer, to show that replaced rates still
        // lead to a published coin.
        p.drop_coin();
        ASSERT_EQ(coins(), 1);
        EXPECT_TRUE(CoinKindRates::is_valid(p.drop_coin_silver_glod_diamond_rate.rates()));
        plant->free_now();
        battle->free_now();
    }
}

TEST_F(CoinProducerTest, FreezingHoldsAndEnablingRestartsOnlyInABattle) {
    open_battle();
    CreateCoinComponent& p = plant_with_producer();
    // Shorter than the least first interval of 3 s, so no coin has dropped yet and some time is
    // left to hold.
    seconds(1.0);
    const double left = p.create_coin_timer().time_left();
    p.owner_update_speed(0.0);
    // Switching off and on at speed 0 must neither start a new interval nor divide by the speed,
    // which would leave an infinite time.
    p.disable_component(ComponentNormBase::E_IsEnableFactor::Character);
    p.enable_component(ComponentNormBase::E_IsEnableFactor::Character);
    EXPECT_TRUE(std::isfinite(p.create_coin_timer().time_left()));
    EXPECT_LT(until_next_coin(60.0), 0.0) << "held while frozen";
    p.owner_update_speed(1.0);
    EXPECT_NEAR(until_next_coin(), left, 2 * kStep) << "what was left when it froze";
    plant->free_now();
    battle->free_now();

    // No battle is open from here on, so enabling must leave the timer stopped.
    CreateCoinComponent& idle = plant_with_producer();
    idle.disable_component(ComponentNormBase::E_IsEnableFactor::Character);
    idle.enable_component(ComponentNormBase::E_IsEnableFactor::Character);
    seconds(60.0);
    EXPECT_TRUE(idle.create_coin_timer().is_stopped());
    // The one coin is from the first half, as the record was not cleared in between.
    EXPECT_EQ(coins(), 1) << "none outside a battle";
}

}  // namespace
}  // namespace lk::game::test
