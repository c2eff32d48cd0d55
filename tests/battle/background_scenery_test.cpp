/*
 * Checks how a level's background, rain and fog settings show up as scenery, and how the rain
 * sound and the splash behave in a live tree. The level record goes into the Global singleton's
 * game_para, then a BackgroundManager is put into the tree and init_manager() builds the scenery
 * from that record. The tests read the result through the manager's accessors and use a LogCapture
 * for the errors it reports. Tests that build several managers free each one before the next, so
 * only one set of scenery stands in the tree at a time.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/lawn_fixture.h"
#include "engine/scene/scene_library.h"
#include "game/core/scene_registry.h"
#include "game/core/sound_manager.h"
#include "game/main_game_item/fog/fog.h"
#include "game/main_game_item/scenery/main_game_rain.h"
#include "game/main_game_item/scenery/splash.h"
#include "game/main_game_item/scenery/stormy.h"
#include "game/manager/background_manager.h"
#include "game/manager/main_game_scenes.h"

namespace lk::game::test {
namespace {

using Bg = ConstLevelData::GameBg;

class BackgroundSceneryTest : public LawnTest {
  protected:
    // The back yard's scenery dressed for a level.
    BackgroundManager& scenery(Bg bg, bool is_rain, bool is_fog = false,
                               const SceneLibrary& scenes = SceneLibrary::singleton()) {
        // The manager's constructor takes only a layout and a scene library, so the level reaches
        // it through game_para, which has to be set before init_manager() runs. The tree owns the
        // manager, and the returned reference is good until free_now().
        auto level = Ref<ResourceLevelData>::make();
        level->game_BG = bg;
        level->is_rain = is_rain;
        level->is_fog = is_fog;
        Global::singleton()->game_para = Ref<RefCounted>(level.get());
        auto* manager = root()->add_child(std::make_unique<BackgroundManager>(layout, scenes));
        manager->init_manager();
        return *manager;
    }

    // A sprite without a texture gives "none", so a missing picture fails as a readable string
    // mismatch instead of a null dereference.
    static std::string picture(const Sprite2D& sprite) {
        return sprite.texture() ? sprite.texture()->name() : "none";
    }

    const MainGameLayout layout = MainGameLayout::load(MainScenes::MainGameBack);
};

TEST_F(BackgroundSceneryTest, ThePoolFollowsTheBackgroundAndTheRain) {
    struct Case {
        const char* what;
        Bg bg;
        bool is_rain;
        const char* base;
        const char* surface;
        bool drops;
        Color drop_color;
    };
    // The background alone picks the day or night pictures and the rain flag alone picks the
    // drops. Fog with rain, for example, expects pool_base_night, pool_night and kDropColorNight.
    const Case cases[] = {
        {"pool with rain: light drops", Bg::Pool, true, "pool_base", "pool", true, Pool::kDropColorDay},
        {"pool without rain", Bg::Pool, false, "pool_base", "pool", false, {}},
        {"fog without rain: night, no drops", Bg::Fog, false, "pool_base_night", "pool_night", false, {}},
        {"fog with rain: deep drops", Bg::Fog, true, "pool_base_night", "pool_night", true,
         Pool::kDropColorNight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lk::test::LogCapture log;
        BackgroundManager& manager = scenery(c.bg, c.is_rain);
        ASSERT_NE(manager.pool(), nullptr);
        const Pool& pool = *manager.pool();
        EXPECT_EQ(pool.name(), "Pool") << "the pool cleaner knows the pool by this name";
        EXPECT_EQ(picture(pool.pool_base()), "assets/image/background/" + std::string(c.base) + ".svg");
        EXPECT_EQ(picture(pool.pool()), "assets/image/background/" + std::string(c.surface) + ".svg");
        EXPECT_EQ(pool.pool_drop().visible(), c.drops);
        // The empty colour in the dry rows is only a filler, as the colour is compared only where
        // drops show.
        if (c.drops) {
            EXPECT_EQ(pool.pool_drop().get_property("drop_color"), Variant(c.drop_color));
        }
        EXPECT_EQ(log.error_count(), 0) << testing::PrintToString(log.lines());
        manager.free_now();
    }
}

TEST_F(BackgroundSceneryTest, APoolBackgroundInASceneWithoutWaterIsReported) {
    // Built by hand because scenery() always uses the back yard's layout, which has a pool.
    auto level = Ref<ResourceLevelData>::make();
    level->game_BG = Bg::Pool;
    Global::singleton()->game_para = Ref<RefCounted>(level.get());
    lk::test::LogCapture log;
    auto* manager = root()->add_child(
        std::make_unique<BackgroundManager>(MainGameLayout::load(MainScenes::MainGameFront)));
    manager->init_manager();
    EXPECT_EQ(manager->pool(), nullptr);
    EXPECT_TRUE(log.has(LogLevel::Error, "has a pool but this battle scene has none"));
    EXPECT_EQ(picture(manager->background()), BackgroundManager::background_picture(Bg::Pool))
        << "still shown";
}

// Rain and fog go over the lawn; without a fog scene a fog level is reported and plays on.
TEST_F(BackgroundSceneryTest, OverlaysGoToTheFrontground) {
    lk::test::LogCapture log;
    BackgroundManager& dry = scenery(Bg::FrontDay, false);
    EXPECT_EQ(dry.frontground().child_count(), 0);
    EXPECT_EQ(dry.rain(), nullptr);
    dry.free_now();

    // FrontNight is not the fog background, yet both overlays are expected: they follow is_rain
    // and is_fog, not the picture.
    BackgroundManager& wet = scenery(Bg::FrontNight, true, true);
    auto* rain = dynamic_cast<MainGameRain*>(wet.rain());
    ASSERT_NE(rain, nullptr);
    EXPECT_EQ(rain->parent(), &wet.frontground());
    EXPECT_EQ(rain->get_rect(), layout.rain);
    auto* fog = dynamic_cast<Fog*>(wet.fog());
    ASSERT_NE(fog, nullptr);
    EXPECT_EQ(fog->parent(), &wet.frontground());
    EXPECT_DOUBLE_EQ(fog->global_position().x, Fog::kEndGlobalX) << "off the lawn until the main game";
    wet.free_now();

    SceneLibrary rain_only;
    BackgroundManager::register_scenes(rain_only);
    BackgroundManager& bare = scenery(Bg::FrontNight, true, true, rain_only);
    EXPECT_EQ(bare.fog(), nullptr);
    EXPECT_TRUE(log.has(LogLevel::Error, std::string(BackgroundManager::kFogScene) + " is missing"));
    bare.free_now();
}

TEST_F(BackgroundSceneryTest, TheFogSceneIsUsedOnceRegisteredAndGoesOutBetweenRounds) {
    int outside = 0;
    SceneLibrary scenes;
    // A plain Node with a fog_outside method is enough here, because the manager reaches the fog
    // by method name. The counter must stay 0 through init_manager() and become 1 at the round
    // change.
    scenes.register_scene(std::string(BackgroundManager::kFogScene), [&outside] {
        auto fog = std::make_unique<Node>("Fog");
        fog->register_method("fog_outside", [&outside](const VariantList&) {
            ++outside;
            return Variant();
        });
        return fog;
    });
    lk::test::LogCapture log;
    BackgroundManager& manager = scenery(Bg::Fog, false, true, scenes);
    ASSERT_NE(manager.fog(), nullptr);
    EXPECT_EQ(manager.fog()->parent(), &manager.frontground());
    EXPECT_EQ(outside, 0);
    manager.start_next_game_background_manager_update();
    EXPECT_EQ(outside, 1);
    EXPECT_EQ(log.error_count(), 0) << testing::PrintToString(log.lines());
}

// The rain sound runs while a rain or storm overlay is in a running battle.
TEST_F(BackgroundSceneryTest, RainSoundWhileTheOverlayIsInABattle) {
    const AudioStreamPlayer& player = SoundManager::singleton()->rain_player();
    for (bool storm : {false, true}) {
        SCOPED_TRACE(storm ? "storm" : "rain");
        auto make = [storm]() -> std::unique_ptr<Node> {
            return storm ? std::unique_ptr<Node>(std::make_unique<Stormy>())
                         : std::unique_ptr<Node>(std::make_unique<MainGameRain>());
        };
        // This has to come before set_main_game(), while no battle is registered.
        Node* outside_battle = root()->add_child(make());
        EXPECT_FALSE(player.playing()) << "no battle running";
        outside_battle->free_now();

        Node* battle = root()->make_child<Node>("Battle");
        // The battle is registered before the overlay enters it, since the sound is expected as
        // soon as add_child() returns.
        Global::singleton()->set_main_game(battle);
        Node* overlay = battle->add_child(make());
        EXPECT_TRUE(player.playing());
        // The battle is still registered here, so the silence comes from the overlay leaving and
        // not from the battle ending.
        overlay->free_now();
        EXPECT_FALSE(player.playing()) << "stopped when it left";
        // Without this the storm pass would start with a battle still registered, and its first
        // check needs none.
        Global::singleton()->clear_main_game(battle);
        battle->free_now();
    }
}

TEST_F(BackgroundSceneryTest, ASplashPlaysOnceAndGoes) {
    lk::test::LogCapture log;
    std::unique_ptr<Node> made = SceneRegistry::SPLASH.instantiate();
    auto* splash = dynamic_cast<Splash*>(made.get());
    ASSERT_NE(splash, nullptr);
    ASSERT_TRUE(splash->anim_lib().has_animation("ALL_ANIMS"));
    // The splash frees itself, so its end is watched through a weak reference; the raw pointer
    // must not be used after the clock advances past its life.
    WeakRef<Node> alive(root()->add_child(std::move(made)));
    EXPECT_TRUE(splash->anim_lib().is_playing());
    // The two advances add up to 1.3 s, so the splash has to end somewhere between 0.3 s and 1.3
    // s.
    driver.advance(0.3);
    EXPECT_TRUE(alive.is_alive()) << "still splashing";
    driver.advance(1.0);
    EXPECT_FALSE(alive.is_alive());
    EXPECT_EQ(log.error_count(), 0) << testing::PrintToString(log.lines())
                                    << ": its sound and pictures are there";
}

}  // namespace
}  // namespace lk::game::test
