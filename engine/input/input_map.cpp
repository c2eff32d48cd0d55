/*
 * Keeps the table of actions and decides whether, and how strongly, an event triggers one. Queries
 * look the action up by name and run match(), which tries the action's bindings in turn and weighs
 * the event's strength against the deadzone. Changes to bindings go through action_add_event() or
 * action_erase_events(), so each stored list holds only valid, distinct matchers. Misuse such as
 * an unknown action is reported to the log and answered with a harmless default.
 */
#include "engine/input/input_map.h"

#include <algorithm>

#include "engine/core/log.h"

namespace lk {

namespace {

// Only wheel steps have a graded strength; the clamp turns a factor of 2.5 into 1 and a negative
// one into 0.
double event_strength(const InputEvent& event) {
    const InputEventMouseButton* mb = event.as<InputEventMouseButton>();
    if (mb && is_wheel(mb->button)) {
        return std::clamp(mb->factor, 0.0, 1.0);
    }
    return 1.0;
}

std::string quoted(std::string_view action) {
    std::string out;
    out.reserve(action.size() + 2);
    out.append(1, '"').append(action).append(1, '"');
    return out;
}

}  // namespace

// The map is built on the first call and lives until the process ends.
InputMap& InputMap::singleton() {
    static InputMap map;
    return map;
}

// The map's std::less<> comparator lets a string_view be looked up without building a string. The
// pointer stays valid until that action is erased, since std::map does not move its entries.
const InputMap::Action* InputMap::find(std::string_view action) const {
    auto it = actions_.find(action);
    return it == actions_.end() ? nullptr : &it->second;
}

InputMap::Action* InputMap::find(std::string_view action) {
    auto it = actions_.find(action);
    return it == actions_.end() ? nullptr : &it->second;
}

void InputMap::add_action(std::string_view action, double deadzone) {
    LK_FAIL_COND(action.empty(), "an action needs a name");
    LK_FAIL_COND(has_action(action), "action " + quoted(action) + " already exists");
    // Written as a negated range test so that NaN, which fails both comparisons, also falls back
    // to the default.
    if (!(deadzone >= 0.0 && deadzone <= 1.0)) {
        print_error("InputMap: deadzone " + std::to_string(deadzone) + " of action " + quoted(action) +
                    " is outside [0, 1]; using the default");
        deadzone = kDefaultDeadzone;
    }
    actions_.emplace(std::string(action), Action{deadzone, {}});
}

void InputMap::erase_action(std::string_view action) {
    auto it = actions_.find(action);
    LK_FAIL_COND(it == actions_.end(), "no action " + quoted(action));
    actions_.erase(it);
}

bool InputMap::has_action(std::string_view action) const {
    return find(action) != nullptr;
}

std::vector<std::string> InputMap::get_actions() const {
    std::vector<std::string> names;
    names.reserve(actions_.size());
    for (const auto& entry : actions_) {
        names.push_back(entry.first);
    }
    return names;
}

double InputMap::action_get_deadzone(std::string_view action) const {
    const Action* a = find(action);
    LK_FAIL_COND_V(!a, kDefaultDeadzone, "no action " + quoted(action));
    return a->deadzone;
}

void InputMap::action_add_event(std::string_view action, const InputEventMatcher& matcher) {
    Action* a = find(action);
    LK_FAIL_COND(!a, "no action " + quoted(action));
    LK_FAIL_COND(!matcher.is_valid(), "invalid binding for action " + quoted(action));
    // A linear search keeps the bindings in the order they were added, which is also the order
    // they are saved in.
    if (std::find(a->events.begin(), a->events.end(), matcher) == a->events.end()) {
        a->events.push_back(matcher);
    }
}

void InputMap::action_erase_events(std::string_view action) {
    Action* a = find(action);
    LK_FAIL_COND(!a, "no action " + quoted(action));
    a->events.clear();
}

void InputMap::action_set_events(std::string_view action, const std::vector<InputEventMatcher>& matchers) {
    // Checked here so that an unknown action is reported once, not again for each matcher.
    LK_FAIL_COND(!has_action(action), "no action " + quoted(action));
    // The old list is cleared before the matchers are read, so they must not be a reference to
    // this action's own list.
    action_erase_events(action);
    for (const InputEventMatcher& m : matchers) {
        action_add_event(action, m);
    }
}

const std::vector<InputEventMatcher>& InputMap::action_get_events(std::string_view action) const {
    // Static, because the function returns a reference that has to outlive the call.
    static const std::vector<InputEventMatcher> kNone;
    const Action* a = find(action);
    LK_FAIL_COND_V(!a, kNone, "no action " + quoted(action));
    return a->events;
}

std::optional<InputMap::ActionMatch> InputMap::match(const Action& action, const InputEvent& event,
                                                     bool exact_match) {
    // The first fitting binding settles the result. Strength comes from the event and the deadzone
    // from the action, so the order of bindings cannot change the answer.
    for (const InputEventMatcher& m : action.events) {
        if (m.matches(event, exact_match)) {
            double strength = event_strength(event);
            // With a deadzone of 0.5, a wheel step of 0.3 matches as not pressed with strength 0,
            // and one of 0.5 is pressed. The test against 0 matters for a deadzone of 0, which a
            // step of factor 0 would otherwise reach.
            bool pressed = event.is_pressed() && strength > 0.0 && strength >= action.deadzone;
            return ActionMatch{pressed, pressed ? strength : 0.0};
        }
    }
    return std::nullopt;
}

bool InputMap::event_is_action(const InputEvent& event, std::string_view action, bool exact_match) const {
    return match_event(event, action, exact_match).has_value();
}

std::optional<InputMap::ActionMatch> InputMap::match_event(const InputEvent& event, std::string_view action,
                                                           bool exact_match) const {
    const Action* a = find(action);
    LK_FAIL_COND_V(!a, std::nullopt, "no action " + quoted(action));
    return match(*a, event, exact_match);
}

// Deadzones are not saved. An action without bindings is written as an empty list, so being
// unbound survives a reload.
VariantMap InputMap::to_variant() const {
    VariantMap out;
    for (const auto& [name, action] : actions_) {
        VariantList events;
        events.reserve(action.events.size());
        for (const InputEventMatcher& m : action.events) {
            events.emplace_back(m.to_variant());
        }
        out.emplace(name, std::move(events));
    }
    return out;
}

void InputMap::load_from_variant(const VariantMap& data) {
    for (const auto& [name, value] : data) {
        const VariantList* entries = value.get_list();
        if (name.empty() || !entries) {
            print_error("InputMap: skipping action " + quoted(name) + ": " +
                        (name.empty() ? "empty name" : "bindings are not a list"));
            continue;
        }
        std::vector<InputEventMatcher> matchers;
        for (size_t i = 0; i < entries->size(); ++i) {
            Result<InputEventMatcher> m = InputEventMatcher::from_variant((*entries)[i]);
            if (m) {
                matchers.push_back(*m);
            } else {
                print_error("InputMap: action " + quoted(name) + ", binding " + std::to_string(i) +
                            " skipped: " + m.error());
            }
        }
        // Only a list that had entries and lost them all is skipped; one that was empty from the
        // start goes on and unbinds the action.
        if (!entries->empty() && matchers.empty()) {
            print_error("InputMap: action " + quoted(name) + " has no usable binding; keeping its bindings");
            continue;
        }
        // action_set_events() refuses unknown names, so the action has to exist first; a new one
        // gets the default deadzone.
        if (!has_action(name)) {
            add_action(name);
        }
        action_set_events(name, matchers);
    }
}

}  // namespace lk
