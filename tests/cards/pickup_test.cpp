/*
 * Drops coins and brains into a running battle, clicks them at their screen points and steps the
 * clock to see when their value counts. A coin adds its value to the global game state when it
 * reaches the counter, while a brain publishes its value on the event bus at the click. Most waits
 * are built from the pickups' own time constants plus a small margin, so checks fall just before
 * or just after a change. Pickups free themselves at the end, so the tests watch them through a
 * WeakRef and leave the raw pointer alone after that.
 */
#include <gtest/gtest.h>

#include "cards/bank_scene_fixture.h"
#include "engine/render/camera_2d.h"
#include "game/battle_seams/battle_nodes.h"
#include "game/camera/main_game_camera.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/core/global_utils.h"
#include "game/core/scene_registry.h"
#include "game/main_game_item/brain_sun.h"
#include "game/main_game_item/coin.h"
#include "game/ui/coin_bank_label.h"

namespace lk::game::test {
namespace {

using Progress = MainGameManager::E_MainGameProgress;

// No sun falls, so none can lie over a coin where the pointer clicks.
constexpr std::string_view kDayLevel = R"({"type": "ResourceLevelData", "look_show_zombie": false,
    "max_wave": 10, "start_time": 30, "start_sun": 150, "is_day_sun": false})";

// Coins dropped on a day lawn in its main game, as the coin dropper drops them.
class CoinTest : public BankMouseTest {
  public:
    // Both pointers lead into the scene that play() started and are not owned here. The counter is
    // required because drop() takes each coin's target from it.
    void SetUp() override {
        BankMouseTest::SetUp();
        listen();
        battle_ = &play(kDayLevel);
        ASSERT_EQ(battle_->main_game_progress(), Progress::MAIN_GAME);
        counter_ = battle_->get_node_as<CoinBankLabel>(battle_nodes::kCoinBankLabel);
        ASSERT_NE(counter_, nullptr);
    }

    // Returns a pointer the caller does not own: the coin belongs to the battle's suns node and is
    // gone once collected or faded. The raw pointer is taken before the move, as the unique_ptr is
    // empty afterwards. The hop is an offset from the start, so a coin dropped at y 250 with the
    // default hop lies at 335.
    Coin* drop(PackedScene kind, Vector2 at, Vector2 hop = {0.0, 85.0}) {
        std::unique_ptr<Node> node = SceneLibrary::singleton().instance(kind.path());
        auto* coin = dynamic_cast<Coin*>(node.get());
        EXPECT_NE(coin, nullptr);
        battle_->suns()->add_child(std::move(node));
        coin->setup(counter_->coin_target_for(*battle_->suns()));
        coin->set_position(at);
        coin->launch(hop);
        return coin;
    }
    // Coins live in world coordinates under the battle camera, while clicks are given in screen
    // points.
    Vector2 on_screen(const Coin& coin) const {
        return Camera2D::world_to_screen(tree, coin.global_position());
    }
    static int64_t coins() { return Global::singleton()->global_game_state().coin_value(); }

    MainGameManager* battle_ = nullptr;
    CoinBankLabel* counter_ = nullptr;
};

TEST_F(CoinTest, ACoinClickedWithTheMouseFliesToTheCounterAndAddsItsValueOnArrival) {
    EXPECT_FALSE(counter_->is_visible_in_tree()) << "the battle hides the counter at its start";
    const int64_t before = coins();
    Coin* coin = drop(SceneRegistry::COIN_GOLD, {400.0, 250.0});
    WeakRef<Node> alive(coin);
    run_for(coin->duration + 0.05);
    EXPECT_TRUE(coin->is_anim()) << "it spins once it lies";
    EXPECT_TRUE(coin->position().is_equal_approx({400.0, 335.0}));
    click_at(on_screen(*coin));
    ASSERT_TRUE(coin->is_get());
    EXPECT_EQ(played("SFX").back(), "coin");
    EXPECT_EQ(coins(), before) << "not before it arrives";
    run_for(Coin::kFlyTime + 0.05);
    EXPECT_EQ(coins(), before + Coin::kGoldValue);
    EXPECT_TRUE(counter_->is_visible_in_tree()) << "the change shows the counter";
    EXPECT_EQ(counter_->text(), "$" + GlobalUtils::format_number_with_commas(before + Coin::kGoldValue));
    // The coin is in the world and the counter on the screen, so both are turned into screen
    // points before the distance is taken.
    EXPECT_LT((on_screen(*coin) - counter_->marker_2d_coin_target()->get_screen_transform().origin).length(),
              1.0)
        << "drawn on the counter's coin";
    // The coin stays for kGoneTime after arriving. The total is read again once it is gone, in
    // case its end were to add the value a second time.
    run_for(Coin::kGoneTime + 0.05);
    EXPECT_FALSE(alive);
    EXPECT_EQ(coins(), before + Coin::kGoldValue) << "added once";
    run_for(CoinBankLabel::kAutoHideTime);
    EXPECT_FALSE(counter_->is_visible_in_tree()) << "and hides itself again";
}

