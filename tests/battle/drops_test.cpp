#include <gtest/gtest.h>

#include <vector>

#include "battle/lane_end_fixture.h"
#include "engine/render/camera_2d.h"
#include "game/character/components/coin_kind_rates.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/core/tree_pause_manager.h"
#include "game/main_game_item/coin.h"
#include "game/main_game_item/present/present.h"
#include "game/manager/drop_item_manager.h"
#include "game/ui/reminder_information.h"

namespace lk::game::test {
namespace {

using Pause = TreePauseManager::E_PauseFactor;

class DropsTest : public LaneEndTest {
  protected:
    Present* present() const {
        for (Node* child : battle_->get_node("Drops")->children()) {
            if (auto* found = dynamic_cast<Present*>(child))
                return found;
        }
        return nullptr;
    }
};

// A dropped present lies where it fell with a chime, for 10 s of game time: a paused game holds it.
TEST_F(DropsTest, APresentLiesTenSecondsOfGameTime) {
    listen();
    play(R"({"look_show_zombie": false})");
    const int64_t before = Global::singleton()->global_game_state().curr_num_new_garden_plant;
    EventBus::singleton()->push_event(events::kCreateGardenPlant, Vector2{300.0, 250.0});
    WeakRef<Present> gift(present());
    ASSERT_NE(gift.get(), nullptr);
    EXPECT_EQ(gift->global_position(), (Vector2{300.0, 250.0}));
    EXPECT_EQ(played("SFX"), (std::vector<std::string>{"readysetplant", "chime"}));
    run_for(6.0);
    TreePauseManager::singleton()->start_tree_pause(Pause::Menu);
    run_for(20.0);
    EXPECT_NE(gift.get(), nullptr) << "held by the pause";
    TreePauseManager::singleton()->end_tree_pause(Pause::Menu);
    run_for(3.9);
    EXPECT_NE(gift.get(), nullptr);
    run_for(0.2);
    EXPECT_EQ(gift.get(), nullptr);
    EXPECT_EQ(Global::singleton()->global_game_state().curr_num_new_garden_plant, before)
        << "unopened gives nothing";
}

// The player opens a present with the mouse: "prize", the notice for 2 s, one new garden plant counted and
// saved, and the present gone a second later.
TEST_F(DropsTest, OpeningAPresentWithTheMouse) {
    listen();
    MainGameManager& battle = play(R"({"look_show_zombie": false})");
    EventBus::singleton()->push_event(events::kCreateGardenPlant, Vector2{300.0, 250.0});
    WeakRef<Present> gift(present());
    ASSERT_NE(gift.get(), nullptr);
    const int64_t before = Global::singleton()->global_game_state().curr_num_new_garden_plant;
    click_at(Camera2D::world_to_screen(tree, gift->global_position()));
    EXPECT_TRUE(gift->is_open());
    EXPECT_EQ(played("SFX").back(), "prize");
    EXPECT_EQ(Global::singleton()->global_game_state().curr_num_new_garden_plant, before + 1);
    ReminderInformation* notice = nullptr;
    for (Node* child : battle.children()) {
        if (auto* found = dynamic_cast<ReminderInformation*>(child))
            notice = found;
    }
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->label().text(), Present::kNotice);
    click_at(Camera2D::world_to_screen(tree, gift->global_position()));
    EXPECT_EQ(Global::singleton()->global_game_state().curr_num_new_garden_plant, before + 1)
        << "opened once";
    run_for(Present::kOpenSeconds + 0.1);
    EXPECT_EQ(gift.get(), nullptr);
}

}  // namespace
}  // namespace lk::game::test

