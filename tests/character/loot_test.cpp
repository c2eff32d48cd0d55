// The loot of a dying zombie: where a coin may drop, the chance of one, where it appears and lands, and
// presents.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/letterbox.h"
#include "game/character/components/drop_item_component.h"
#include "produce_fixture.h"

namespace lk::game::test {
namespace {

// Keeps one component at a time under test. Its raw pointer does not own the component, which is
// handed over to enter().
class LootTest : public ProduceTest {
  protected:
    // Replaces the previous component, so a reference from an earlier call is dead afterwards. The
    // recorded events are cleared as well, and counts start at zero. With both rates at their
    // default of 1.0 each draw succeeds, which takes chance out of the position tests.
    DropItemComponent& loot_at(Vector2 at, double coin_rate = 1.0, double present_rate = 1.0) {
        if (loot)
            loot->free_now();
        published.clear();
        auto component = std::make_unique<DropItemComponent>();
        component->drop_coin_rate = coin_rate;
        component->drop_garden_plant_rate = present_rate;
        component->set_position(at);
        loot = enter(std::move(component));
        return *loot;
    }
    int count(std::string_view name) const {
        int n = 0;
        for (const auto& p : published)
            n += p.name == name;
        return n;
    }

    DropItemComponent* loot = nullptr;
};

TEST_F(LootTest, ACoinDropsOnlyInsideTheXRangeAndAPresentAnywhere) {
    struct Case {
        double x;
        bool coin;
    };
    // Both ends of the range belong to it: 0 and 900 give a coin, half a pixel beyond either gives
    // none.
    const Case cases[] = {{900.0, true}, {900.5, false}, {0.0, true},
                          {-0.5, false}, {450.0, true},  {2000.0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("x " + std::to_string(c.x));
        DropItemComponent& l = loot_at({c.x, 300.0});
        l.drop_coin();
        l.drop_garden_plant();
        EXPECT_EQ(count(events::kCreateCoin), c.coin ? 1 : 0);
        EXPECT_EQ(count(events::kCreateGardenPlant), 1);
    }
}

TEST_F(LootTest, ADisabledComponentDropsNothing) {
    DropItemComponent& l = loot_at({400.0, 300.0});
    // Both rates are 1.0 here, so an empty list can only come from the disabling.
    l.disable_component(ComponentNormBase::E_IsEnableFactor::Death);
    l.drop_coin();
    l.drop_garden_plant();
    EXPECT_TRUE(published.empty());
}

TEST_F(LootTest, PickupsAppearInsideTheGameAreaAndCoinsLandNearby) {
    struct Case {
        Vector2 at;
        Vector2 coin;
        Vector2 present;
    };
    // A coin appears 100 px above the zombie and a present 50 px above, each then held within the
    // canvas. At y 60 the coin would be at -40 and is moved to 0, while the present stays at 10.
    const Case cases[] = {
        {{400.0, 300.0}, {400.0, 200.0}, {400.0, 250.0}},
        {{850.0, 300.0}, {kCanvasWidth, 200.0}, {kCanvasWidth, 250.0}},
        {{300.0, 60.0}, {300.0, 0.0}, {300.0, 10.0}},  // a zombie near the top
        {{300.0, 20.0}, {300.0, 0.0}, {300.0, 0.0}},
        {{300.0, 900.0}, {300.0, kCanvasHeight}, {300.0, kCanvasHeight}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("at " + Variant(c.at).to_string());
        DropItemComponent& l = loot_at(c.at);
        l.drop_coin();
        l.drop_garden_plant();
        // The order of the two calls fixes the indices: 0 is the coin, 1 the present.
        ASSERT_EQ(published.size(), 2u);
        const VariantList& coin = published[0].args;
        ASSERT_EQ(coin.size(), 3u);
        EXPECT_EQ(coin[0], Variant(VariantList{0.5, 0.4, 0.1}));
        EXPECT_EQ(coin[1], Variant(c.coin));
        // The substitute lies outside both ranges below, so an argument that is no vector fails
        // the checks instead of dereferencing null.
        const Vector2 offset = coin[2].get_vector2() ? *coin[2].get_vector2() : Vector2{999.0, 999.0};
        EXPECT_GE(offset.x, -50.0);
        EXPECT_LE(offset.x, 50.0);
        EXPECT_GE(offset.y, 80.0);
        EXPECT_LE(offset.y, 90.0);
        EXPECT_EQ(published[1].args, VariantList{Variant(c.present)});
    }
}

TEST_F(LootTest, AboutThreeDeathsInTenGiveACoin) {
    DropItemComponent& l = loot_at({400.0, 300.0}, 0.3, 0.004);
    // About 6000 coins and 80 presents are expected. The margins allow 5700 to 6300 and 40 to 120,
    // over four standard deviations each way, so a chance failure is very rare.
    const int deaths = 20000;
    for (int i = 0; i < deaths; ++i) {
        l.drop_coin();
        l.drop_garden_plant();
    }
    EXPECT_NEAR(double(count(events::kCreateCoin)) / deaths, 0.3, 0.015);
    EXPECT_NEAR(double(count(events::kCreateGardenPlant)) / deaths, 0.004, 0.002);
}

TEST_F(LootTest, DamagedCoinChancesFallBackToTheDefaults) {
    lk::test::LogCapture log;
    auto component = std::make_unique<DropItemComponent>();
    component->drop_coin_rate = 1.0;
    // Two chances where the default has three. The error is already counted after enter(), before
    // a coin is dropped.
    component->drop_coin_silver_glod_diamond_rate = CoinKindRates({0.2, 0.2});
    DropItemComponent* l = enter(std::move(component));
    EXPECT_EQ(log.error_count(), 1);
    l->drop_coin();
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published[0].args[0], Variant(VariantList{0.5, 0.4, 0.1}));
}

}  // namespace
}  // namespace lk::game::test
