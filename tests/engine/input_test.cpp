/*
 * Feeds hand-made key, mouse and wheel events to an Input and checks the state it derives from
 * them through an InputMap. An action has a level (pressed) and two edges (just pressed, just
 * released); the edges last until the next flush_frame, so most tests flush, feed and then compare
 * all three at once. Calling flush_frame with a new number stands for the start of a frame, and
 * its place between the feeds decides which edges are still visible. Later tests cover losing all
 * held input at once, presses made by code, and bad arguments.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/input_fixtures.h"
#include "support/log_capture.h"

namespace lk {
namespace {

using test::kCtrl;
using test::key;
using test::wheel;

// The four actions are picked to overlap: "shovel" and "save" share the S key but only "save"
// names Ctrl, "card" has both a key and a mouse button, and "zoom" hangs on a wheel step that has
// no held state.
class InputTest : public testing::Test {
  protected:
    InputTest() {
        map.add_action("shovel");
        map.action_add_event("shovel", InputEventMatcher::key(SDLK_s));
        map.add_action("card");
        map.action_add_event("card", InputEventMatcher::physical_key(SDL_SCANCODE_1));
        map.action_add_event("card", InputEventMatcher::mouse_button(MouseButton::Left));
        map.add_action("save");
        map.action_add_event("save", InputEventMatcher::key(SDLK_s, kCtrl));
        map.add_action("zoom");
        map.action_add_event("zoom", InputEventMatcher::mouse_button(MouseButton::WheelUp));
    }

    void feed(const InputEvent& e) { input.parse_input_event(e); }

    // pressed, just pressed, just released.
    std::tuple<bool, bool, bool> action(std::string_view name) const {
        return {input.is_action_pressed(name), input.is_action_just_pressed(name),
                input.is_action_just_released(name)};
    }

    InputMap map;
    // Must stay below map, since members are built in the order of declaration and this one takes
    // map. It is also built before the constructor body adds the actions, so the tests rely on
    // later additions to map being seen.
    Input input{map};
};

using State = std::tuple<bool, bool, bool>;
constexpr State kIdle{false, false, false};
constexpr State kJustPressed{true, true, false};
constexpr State kHeld{true, false, false};
constexpr State kJustReleased{false, false, true};

TEST_F(InputTest, JustPressedAndReleasedLastOneFrame) {
    EXPECT_EQ(action("shovel"), kIdle);
    input.flush_frame(1);
    feed(key(SDLK_s, SDL_SCANCODE_S, true));
    EXPECT_EQ(action("shovel"), kJustPressed);
    // The last argument marks an auto-repeat. Within the frame of the press it neither clears the
    // edge nor adds one.
    feed(key(SDLK_s, SDL_SCANCODE_S, true, {}, true));
    EXPECT_EQ(action("shovel"), kJustPressed);

    input.flush_frame(2);
    EXPECT_EQ(action("shovel"), kHeld);
    feed(key(SDLK_s, SDL_SCANCODE_S, true, {}, true));
    EXPECT_EQ(action("shovel"), kHeld) << "an auto-repeat is not a new press";
    feed(key(SDLK_s, SDL_SCANCODE_S, false));
    EXPECT_EQ(action("shovel"), kJustReleased);

    input.flush_frame(3);
    EXPECT_EQ(action("shovel"), kIdle);
}

TEST_F(InputTest, TapWithinOneFrameIsNotLost) {
    input.flush_frame(7);
    feed(key(SDLK_s, SDL_SCANCODE_S, true));
    feed(key(SDLK_s, SDL_SCANCODE_S, false));
    // The key is up again, so the level is false, but both edges stay readable until the next
    // flush. Code that looks once a frame still sees the tap.
    EXPECT_EQ(action("shovel"), State(false, true, true));
}

TEST_F(InputTest, ActionHeldWhileAnyBindingIsHeld) {
    input.flush_frame(1);
    feed(key(SDLK_1, SDL_SCANCODE_1, true));
    feed(InputEventMouseButton(MouseButton::Left, true));
    input.flush_frame(2);
    feed(key(SDLK_1, SDL_SCANCODE_1, false));
    // The left button still holds the action, so letting go of the key gives no edge. Only the
    // release of the last held binding does.
    EXPECT_EQ(action("card"), kHeld);
    feed(InputEventMouseButton(MouseButton::Left, false));
    EXPECT_EQ(action("card"), kJustReleased);
}

TEST_F(InputTest, ModifierLetGoFirstStillReleases) {
    input.flush_frame(1);
    feed(key(SDLK_s, SDL_SCANCODE_S, true, kCtrl));
    EXPECT_EQ(action("save"), kJustPressed);
    EXPECT_EQ(action("shovel"), kJustPressed) << "a binding naming no modifiers takes any";
    input.flush_frame(2);
    feed(key(SDLK_s, SDL_SCANCODE_S, false));
    // This release carries no Ctrl, so it would not match the binding if its modifiers were
    // compared again. The release has to be tied to the press by the key alone.
    EXPECT_EQ(action("save"), kJustReleased);
}

TEST_F(InputTest, KeysByLogicalAndPhysicalCode) {
    // a on an AZERTY keyboard: the key in QWERTY's Q place.
    feed(key(SDLK_a, SDL_SCANCODE_Q, true));
    EXPECT_TRUE(input.is_key_pressed(SDLK_a));
    EXPECT_TRUE(input.is_physical_key_pressed(SDL_SCANCODE_Q));
    EXPECT_FALSE(input.is_key_pressed(SDLK_q));
    EXPECT_FALSE(input.is_physical_key_pressed(SDL_SCANCODE_A));

    // The layout switched while the key was held: the release still finds it by its place.
    feed(key(SDLK_q, SDL_SCANCODE_Q, false));
    EXPECT_FALSE(input.is_key_pressed(SDLK_a));
    EXPECT_FALSE(input.is_physical_key_pressed(SDL_SCANCODE_Q));
}

TEST_F(InputTest, MouseButtonsAndPosition) {
    InputEventMouseButton down(MouseButton::Right, true, {120, 80});
    feed(down);
    EXPECT_TRUE(input.is_mouse_button_pressed(MouseButton::Right));
    EXPECT_EQ(input.get_mouse_button_mask(), mouse_button_bit(MouseButton::Right));
    EXPECT_EQ(input.get_mouse_position(), Vector2(120, 80));

    InputEventMouseMotion motion;
    motion.position = {130, 95};
    motion.relative = {10, 15};
    feed(motion);
    EXPECT_EQ(input.get_mouse_position(), Vector2(130, 95));

    feed(InputEventMouseButton(MouseButton::Right, false, {131, 96}));
    EXPECT_FALSE(input.is_mouse_button_pressed(MouseButton::Right));
    // A button event moves the known position too, not only a motion event: (130, 95) becomes
    // (131, 96) with no motion in between.
    EXPECT_EQ(input.get_mouse_position(), Vector2(131, 96));
}

TEST_F(InputTest, WheelStepsAreMomentary) {
    input.flush_frame(4);
    feed(wheel(MouseButton::WheelUp));
    // One wheel step counts as press and release together, so both edges are set while neither the
    // action nor the button is ever seen as held.
    EXPECT_EQ(action("zoom"), State(false, true, true));
    EXPECT_FALSE(input.is_mouse_button_pressed(MouseButton::WheelUp));

    input.flush_frame(5);
    feed(wheel(MouseButton::WheelUp, 0.1));  // under the deadzone
    feed(InputEventMouseButton(MouseButton::WheelUp, false));
    // Neither event leaves a trace: the 0.1 step is too weak to press, and the release has no
    // press to end.
    EXPECT_EQ(action("zoom"), kIdle);
}

TEST_F(InputTest, ReleaseAllLetsGoOfEverythingOnce) {
    input.flush_frame(1);
    feed(key(SDLK_s, SDL_SCANCODE_S, true));
    feed(InputEventMouseButton(MouseButton::Left, true));
    // Flushing here drops the press edges of frame 1. Without it the checks below would see just
    // pressed and just released together.
    input.flush_frame(2);
    input.release_all();
    EXPECT_EQ(action("shovel"), kJustReleased);
    EXPECT_EQ(action("card"), kJustReleased);
    EXPECT_FALSE(input.is_key_pressed(SDLK_s));
    EXPECT_EQ(input.get_mouse_button_mask(), 0u);
    feed(key(SDLK_s, SDL_SCANCODE_S, true, {}, true));
    EXPECT_EQ(action("shovel"), kJustReleased) << "the auto-repeat of a key still down presses nothing";

    // The real releases arrive after focus returns: nothing is released a second time.
    input.flush_frame(3);
    feed(key(SDLK_s, SDL_SCANCODE_S, false));
    feed(InputEventMouseButton(MouseButton::Left, false));
    EXPECT_EQ(action("shovel"), kIdle);
    EXPECT_EQ(action("card"), kIdle);
}

TEST_F(InputTest, SyntheticPressAndRelease) {
    input.flush_frame(1);
    input.action_press("card", 0.5);
    EXPECT_EQ(action("card"), kJustPressed);
    EXPECT_DOUBLE_EQ(input.get_action_strength("card"), 0.5);
    feed(key(SDLK_1, SDL_SCANCODE_1, true));
    // The real key at full strength joins the synthetic press of 0.5, and the action reports 1.0.
    EXPECT_DOUBLE_EQ(input.get_action_strength("card"), 1.0);

    input.flush_frame(2);
    input.action_release("card");
    // The synthetic release ends the whole action although key 1 is still down. When that key
    // comes up in frame 3 it therefore causes no second edge.
    EXPECT_EQ(action("card"), kJustReleased);
    EXPECT_DOUBLE_EQ(input.get_action_strength("card"), 0.0);
    input.flush_frame(3);
    feed(key(SDLK_1, SDL_SCANCODE_1, false));
    EXPECT_EQ(action("card"), kIdle);
}

TEST_F(InputTest, UnknownActionsAndBadStrengthAreReported) {
    test::LogCapture log;
    EXPECT_FALSE(input.is_action_pressed("missing"));
    EXPECT_FALSE(input.is_action_just_pressed("missing"));
    input.action_press("missing");
    input.action_press("shovel", 0.0);
    input.action_press("shovel", 1.5);
    EXPECT_EQ(action("shovel"), kIdle);
    // One line for each bad call: three name the missing action and two give a strength out of
    // range. The range leaves out 0.0 and takes in 1.0, so 0.0 and 1.5 are both refused and
    // "shovel" stays idle.
    ASSERT_EQ(log.lines().size(), 5u);
    EXPECT_TRUE(log.contains("is_action_just_pressed: no action \"missing\""));
    EXPECT_TRUE(log.contains("strength must be in (0, 1]"));
}

TEST_F(InputTest, EventsWithoutScancodeAreHeldByKeyCode) {
    feed(key(SDLK_s, SDL_SCANCODE_UNKNOWN, true));
    EXPECT_TRUE(input.is_key_pressed(SDLK_s));
    // The unknown scancode stands for no particular key, so asking for it answers false even while
    // such a key is held. The key is tracked by its key code instead, and the release must find it
    // the same way.
    EXPECT_FALSE(input.is_physical_key_pressed(SDL_SCANCODE_UNKNOWN));
    EXPECT_TRUE(input.is_action_pressed("shovel"));
    feed(key(SDLK_s, SDL_SCANCODE_UNKNOWN, false));
    EXPECT_FALSE(input.is_key_pressed(SDLK_s));
    EXPECT_FALSE(input.is_action_pressed("shovel"));
}

}  // namespace
}  // namespace lk
