/*
 * Sends both jalapeno events for lane 2 of a 5 by 9 lawn, then checks the flames, the ladders and
 * the answer to a lane that does not exist.
 */
#include <gtest/gtest.h>

#include "battle/lawn_fixture.h"
#include "engine/scene/scene_library.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/fx/bomb_effect_fire.h"

namespace lk::game::test {
namespace {

TEST_F(LawnTest, AJalapenoBurnsEveryCellOfItsLaneAndTakesItsLadders) {
    // The flame's scene has to be in the library before the event asks the cells to burn.
    BombEffectFire::register_scene(SceneLibrary::singleton());
    make_lawn(std::vector<std::string>(5, "GGGGGGGGG"));
    int ladder_deaths = 0;
    for (int r : {1, 2}) {
        auto* ladder = tree.root()->make_child<Node>("Ladder");
        ladder->register_method("ladder_death", [&ladder_deaths, r](const VariantList&) {
            // The weights tell the ladders apart: 1 means only lane 2's was called, 101 means
            // both, and 2 means lane 2's was called twice.
            ladder_deaths += r == 2 ? 1 : 100;
            return Variant();
        });
        cell(r, 4).ladder = ladder;
    }
    EventBus::singleton()->push_event(events::kJalapenoBombEffect, VariantList{Variant(2)});
    EventBus::singleton()->push_event(events::kJalapenoBombItemLane, VariantList{Variant(2)});
    for (int c = 0; c < 9; ++c) {
        // Outside a running battle the flame burns where the lawn lit it.
        auto* fire = dynamic_cast<BombEffectFire*>(cell(2, c).get_node("BombEffect"));
        ASSERT_NE(fire, nullptr) << "column " << c;
        EXPECT_TRUE(fire->is_activated());
        EXPECT_EQ(fire->get_effective_z_index(), 140);
        const Vector2 bottom_middle{cell(2, c).size().x / 2, cell(2, c).size().y};
        EXPECT_EQ(fire->global_position(), cell(2, c).global_position() + bottom_middle);
        EXPECT_EQ(cell(1, c).get_node("BombEffect"), nullptr);
    }
    EXPECT_EQ(ladder_deaths, 1) << "only the lane's ladder";
    lk::test::LogCapture log;
    // Lane 7 lies beyond the five rows, so the call must log an error that names the lane.
    lawn->jalapeno_bomb_effect(7);
    EXPECT_TRUE(log.has(LogLevel::Error, "lane 7"));
}

}  // namespace
}  // namespace lk::game::test
