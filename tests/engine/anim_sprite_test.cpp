/*
 * Checks how an animated sprite turns stepped time into a frame index, a texture and end notices.
 * The fixture fills one frame set with a looping and a non-looping animation, and its signal
 * handlers append to `events`, so a test steps the driver and compares the sprite's state with
 * that list. Step counts rest on physics steps of 1/60 s and on the rates and durations set here.
 */
#include <gtest/gtest.h>

#include "engine/anim/animated_sprite_2d.h"
#include "support/log_capture.h"
#include "support/tree_fixture.h"

namespace lk {
namespace {

class SpriteTest : public test::TreeTest {
  protected:
    void SetUp() override {
        frames = Ref<SpriteFrames>::make();
        frames->add_animation("idle", 10.0, true);  // 0.1 s a frame
        frames->add_frame("idle", "res/assets/sun_0.svg");
        frames->add_frame("idle", "res/assets/sun_1.svg", 2.0);  // twice as long
        frames->add_frame("idle", "res/assets/sun_2.svg");
        frames->add_animation("pop", 20.0, false);
        frames->add_frame("pop", "res/assets/pop_0.svg");
        frames->add_frame("pop", "res/assets/pop_1.svg");
        sprite = root()->make_child<AnimatedSprite2D>();
        sprite->set_sprite_frames(frames);
        sprite->animation_finished.connect([this] { events.push_back("finished"); });
        sprite->animation_looped.connect([this] { events.push_back("looped"); });
    }
    Ref<SpriteFrames> frames;
    AnimatedSprite2D* sprite = nullptr;
};

TEST_F(SpriteTest, FramesFollowSpeedAndDuration) {
    sprite->play("idle");
    EXPECT_EQ(sprite->current_texture(), "res/assets/sun_0.svg");
    driver.step_physics(6);
    EXPECT_EQ(sprite->frame(), 1);
    driver.step_physics(11);
    EXPECT_EQ(sprite->frame(), 1);  // the long frame
    driver.step_physics(1);
    EXPECT_EQ(sprite->current_texture(), "res/assets/sun_2.svg");
    driver.step_physics(6);
    EXPECT_EQ(sprite->frame(), 0);
    EXPECT_EQ(events, std::vector<std::string>{"looped"});
    sprite->set_speed_scale(0.0);
    driver.step_physics(30);
    EXPECT_EQ(sprite->frame(), 0);
}

TEST_F(SpriteTest, AnimationThatDoesNotLoopStopsOnItsLastFrame) {
    sprite->play("pop");
    driver.step_physics(6);  // two frames of 0.05 s
    EXPECT_EQ(events, std::vector<std::string>{"finished"});
    EXPECT_FALSE(sprite->is_playing());
    EXPECT_EQ(sprite->frame(), 1);
    driver.step_physics(10);
    EXPECT_EQ(events.size(), 1u);
    sprite->play();  // a finished animation starts over
    EXPECT_EQ(sprite->frame(), 0);
    EXPECT_TRUE(sprite->is_playing());
}

TEST_F(SpriteTest, FrameAndAnimationByName) {
    test::LogCapture log;
    EXPECT_TRUE(sprite->set_property("animation", "pop"));
    // "pop" has two frames, so 5 ends at index 1; the three frames of "idle" would allow 2.
    EXPECT_TRUE(sprite->set_property("frame", 5));  // clamped
    EXPECT_EQ(sprite->frame(), 1);
    EXPECT_EQ(sprite->get_property("animation"), Variant("pop"));
    // A refused name neither replaces the animation set above nor starts it.
    sprite->play("dance");
    EXPECT_TRUE(log.contains("no animation \"dance\""));
    EXPECT_EQ(sprite->animation(), "pop");
    EXPECT_FALSE(sprite->is_playing());
}

}  // namespace
}  // namespace lk