TEST_F(CoinTest, ACoinClickedInMidHopStopsAndAddsAfterItsFlight) {
    const int64_t before = coins();
    Coin* coin = drop(SceneRegistry::COIN_SILVER, {300.0, 250.0}, {40.0, 85.0});
    WeakRef<Node> alive(coin);
    run_for(0.5);
    // Half of the hop: x is 300 plus half of 40, so 320. On the straight line y would be 250 plus
    // half of 85, so 292.5, and the arc lifts the coin by peak_height above that.
    const Vector2 mid = coin->position();
    EXPECT_NEAR(mid.x, 320.0, 1.0);
    EXPECT_NEAR(mid.y, 250.0 + 42.5 - coin->peak_height, 2.0)
        << "the hop's top rises peak_height over the line";
    click_at(on_screen(*coin));
    EXPECT_FALSE(coin->is_hopping());
    // Stops 0.05 short of the arrival; the following 0.1 carries the coin 0.05 past it, so the
    // value is caught being added in between.
    run_for(Coin::kFlyTime - 0.05);
    EXPECT_EQ(coins(), before);
    run_for(0.1);
    EXPECT_EQ(coins(), before + Coin::kSilverValue);
    run_for(Coin::kGoneTime);
    EXPECT_FALSE(alive);
}

TEST_F(CoinTest, ALeftCoinFadesAfterItsLifeOnTheGameClock) {
    const int64_t before = coins();
    Coin* coin = drop(SceneRegistry::COIN_DIAMOND, {500.0, 250.0});
    WeakRef<Node> alive(coin);
    // The paused time alone is long enough for a coin to live and fade out completely, so a coin
    // that aged during the pause would be gone by the check.
    tree.set_paused(true);
    run_for(coin->coin_exist_time + Coin::kFadeTime);
    tree.set_paused(false);
    EXPECT_TRUE(alive) << "a paused game does not age it";
    // Half a second past its life puts the coin inside the fade: still there, but no longer fully
    // opaque.
    run_for(coin->coin_exist_time + 0.5);
    ASSERT_TRUE(alive);
    EXPECT_LT(coin->modulate().a, 1.0f) << "fading";
    click_at(on_screen(*coin));
    // Longer than the flight and the rest of the fade together. The value must still arrive, so
    // the fade already under way must not remove the coin before it reaches the counter.
    run_for(Coin::kFlyTime + Coin::kGoneTime + Coin::kFadeTime);
    EXPECT_EQ(coins(), before + Coin::kDiamondValue) << "a fading coin can still be collected";
    EXPECT_FALSE(alive);
    Coin* left = drop(SceneRegistry::COIN_GOLD, {500.0, 250.0});
    WeakRef<Node> left_alive(left);
    run_for(left->coin_exist_time + Coin::kFadeTime + 0.05);
    EXPECT_FALSE(left_alive);
    EXPECT_EQ(coins(), before + Coin::kDiamondValue) << "a coin left alone adds nothing";
}

TEST_F(CoinTest, AutoCollectAndTheGoldMagnetCollectEachCoinOnce) {
    const int64_t before = coins();
    // Switched on before the drop and off again before the second coin, so that the second one
    // stays on the lawn for the magnet.
    Global::singleton()->config_service()->set(ConfigService::Switch::auto_collect_coin, true);
    Coin* hopping = drop(SceneRegistry::COIN_GOLD, {300.0, 250.0});
    run_for(hopping->duration - 0.1);
    EXPECT_FALSE(hopping->is_get());
    run_for(0.15);
    EXPECT_TRUE(hopping->is_get()) << "collected the moment its hop ends";
    Global::singleton()->config_service()->set(ConfigService::Switch::auto_collect_coin, false);
    Coin* lying = drop(SceneRegistry::COIN_GOLD, {500.0, 250.0});
    run_for(lying->duration + 0.05);
    const size_t sounds = played("SFX").size();
    lying->be_attract_gold_magnet({700.0, 300.0});
    // The second pull must change nothing: the coin ends at the first target, x 700 instead of
    // 100, and adds its value once.
    lying->be_attract_gold_magnet({100.0, 300.0});
    EXPECT_EQ(played("SFX").size(), sounds) << "the magnet pulls silently";
    run_for(Coin::kFlyTime + 0.05);
    EXPECT_TRUE(lying->global_position().is_equal_approx({700.0, 300.0}));
    EXPECT_EQ(coins(), before + 2 * Coin::kGoldValue);
    run_for(1.0);
    EXPECT_EQ(coins(), before + 2 * Coin::kGoldValue);
}

TEST_F(CoinTest, TheCounterReadsTheCoinsWithCommas) {
    const std::pair<int64_t, const char*> cases[] = {
        {0, "$0"}, {999, "$999"}, {1000, "$1,000"}, {1500000, "$1,500,000"}};
    for (const auto& [value, text] : cases) {
        SCOPED_TRACE(text);
        // Hidden again for each case, so every new value has to show the counter by itself.
        counter_->hide();
        Global::singleton()->global_game_state().set_coin_value(value);
        EXPECT_TRUE(counter_->is_visible_in_tree());
        EXPECT_EQ(counter_->text(), text);
    }
}

