// The developers' two test screens: a rig looping its idle clip, and the scratch screen's console report
// of its overlapping areas and of a node freed at the end of a frame.
#include <gtest/gtest.h>

#include "engine/anim/animation_player.h"
#include "game/dev_scenes/scratch_test.h"
#include "game/dev_scenes/skeleton_test.h"
#include "tests/menus/menus_fixture.h"

namespace lk::game::test {
namespace {

using DevScenesTest = MenusTest;

TEST_F(DevScenesTest, TheSkeletonTestLoopsItsRigsIdleClip) {
    open(std::string(SkeletonTest::kScenePath));
    auto* player = find<AnimationPlayer>("Character/AnimationPlayer");
    ASSERT_NE(player, nullptr);
    EXPECT_NE(find<Node>("Character/Body"), nullptr) << "the rig's parts stand under the character";
    const double length = player->current_animation_length();
    ASSERT_GT(length, 0.0);
    run_frames(int(length * 60.0) + 30);
    EXPECT_TRUE(player->is_playing()) << "the idle clip loops";
    EXPECT_EQ(player->current_animation(), SkeletonTest::kClip);
    EXPECT_EQ(log.error_count(), 0);
}

TEST_F(DevScenesTest, TheScratchTestReportsItsAreasAndTheFreedNode) {
    open(std::string(ScratchTest::kScenePath));
    run_frames(2);
    EXPECT_TRUE(log.has(LogLevel::Info, "检测到区域2 AlmanacGroundRoof"));
    EXPECT_TRUE(log.has(LogLevel::Info, "区域2检测到区域一"));
    click(*find<Control>("Button"));
    run_frames(2);
    EXPECT_TRUE(log.has(LogLevel::Info, "点击按钮"));
    EXPECT_TRUE(log.has(LogLevel::Info, "之前: [NodeFreed, NodeKept]"));
    EXPECT_TRUE(log.has(LogLevel::Info, "之后: [<freed>, NodeKept]"));
    EXPECT_TRUE(log.has(LogLevel::Info, "节点 已无效"));
    EXPECT_TRUE(log.has(LogLevel::Info, "NodeKept 有效"));
    EXPECT_EQ(find<Node>("NodeFreed"), nullptr);
}

}  // namespace
}  // namespace lk::game::test
