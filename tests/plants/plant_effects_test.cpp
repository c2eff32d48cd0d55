// The battle effects of plants: the hit stop against the player's speed, the screen flash, the
// planting puff.
#include <gtest/gtest.h>

#include "engine/ui/color_rect.h"
#include "game/fx/canvas_layer_effect.h"
#include "game/fx/hit_stop.h"
#include "game/fx/plant_start_effect.h"
#include "plants/plant_fixture.h"

namespace lk::game::test {
namespace {

using Flash = CanvasLayerEffect::E_CanvasLayerEffectType;

class PlantEffectsTest : public PlantTest {};

TEST_F(PlantEffectsTest, AHitStopIsItsOwnFactorAndLeavesThePlayersSpeedAlone) {
    battle();
    Global& global = *Global::singleton();
    struct Case {
        const char* name;
        // This is multiplied with the hit stop's factor while the stop lasts: a speed of 2.0 gives
        // an effective scale of 2.0 * kFactor.
        double speed_during;  // the player's speed set in the middle of the hit stop, 0 for none
        double speed_after;
    };
    const Case cases[] = {
        {"no change", 0.0, 1.0}, {"sped up during it", 2.0, 2.0}, {"slowed during it", 0.5, 0.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before may have left the speed at 2.0 or 0.5, and the scale expected right
        // after the start assumes 1.0.
        global.set_time_scale(1.0);
        HitStop::start(tree);
        EXPECT_DOUBLE_EQ(tree.effective_time_scale(), HitStop::kFactor);
        // 0.01 s at a hundredth of the pace is 0.0001 s of game time, far below the 1/60 s that a
        // physics step needs.
        const uint64_t before = tree.physics_frames();
        driver.frame(0.01);
        EXPECT_EQ(tree.physics_frames(), before) << "a hundredth of the pace runs no step in 0.01 s";
        if (c.speed_during > 0.0) {
            global.set_time_scale(c.speed_during);
            EXPECT_DOUBLE_EQ(tree.effective_time_scale(), c.speed_during * HitStop::kFactor);
        }
        // This brings the real time to 0.035 s, while the game clock has hardly moved. The stop
        // can only be over by now if it is measured in real time.
        driver.frame(0.025);
        EXPECT_DOUBLE_EQ(tree.time_scale(), c.speed_after) << "the player's speed is as set";
        EXPECT_DOUBLE_EQ(tree.effective_time_scale(), c.speed_after) << "the hit stop is over";
    }
}

TEST_F(PlantEffectsTest, HitStopsOverlapAsOneAndANewScreenStartsWithout) {
    battle();
    HitStop::start(tree);
    driver.frame(0.02);
    HitStop::start(tree);
    EXPECT_DOUBLE_EQ(tree.effective_time_scale(), HitStop::kFactor) << "two at once slow no further";
    // The first stop is now 0.04 s old, past the 0.035 s after which the test above finds one
    // ended, but the second is only 0.02 s old and must hold the factor by itself.
    driver.frame(0.02);
    EXPECT_DOUBLE_EQ(tree.hit_stop_factor(), HitStop::kFactor) << "the second one runs on";
    tree.change_scene_to(std::make_unique<Node>("Menu"));
    // The frame is kept very short so that the change of scene, rather than the passing of time,
    // is what ends the stop.
    driver.frame(0.001);
    EXPECT_DOUBLE_EQ(tree.effective_time_scale(), tree.time_scale()) << "a return or restart drops it";
}

TEST_F(PlantEffectsTest, AFlashRisesAndFallsAndASecondOneRestartsIt) {
    battle();
    auto* layer = main_game->add_child(std::make_unique<CanvasLayerEffect>());
    ColorRect* ice = layer->panel(Flash::Ice);
    // The panel's alpha at rest is the base that a flash rises from and returns to, so the later
    // checks are relative to it.
    const float tint = ice->color().a;
    EXPECT_FALSE(layer->visible());
    EventBus::singleton()->push_event(events::kCanvasLayerEffectOnce, int(Flash::Ice));
    steps(1);
    EXPECT_TRUE(layer->visible()) << "shown at the end of the frame the event came in";
    float peak = 0.0f;
    int peak_step = 0;
    // The strict comparison keeps the first step at which the highest alpha was seen. A flash of
    // 0.3 s lasts 18 steps, so its middle is step 9, with one step allowed either way.
    for (int i = 1; i <= 12; ++i) {
        steps(1);
        if (ice->color().a > peak) {
            peak = ice->color().a;
            peak_step = i;
        }
    }
    EXPECT_NEAR(peak, tint + CanvasLayerEffect::kFlashAlpha, 1e-3);
    EXPECT_NEAR(peak_step, 9, 1) << "the peak at half of 0.3 s";
    // The ice flash is past its peak here and is started again while still falling. The doom flash
    // is given 0.6 s so that it would outlast the ice one.
    layer->canvas_layer_effect_once(Flash::Ice);
    layer->canvas_layer_effect_once(Flash::Doom, 0.6);
    seconds(0.1);
    EXPECT_GT(ice->color().a, tint + 0.15f) << "rising again from where it stood";
    // With the 0.1 s before, 0.35 s have run: the ice flash of 0.3 s is over and the doom flash of
    // 0.6 s is not, yet the layer is already hidden.
    seconds(0.25);
    EXPECT_NEAR(ice->color().a, tint, 1e-3);
    EXPECT_FALSE(layer->visible()) << "the layer hides as soon as either flash ends";
}

TEST_F(PlantEffectsTest, APlantingPuffSoundsAndLeavesAfterItsParticles) {
    battle();
    listen();
    for (bool pool : {false, true}) {
        auto* puff = main_game->add_child(std::make_unique<PlantStartEffect>(pool));
        // Within its burst (a tenth of its lifetime, whatever the emitter's own random draw).
        steps(6);
        EXPECT_GT(puff->particles().alive_count(), 0);
        // Six steps have already run and only five are taken off, so the puff's age comes to its
        // full time plus 0.05 s and one step, enough for it to have left the tree.
        seconds(PlantStartEffect::kLifetime + PlantStartEffect::kAfter + 0.05 - 5.0 / 60.0);
        EXPECT_EQ(main_game->get_node(pool ? "PlantStartEffectWater" : "PlantStartEffect"), nullptr);
    }
    // Comparing the whole list also checks that each puff sounded once, the dry one first as in
    // the loop.
    EXPECT_EQ(played("SFX"), (std::vector<std::string>{"plant1", "plant_water"}));
}

}  // namespace
}  // namespace lk::game::test