namespace lk::game::test {
namespace {

VariantList rates(std::vector<double> values) {
    return CoinKindRates(std::move(values)).to_list();
}

// Coin chances are used as they come when they add up to 1, scaled when they do not, and replaced when
// they cannot be chances at all; each change is warned about.
TEST(CoinRates, ChancesAreScaledToOneOrReplaced) {
    struct Case {
        const char* what;
        std::vector<double> given;
        std::vector<double> used;
        bool warned;
    };
    const Case cases[] = {
        {"silver or gold", {0.5, 0.5, 0.0}, {0.5, 0.5, 0.0}, false},
        {"gold or diamond", {0.0, 0.95, 0.05}, {0.0, 0.95, 0.05}, false},
        {"within the tolerance", {0.5, 0.4995, 0.0}, {0.5, 0.4995, 0.0}, false},
        {"adding up to 2", {1.0, 1.0, 0.0}, {0.5, 0.5, 0.0}, true},
        {"adding up to 0.5", {0.25, 0.0, 0.25}, {0.5, 0.0, 0.5}, true},
        {"two chances", {0.5, 0.5}, {0.5, 0.5, 0.0}, true},
        {"a negative chance", {-1.0, 1.0, 1.0}, {0.5, 0.5, 0.0}, true},
        {"all zero", {0.0, 0.0, 0.0}, {0.5, 0.5, 0.0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lk::test::LogCapture log;
        const std::vector<double> used = DIM_Coin::usable_rates(rates(c.given));
        ASSERT_EQ(used.size(), 3u);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(used[i], c.used[i], 1e-9) << i;
        EXPECT_EQ(log.has(LogLevel::Warning, "概率和不为1"), c.warned);
    }
    VariantList word = rates({0.5, 0.5, 0.0});
    word[1] = Variant("x");
    lk::test::LogCapture log;
    EXPECT_EQ(DIM_Coin::usable_rates(word), DIM_Coin::default_rates()) << "a word among the chances";
    EXPECT_TRUE(log.has(LogLevel::Warning, "概率和不为1"));
}

class CoinDropsTest : public LaneEndTest {
  protected:
    std::vector<Coin*> coins() const {
        std::vector<Coin*> found;
        for (Node* child : battle_->get_node("Drops")->children()) {
            if (auto* coin = dynamic_cast<Coin*>(child))
                found.push_back(coin);
        }
        return found;
    }
};

// A coin comes out where it was asked for, of a kind its chances allow, and hops by the offset given or,
// when none is given, by a fresh random one of -50..50 across and 80..90 down.
TEST_F(CoinDropsTest, CoinsOfTheirChancesHopOut) {
    play(R"({"look_show_zombie": false})");
    EventBus& bus = *EventBus::singleton();
    for (int i = 0; i < 30; ++i) {
        bus.push_event(events::kCreateCoin, rates({0.0, 0.95, 0.05}), Vector2{300.0, 200.0},
                       std::optional<Vector2>{});
        bus.push_event(events::kCreateCoin, rates({0.5, 0.5, 0.0}), Vector2{300.0, 200.0},
                       std::optional<Vector2>{});
    }
    const std::vector<Coin*> made = coins();
    ASSERT_EQ(made.size(), 60u);
    for (size_t i = 0; i < made.size(); ++i) {
        if (i % 2 == 0)
            EXPECT_NE(made[i]->coin_value, Coin::kSilverValue) << i;
        else
            EXPECT_NE(made[i]->coin_value, Coin::kDiamondValue) << i;
    }
    bus.push_event(events::kCreateCoin, rates({1.0, 0.0, 0.0}), Vector2{100.0, 100.0},
                   std::optional<Vector2>{Vector2{20.0, 60.0}});
    run_for(1.0 + kFrame * 2);
    std::vector<Vector2> landed;
    for (Coin* coin : made) {
        const Vector2 hop = coin->global_position() - Vector2{300.0, 200.0};
        EXPECT_GE(hop.x, -50.0);
        EXPECT_LE(hop.x, 50.0);
        EXPECT_GE(hop.y, 80.0);
        EXPECT_LE(hop.y, 90.0);
        landed.push_back(hop);
    }
    EXPECT_NE(landed[0], landed[1]) << "a fresh offset for each coin";
    EXPECT_EQ(coins().back()->global_position(), (Vector2{120.0, 160.0}));
}

// The gold magnet pulls the coins lying in the coin container at that moment; a coin already taken is
// left to its own flight.
TEST_F(CoinDropsTest, TheGoldMagnetPullsTheLyingCoins) {
    play(R"({"look_show_zombie": false})");
    EventBus& bus = *EventBus::singleton();
    for (double x : {200.0, 300.0, 400.0})
        bus.push_event(events::kCreateCoin, rates({1.0, 0.0, 0.0}), Vector2{x, 200.0},
                       std::optional<Vector2>{});
    run_for(1.1);
    std::vector<Coin*> lying = coins();
    ASSERT_EQ(lying.size(), 3u);
    lying[0]->_on_button_pressed();
    ASSERT_TRUE(lying[0]->is_get());
    const int64_t before = Global::singleton()->global_game_state().coin_value();
    bus.push_event(events::kGoldMagnetAttractOnce, Vector2{500.0, 300.0});
    EXPECT_TRUE(lying[1]->is_get());
    EXPECT_TRUE(lying[2]->is_get());
    run_for(Coin::kFlyTime + kFrame * 2);
    EXPECT_EQ(lying[1]->global_position(), (Vector2{500.0, 300.0}));
    EXPECT_EQ(Global::singleton()->global_game_state().coin_value(), before + 3 * Coin::kSilverValue);
}

}  // namespace
}  // namespace lk::game::test
