/*
 * Checks how InputMap ties events to named actions: matching, changing bindings, saving and
 * loading them as variants, and refusing bad requests. Two tables drive most of it, one of events
 * against bindings and one of damaged saved entries, and each row runs as a test of its own on a
 * fresh map. Refusals don't throw; they leave a line in the log, so a LogCapture is set up before
 * the calls whose reports are checked. Most tests use local maps passed to the event's queries by
 * pointer, which keeps the shared game map out of them.
 */
#include "engine/input/input_map.h"

#include <gtest/gtest.h>

#include <variant>

#include "engine/input_fixtures.h"
#include "support/log_capture.h"

namespace lk {
namespace {

using test::kCtrl;
using test::kCtrlShift;
using test::key;
using test::wheel;

using AnyEvent = std::variant<InputEventKey, InputEventMouseButton, InputEventMouseMotion, InputEventText>;

// The variant stores the concrete event by value, and this gives a base reference into it, valid
// as long as the variant lives. The return type is spelled out because std::visit needs the same
// one for each alternative, and without it the lambda would return copies.
const InputEvent& as_event(const AnyEvent& e) {
    return std::visit([](const auto& v) -> const InputEvent& { return v; }, e);
}

// One binding, one event and the answers expected. Rows are filled by position, so the three
// adjacent results must stay in this order. An event may belong to the action without being a
// press or a release, as an echo does.
struct MatchCase {
    const char* name;
    InputEventMatcher binding;
    AnyEvent event;
    // When set, modifiers held but not named in the binding rule the match out: Ctrl+S fits a
    // plain S binding only while this is false.
    bool exact;
    bool is_action;
    bool pressed;
    bool released;
    // Zero for a release, for a step below the deadzone and for no match at all; is_action tells
    // these apart.
    double strength;
};

// q is where a is on an AZERTY layout: logical and physical bindings must tell them apart.
const MatchCase kMatchCases[] = {
    {"logical_press", InputEventMatcher::key(SDLK_a), key(SDLK_a, SDL_SCANCODE_A, true), false, true, true,
     false, 1},
    {"logical_other_layout", InputEventMatcher::key(SDLK_a), key(SDLK_q, SDL_SCANCODE_A, true), false, false,
     false, false, 0},
    {"physical_other_layout", InputEventMatcher::physical_key(SDL_SCANCODE_A),
     key(SDLK_q, SDL_SCANCODE_A, true), false, true, true, false, 1},
    {"physical_wrong_place", InputEventMatcher::physical_key(SDL_SCANCODE_A),
     key(SDLK_a, SDL_SCANCODE_Q, true), false, false, false, false, 0},
    {"logical_release", InputEventMatcher::key(SDLK_a), key(SDLK_a, SDL_SCANCODE_A, false), false, true,
     false, true, 0},
    {"echo_not_pressed", InputEventMatcher::key(SDLK_a), key(SDLK_a, SDL_SCANCODE_A, true, {}, true), false,
     true, false, false, 1},
    {"unnamed_mods_any", InputEventMatcher::key(SDLK_s), key(SDLK_s, SDL_SCANCODE_S, true, kCtrl), false,
     true, true, false, 1},
    {"unnamed_mods_exact", InputEventMatcher::key(SDLK_s), key(SDLK_s, SDL_SCANCODE_S, true, kCtrl), true,
     false, false, false, 0},
    {"ctrl_s_without_ctrl", InputEventMatcher::key(SDLK_s, kCtrl), key(SDLK_s, SDL_SCANCODE_S, true), false,
     false, false, false, 0},
    {"ctrl_s", InputEventMatcher::key(SDLK_s, kCtrl), key(SDLK_s, SDL_SCANCODE_S, true, kCtrl), true, true,
     true, false, 1},
    {"ctrl_s_extra_shift", InputEventMatcher::key(SDLK_s, kCtrl),
     key(SDLK_s, SDL_SCANCODE_S, true, kCtrlShift), false, false, false, false, 0},
    {"ctrl_s_released_after_ctrl", InputEventMatcher::key(SDLK_s, kCtrl), key(SDLK_s, SDL_SCANCODE_S, false),
     false, true, false, true, 0},
    {"named_no_mods", InputEventMatcher::physical_key(SDL_SCANCODE_S, KeyModifiers{}),
     key(SDLK_s, SDL_SCANCODE_S, true, kCtrl), false, false, false, false, 0},
    {"left_button", InputEventMatcher::mouse_button(MouseButton::Left),
     InputEventMouseButton(MouseButton::Left, true), false, true, true, false, 1},
    {"other_button", InputEventMatcher::mouse_button(MouseButton::Left),
     InputEventMouseButton(MouseButton::Right, true), false, false, false, false, 0},
    {"wheel_step", InputEventMatcher::mouse_button(MouseButton::WheelUp), wheel(MouseButton::WheelUp), false,
     true, true, false, 1},
    {"wheel_other_way", InputEventMatcher::mouse_button(MouseButton::WheelUp), wheel(MouseButton::WheelDown),
     false, false, false, false, 0},
    {"wheel_fraction_below_deadzone", InputEventMatcher::mouse_button(MouseButton::WheelUp),
     wheel(MouseButton::WheelUp, 0.2), false, true, false, false, 0},
    {"wheel_fraction_above_deadzone", InputEventMatcher::mouse_button(MouseButton::WheelUp),
     wheel(MouseButton::WheelUp, 0.75), false, true, true, false, 0.75},
    {"wheel_many_notches_capped", InputEventMatcher::mouse_button(MouseButton::WheelUp),
     wheel(MouseButton::WheelUp, 3.0), false, true, true, false, 1},
    {"key_binding_mouse_event", InputEventMatcher::key(SDLK_a),
     InputEventMouseButton(MouseButton::Left, true), false, false, false, false, 0},
    {"button_binding_key_event", InputEventMatcher::mouse_button(MouseButton::Left),
     key(SDLK_a, SDL_SCANCODE_A, true), false, false, false, false, 0},
    {"motion_never", InputEventMatcher::mouse_button(MouseButton::Left), InputEventMouseMotion(), false,
     false, false, false, 0},
    {"text_never", InputEventMatcher::key(SDLK_a), InputEventText("a"), false, false, false, false, 0},
};

// Lets GoogleTest show the row's name, found by argument-dependent lookup.
void PrintTo(const MatchCase& c, std::ostream* os) {
    *os << c.name;
}

// The rows settle some less obvious rules. A binding without modifiers accepts any unless exact,
// while one that names an empty set refuses Ctrl. A release is matched without its modifiers, so
// letting go of Ctrl before S still ends the action. A wheel step's strength is its factor capped
// at 1: 3.0 gives 1 and 0.75 stays, but 0.2 lies below the default deadzone and gives 0 without a
// press.
class InputMapMatch : public testing::TestWithParam<MatchCase> {};

TEST_P(InputMapMatch, EventFitsBinding) {
    const MatchCase& c = GetParam();
    InputMap map;
    map.add_action("act");
    map.action_add_event("act", c.binding);
    const InputEvent& e = as_event(c.event);

    // The map and the event are asked the same question and must agree, as the event's queries are
    // given this map.
    EXPECT_EQ(map.event_is_action(e, "act", c.exact), c.is_action);
    EXPECT_EQ(e.is_action("act", c.exact, &map), c.is_action);
    EXPECT_EQ(e.is_action_pressed("act", false, c.exact, &map), c.pressed);
    EXPECT_EQ(e.is_action_released("act", c.exact, &map), c.released);
    // match_event returns no value when the event doesn't fit, which is read here as strength 0.
    std::optional<InputMap::ActionMatch> m = map.match_event(e, "act", c.exact);
    EXPECT_DOUBLE_EQ(m ? m->strength : 0.0, c.strength);
}

INSTANTIATE_TEST_SUITE_P(Cases, InputMapMatch, testing::ValuesIn(kMatchCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InputMap, EchoCountsAsPressOnlyWhenAllowed) {
    InputMap map;
    map.add_action("act");
    map.action_add_event("act", InputEventMatcher::key(SDLK_a));
    InputEventKey echo = key(SDLK_a, SDL_SCANCODE_A, true, {}, true);
    // The second argument allows echoes. Without it a held key acts once; with it each repeat
    // counts as a press.
    EXPECT_FALSE(echo.is_action_pressed("act", false, false, &map));
    EXPECT_TRUE(echo.is_action_pressed("act", true, false, &map));
}

TEST(InputMap, DeadzoneDecidesWhetherAStepPresses) {
    InputMap map;
    // With the default deadzone a step of 0.2 is no press, as a row of the table above shows;
    // lowering it to 0.1 makes the same step count.
    map.add_action("zoom", 0.1);
    map.action_add_event("zoom", InputEventMatcher::mouse_button(MouseButton::WheelUp));
    EXPECT_TRUE(wheel(MouseButton::WheelUp, 0.2).is_action_pressed("zoom", false, false, &map));
    EXPECT_DOUBLE_EQ(map.action_get_deadzone("zoom"), 0.1);
}

TEST(InputMap, RebindingReplacesTheOldBinding) {
    InputMap map;
    map.add_action("shovel");
    map.add_action("card");
    map.action_add_event("shovel", InputEventMatcher::key(SDLK_s));
    map.action_add_event("card", InputEventMatcher::key(SDLK_1));

    // Replaces the whole list, so the old key stops working without being removed first.
    map.action_set_events("shovel", {InputEventMatcher::key(SDLK_d)});
    EXPECT_FALSE(map.event_is_action(key(SDLK_s, SDL_SCANCODE_S, true), "shovel"));
    EXPECT_TRUE(map.event_is_action(key(SDLK_d, SDL_SCANCODE_D, true), "shovel"));

    // Loading replaces the bindings of the actions it names and leaves others as they are, which
    // is why card keeps its key. Scancode 5 is SDL_SCANCODE_B.
    map.load_from_variant({{"shovel", VariantList{VariantMap{{"type", "physical_key"}, {"scancode", 5}}}}});
    EXPECT_FALSE(map.event_is_action(key(SDLK_d, SDL_SCANCODE_D, true), "shovel"));
    EXPECT_EQ(map.action_get_events("shovel"),
              std::vector<InputEventMatcher>{InputEventMatcher::physical_key(SDL_SCANCODE_B)});
    EXPECT_EQ(map.action_get_events("card"), std::vector<InputEventMatcher>{InputEventMatcher::key(SDLK_1)});

    // An empty list is a valid choice and unbinds the action. That differs from a list whose
    // entries are all damaged, which leaves the old bindings in place.
    map.load_from_variant({{"shovel", VariantList{}}});
    EXPECT_TRUE(map.action_get_events("shovel").empty());
}

TEST(InputMap, SavedBindingsRoundTrip) {
    InputMap map;
    map.add_action("shovel");
    map.add_action("zoom_in");
    map.add_action("unbound");
    // The three bindings differ in how they treat modifiers: a named set, a named empty set and
    // none named. The last two match differently, so saving must keep them distinct. An action
    // with no binding has to survive as well.
    map.action_add_event("shovel", InputEventMatcher::key(SDLK_s, kCtrlShift));
    map.action_add_event("shovel", InputEventMatcher::physical_key(SDL_SCANCODE_F1, KeyModifiers{}));
    map.action_add_event("shovel", InputEventMatcher::key(SDLK_F2));
    map.action_add_event("zoom_in", InputEventMatcher::mouse_button(MouseButton::WheelUp));

    test::LogCapture log;
    InputMap loaded;
    // The loaded map starts empty, so loading must create the actions too. The silent log shows
    // that no entry was skipped on the way.
    loaded.load_from_variant(map.to_variant());
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(loaded.get_actions(), map.get_actions());
    for (const std::string& action : map.get_actions()) {
        EXPECT_EQ(loaded.action_get_events(action), map.action_get_events(action)) << action;
    }
    // Saving a second time must give the same data, so repeated saving and loading doesn't drift.
    EXPECT_EQ(Variant(loaded.to_variant()), Variant(map.to_variant()));
}

TEST(InputMap, SavedKeyCodesMayBeWholeReals) {
    // Numbers read back from JSON arrive as reals.
    InputMap map;
    // 97 is the character code of a, which SDL uses as its keycode. A real is accepted only when
    // whole; 97.5 is refused in the table below.
    map.load_from_variant({{"act", VariantList{VariantMap{{"type", "key"}, {"keycode", 97.0}}}}});
    EXPECT_EQ(map.action_get_events("act"), std::vector<InputEventMatcher>{InputEventMatcher::key(SDLK_a)});
}

// A saved binding that can't be used, with a part of the message it must produce.
struct BadEntry {
    const char* name;
    Variant description;
    const char* error;
};

// Numbers fail in two ways. Those that are no whole number of the expected size, such as 97.5 or 1
// << 40, are reported by key; whole ones that name no key or button are out of range. Buttons run
// from 1 to 7, so both 0 and 8 are refused, and 600 lies beyond SDL's 512 scancodes.
const BadEntry kBadEntries[] = {
    {"not_a_map", Variant(5), "not a map"},
    {"no_type", VariantMap{{"keycode", 97}}, "unknown event type (none)"},
    {"unknown_type", VariantMap{{"type", "joystick"}, {"button", 1}}, "unknown event type joystick"},
    {"type_not_text", VariantMap{{"type", 1}, {"keycode", 97}}, "unknown event type"},
    {"no_keycode", VariantMap{{"type", "key"}}, "\"keycode\" must be a whole number"},
    {"keycode_text", VariantMap{{"type", "key"}, {"keycode", "a"}}, "\"keycode\" must be a whole number"},
    {"keycode_fraction", VariantMap{{"type", "key"}, {"keycode", 97.5}},
     "\"keycode\" must be a whole number"},
    {"keycode_huge", VariantMap{{"type", "key"}, {"keycode", int64_t(1) << 40}},
     "\"keycode\" must be a whole number"},
    {"keycode_unknown", VariantMap{{"type", "key"}, {"keycode", 0}}, "out of range: 0"},
    {"keycode_negative", VariantMap{{"type", "key"}, {"keycode", -3}}, "out of range: -3"},
    {"scancode_too_big", VariantMap{{"type", "physical_key"}, {"scancode", 600}}, "out of range: 600"},
    {"button_zero", VariantMap{{"type", "mouse_button"}, {"button", 0}}, "out of range: 0"},
    {"button_eight", VariantMap{{"type", "mouse_button"}, {"button", 8}}, "out of range: 8"},
    {"modifiers_not_list", VariantMap{{"type", "key"}, {"keycode", 97}, {"modifiers", "ctrl"}},
     "list of names"},
    {"modifier_unknown",
     VariantMap{{"type", "key"}, {"keycode", 97}, {"modifiers", VariantList{"ctrl", "hyper"}}},
     "unknown modifier hyper"},
    {"modifier_not_text", VariantMap{{"type", "key"}, {"keycode", 97}, {"modifiers", VariantList{1}}},
     "unknown modifier 1"},
    {"button_with_modifiers",
     VariantMap{{"type", "mouse_button"}, {"button", 1}, {"modifiers", VariantList{"ctrl"}}}, "no modifiers"},
};

// Shows the row's name in failure reports instead of the raw bytes.
void PrintTo(const BadEntry& c, std::ostream* os) {
    *os << c.name;
}

class InputMapBadEntry : public testing::TestWithParam<BadEntry> {};

TEST_P(InputMapBadEntry, IsReportedAndSkipped) {
    const BadEntry& c = GetParam();
    InputMap map;
    test::LogCapture log;
    VariantMap good{{"type", "key"}, {"keycode", 100}};
    // The damaged entry comes first and a good one second, so the test also shows that loading
    // goes on after a fault. Keycode 100 is d, the one binding left at the end.
    map.load_from_variant({{"act", VariantList{c.description, good}}});

    // Exactly one line per damaged entry. This is an ASSERT because the messages below read
    // lines()[0].
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("action \"act\", binding 0 skipped")) << log.lines()[0];
    EXPECT_TRUE(log.contains(c.error)) << log.lines()[0];
    EXPECT_EQ(map.action_get_events("act"), std::vector<InputEventMatcher>{InputEventMatcher::key(SDLK_d)});
}

INSTANTIATE_TEST_SUITE_P(Cases, InputMapBadEntry, testing::ValuesIn(kBadEntries),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InputMap, DamagedActionsKeepTheirBindings) {
    InputMap map;
    map.add_action("shovel");
    map.action_add_event("shovel", InputEventMatcher::key(SDLK_s));
    test::LogCapture log;

    // Three kinds of damage: a list with no usable entry, a value that is no list, and an empty
    // name. Shovel keeps the key it had, and neither of the other two creates an action.
    map.load_from_variant({
        {"shovel", VariantList{VariantMap{{"type", "key"}}}},
        {"card", "not a list"},
        {"", VariantList{}},
    });
    EXPECT_TRUE(log.contains("action \"shovel\" has no usable binding"));
    EXPECT_TRUE(log.contains("action \"card\": bindings are not a list"));
    EXPECT_TRUE(log.contains("empty name"));
    EXPECT_EQ(map.action_get_events("shovel"),
              std::vector<InputEventMatcher>{InputEventMatcher::key(SDLK_s)});
    EXPECT_EQ(map.get_actions(), std::vector<std::string>{"shovel"});
}

TEST(InputMap, RefusesImpossibleRequests) {
    InputMap map;
    map.add_action("act");
    map.action_add_event("act", InputEventMatcher::key(SDLK_a));
    map.action_add_event("act", InputEventMatcher::key(SDLK_a));
    EXPECT_EQ(map.action_get_events("act").size(), 1u) << "a repeated binding is kept once";

    test::LogCapture log;
    // Adding an action again is reported and changes nothing, so the deadzone stays at the default
    // instead of becoming 0.9.
    map.add_action("act", 0.9);
    EXPECT_TRUE(log.contains("action \"act\" already exists"));
    EXPECT_DOUBLE_EQ(map.action_get_deadzone("act"), InputMap::kDefaultDeadzone);

    map.add_action("");
    // Only the deadzone is refused here: the action is still created, with the default in place of
    // 2.0. The empty name on the line before creates nothing, as the final list of actions shows.
    map.add_action("odd", 2.0);
    EXPECT_TRUE(log.contains("outside [0, 1]"));
    EXPECT_DOUBLE_EQ(map.action_get_deadzone("odd"), InputMap::kDefaultDeadzone);

    // SDLK_UNKNOWN and MouseButton::None stand for no key and no button, so a binding made from
    // them could match nothing meaningful. Both are turned away and the list keeps its one entry.
    map.action_add_event("act", InputEventMatcher::key(SDLK_UNKNOWN));
    map.action_add_event("act", InputEventMatcher::mouse_button(MouseButton::None));
    EXPECT_EQ(map.action_get_events("act").size(), 1u);
    EXPECT_TRUE(log.contains("invalid binding for action \"act\""));

    // The five calls that follow each name an unknown action and must each log one line, hence
    // before + 5. None of them may create the action, which the list of names afterwards confirms.
    size_t before = log.lines().size();
    EXPECT_FALSE(map.event_is_action(key(SDLK_a, SDL_SCANCODE_A, true), "missing"));
    EXPECT_TRUE(map.action_get_events("missing").empty());
    map.action_add_event("missing", InputEventMatcher::key(SDLK_a));
    map.action_set_events("missing", {});
    map.erase_action("missing");
    EXPECT_EQ(log.lines().size(), before + 5);
    EXPECT_TRUE(log.contains("no action \"missing\""));
    EXPECT_EQ(map.get_actions(), (std::vector<std::string>{"act", "odd"}));

    map.erase_action("act");
    EXPECT_FALSE(map.has_action("act"));
}

}  // namespace
}  // namespace lk
