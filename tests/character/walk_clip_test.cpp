#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/animation_player.h"
#include "engine/scene/scene_library.h"
#include "game/character/components/anim_component_base.h"
#include "move_fixture.h"
#include "support/log_capture.h"

namespace lk::game::test {
namespace {

class WalkClip : public MoveTest {};

// The shipped walk cycle, replayed each time it ends as the zombie's animation does, carries the shipped
// zombie (a Ground walker, wired by the zombie base) without a jerk back where one cycle hands over to the
// next.
TEST_F(WalkClip, ShippedWalkCarriesAGroundWalkerSmoothlyOverSeveralCycles) {
    lk::test::LogCapture log;
    auto made = SceneLibrary::singleton().instance(kTestZombieScene);
    ASSERT_TRUE(made);
    auto* zombie = static_cast<TestZombie*>(made.get());
    zombie->lane = 0;
    zombie->set_position({700.0, 300.0});
    enter(std::unique_ptr<TestZombie>(static_cast<TestZombie*>(made.release())));
    ASSERT_NE(zombie->move_component(), nullptr);
    auto* player = zombie->get_node_as<AnimationPlayer>("AnimationPlayer");
    ASSERT_TRUE(player);
    int cycles = 0;
    player->animation_finished.connect(player, [player, &cycles](const std::string& name) {
        ++cycles;
        player->play(name);
    });
    player->play("walk");

    std::vector<double> xs{zombie->position().x};
    seconds(1.0 / 60.0);  // the random start factor sets the clip's pace
    for (int i = 0; i < 5 * SceneTree::kPhysicsTicksPerSecond; ++i) {
        steps();
        xs.push_back(zombie->position().x);
    }
    EXPECT_GE(cycles, 2);
    for (size_t i = 1; i < xs.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        ASSERT_LE(xs[i], xs[i - 1] + 1e-9);  // never back
        ASSERT_GT(xs[i], xs[i - 1] - 1.0);   // never a leap either
    }
    // 24 px a cycle of 1.6 s at 0.9 to 1.1 times its pace, less the steps each hand-over re-reads.
    EXPECT_GT(xs.front() - xs.back(), 5.0 / 1.6 * 24.0 * 0.8);
    EXPECT_EQ(log.error_count(), 0) << (log.empty() ? "" : log.lines().front());
}

}  // namespace
}  // namespace lk::game::test
