/*
 * Checks input events by themselves: telling their kind through the base class, what counts as
 * pressed or echo, marking as handled, and translating SDL buttons and modifiers. Questions about
 * actions are passed on to an InputMap, which is the shared game map unless the caller hands over
 * another.
 */
#include "engine/input/input_event.h"

#include <gtest/gtest.h>

#include "engine/input/input_map.h"
#include "engine/input_fixtures.h"
#include "support/log_capture.h"

namespace lk {
namespace {

TEST(InputEvent, AsGivesTheEventOnlyAsItsOwnKind) {
    InputEventKey k;
    InputEventMouseButton b;
    InputEventMouseMotion m;
    InputEventText t("é");
    // Held through base pointers, so as() has to find the kind from the event itself and not from
    // its static type. The order matches the types below, and the loop compares by index.
    const InputEvent* events[] = {&k, &b, &m, &t};
    const InputEvent::Type types[] = {InputEvent::Type::Key, InputEvent::Type::MouseButton,
                                      InputEvent::Type::MouseMotion, InputEvent::Type::Text};
    for (int i = 0; i < 4; ++i) {
        const InputEvent& e = *events[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(e.type(), types[i]);
        EXPECT_EQ(e.as<InputEventKey>() != nullptr, i == 0);
        EXPECT_EQ(e.as<InputEventMouseButton>() != nullptr, i == 1);
        EXPECT_EQ(e.as<InputEventMouseMotion>() != nullptr, i == 2);
        EXPECT_EQ(e.as<InputEventText>() != nullptr, i == 3);
        EXPECT_EQ(e.as<InputEventMouse>() != nullptr, i == 1 || i == 2) << "both pointer kinds share a base";
    }
    EXPECT_EQ(t.text, "é");
}

TEST(InputEvent, PressedAndEchoByKind) {
    InputEventKey press(SDLK_a, SDL_SCANCODE_A, true);
    InputEventKey echo = test::key(SDLK_a, SDL_SCANCODE_A, true, {}, true);
    InputEventMouseButton release(MouseButton::Left, false);
    InputEventMouseMotion motion;
    motion.button_mask = mouse_button_bit(MouseButton::Left);

    EXPECT_TRUE(press.is_pressed());
    EXPECT_FALSE(press.is_echo());
    EXPECT_TRUE(echo.is_echo());
    EXPECT_FALSE(release.is_pressed());
    EXPECT_FALSE(motion.is_pressed()) << "a drag is not a press";
    EXPECT_TRUE(test::wheel(MouseButton::WheelDown).is_pressed());
}

TEST(InputEvent, AcceptMarksHandled) {
    InputEventMouseButton e(MouseButton::Left, true, {10, 20});
    EXPECT_FALSE(e.handled());
    // Accepting through the base reference must mark the original event, since that is the object
    // its sender looks at afterwards.
    InputEvent& routed = e;
    routed.accept();
    EXPECT_TRUE(e.handled());
}

// Each button has one bit. None has no bit, and neither has 40, whose shift would not fit a 32-bit
// mask.
TEST(InputEvent, MouseButtonBits) {
    EXPECT_EQ(mouse_button_bit(MouseButton::None), 0u);
    EXPECT_EQ(mouse_button_bit(MouseButton::Left), 1u);
    EXPECT_EQ(mouse_button_bit(MouseButton::Middle), 4u);
    EXPECT_EQ(mouse_button_bit(MouseButton::WheelRight), 64u);
    EXPECT_EQ(mouse_button_bit(MouseButton(40)), 0u);
    EXPECT_FALSE(is_wheel(MouseButton::Middle));
    EXPECT_TRUE(is_wheel(MouseButton::WheelUp));
    EXPECT_TRUE(is_wheel(MouseButton::WheelRight));
}

TEST(InputEvent, ModifiersFromSdl) {
    struct Case {
        uint16_t sdl;
        KeyModifiers mods;
    };
    const Case cases[] = {
        {KMOD_NONE, {}},
        {KMOD_LSHIFT, {.shift = true}},
        {KMOD_RCTRL, {.ctrl = true}},
        {KMOD_LALT | KMOD_RGUI, {.alt = true, .meta = true}},
        {KMOD_NUM | KMOD_CAPS, {}},  // lock states are not modifiers
    };
    // Left and right keys give the same flag, and several may be set at once.
    for (const Case& c : cases) {
        EXPECT_EQ(KeyModifiers::from_sdl(c.sdl), c.mods) << c.sdl;
    }
}

TEST(InputEvent, ActionHelpersUseTheGameMapByDefault) {
    InputMap& game = InputMap::singleton();
    game.add_action("input_event_test_action");
    game.action_add_event("input_event_test_action", InputEventMatcher::key(SDLK_F5));
    InputEventKey press(SDLK_F5, SDL_SCANCODE_F5, true);
    EXPECT_TRUE(press.is_action("input_event_test_action"));
    EXPECT_TRUE(press.is_action_pressed("input_event_test_action"));
    EXPECT_FALSE(press.is_action_released("input_event_test_action"));

    InputMap other;
    other.add_action("input_event_test_action");
    EXPECT_FALSE(press.is_action("input_event_test_action", false, &other));
    // The game map outlives this test, so the action has to go. The checks above are EXPECTs,
    // which carry on after a failure and still reach this line.
    game.erase_action("input_event_test_action");
}

TEST(InputEvent, UnknownActionIsReported) {
    test::LogCapture log;
    InputMap map;
    // The empty map is passed explicitly; the query answers false and logs the unknown name.
    EXPECT_FALSE(InputEventKey(SDLK_a, SDL_SCANCODE_A, true).is_action_pressed("nope", false, false, &map));
    EXPECT_TRUE(log.contains("no action \"nope\""));
}

}  // namespace
}  // namespace lk