TEST_F(CoinTest, ABrainClickedPublishesItsBrainsAtTheClickAndFlies) {
    std::vector<int> brains;
    std::vector<int> suns;
    // The lists are captured by reference and must outlive the events sent during the test.
    // Comparing a whole list also catches a second publish, which would read 50, 50.
    EventBus::singleton()->subscribe(events::kAddBrainValue, battle_, "seen_brains",
                                     [&brains](int value) { brains.push_back(value); });
    EventBus::singleton()->subscribe(events::kAddSunValue, battle_, "seen_suns",
                                     [&suns](int value) { suns.push_back(value); });
    std::unique_ptr<Node> node = SceneLibrary::singleton().instance(BrainSun::kScene);
    auto* brain = dynamic_cast<BrainSun*>(node.get());
    ASSERT_NE(brain, nullptr);
    brain->init_sun(50, {500.0, 300.0});
    battle_->suns()->add_child(std::move(node));
    WeakRef<Node> alive(brain);
    EXPECT_TRUE(brain->scale().is_equal_approx({2.0, 2.0})) << "drawn at value / 25";
    click_at(Camera2D::world_to_screen(tree, brain->global_position()));
    ASSERT_TRUE(brain->collected());
    EXPECT_EQ(played("SFX").back(), "points");
    EXPECT_EQ(brains, std::vector<int>{50}) << "on the step of the click";
    // The fly and gone times come from Sun, since a brain moves and disappears like one.
    run_for(Sun::kFlyTime + 0.05);
    EXPECT_EQ(brains, std::vector<int>{50}) << "once";
    EXPECT_TRUE(suns.empty()) << "brains are no sun";
    EXPECT_TRUE(brain->global_position().is_equal_approx(battle_->camera_2d()->global_position()))
        << "without a zombie bank: the battle's default target";
    run_for(Sun::kGoneTime + 0.05);
    EXPECT_FALSE(alive);
}

// Uses BattleTest, without a battle scene, so the brain has no place to fly to. It reports that,
// flies to the origin instead, and its value is still published.
TEST_F(BattleTest, ABrainCollectedOutsideABattleReportsItsMissingTargetAndStillPublishes) {
    std::vector<int> brains;
    EventBus::singleton()->subscribe(events::kAddBrainValue, tree.root(), "seen_brains",
                                     [&brains](int value) { brains.push_back(value); });
    std::unique_ptr<Node> node = SceneLibrary::singleton().instance(BrainSun::kScene);
    auto* brain = dynamic_cast<BrainSun*>(node.get());
    brain->init_sun(25, {300.0, 200.0});
    tree.root()->add_child(std::move(node));
    // Created before the press, so that the message is written while the capture is active.
    lk::test::LogCapture log;
    brain->_on_button_pressed();
    EXPECT_TRUE(log.contains("error: BrainSun 无法获取僵尸卡槽目标位置"));
    run_for(Sun::kFlyTime + 0.05);
    EXPECT_TRUE(brain->global_position().is_equal_approx({}));
    EXPECT_EQ(brains, std::vector<int>{25});
}

// Built on BankMouseTest because CoinTest would start its own day level first. The coin gets no
// launch and lies where it is put; moving the pointer on to an empty spot must hide it again.
TEST_F(BankMouseTest, InAHammerLevelThePointerShowsOverACoin) {
    MainGameManager& battle = play(R"({"type": "ResourceLevelData", "look_show_zombie": false,
        "max_wave": 10, "start_time": 30, "is_hammer": true})");
    std::unique_ptr<Node> node = SceneLibrary::singleton().instance(SceneRegistry::COIN_GOLD.path());
    auto* coin = dynamic_cast<Coin*>(node.get());
    coin->set_position({400.0, 300.0});
    battle.suns()->add_child(std::move(node));
    driver.frame(SceneTree::kPhysicsStep);
    move_to(Camera2D::world_to_screen(tree, coin->global_position()));
    EXPECT_TRUE(battle.is_mouse_visibel_on_hammer());
    move_to({100.0, 500.0});
    EXPECT_FALSE(battle.is_mouse_visibel_on_hammer());
}

TEST_F(CoinTest, ScreenshotCoinsABrainAndTheCounter) {
    // A value above 999, so that the picture shows the comma as well: $12,350.
    Global::singleton()->global_game_state().set_coin_value(12350);
    drop(SceneRegistry::COIN_SILVER, {250.0, 250.0});
    drop(SceneRegistry::COIN_GOLD, {350.0, 250.0});
    drop(SceneRegistry::COIN_DIAMOND, {450.0, 250.0});
    std::unique_ptr<Node> brain = SceneLibrary::singleton().instance(BrainSun::kScene);
    // At value / 25 this brain is drawn at scale 1, its plain size.
    dynamic_cast<BrainSun*>(brain.get())->init_sun(25, {600.0, 330.0});
    battle_->suns()->add_child(std::move(brain));
    run_for(1.2);
    shoot(tree, "pickups");
}

}  // namespace
}  // namespace lk::game::test
