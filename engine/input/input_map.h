#pragma once
// InputMap: named actions ("ShortcutKeys_Shovel", ...) and the bindings that trigger them. The game
// registers its actions with their default bindings at start-up; player rebindings are stored through
// to_variant() and applied over the defaults with load_from_variant(). One process-wide map serves the
// game (singleton()); tests build their own and pass it where a map is taken.
//
// Strength and deadzone: a key or mouse button press has strength 1, a wheel step its factor (capped
// at 1). A press counts as pressing the action only when its strength reaches the action's deadzone, so
// small precise-scroll fractions can be kept from triggering wheel actions.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/variant.h"
#include "engine/input/input_event.h"
#include "engine/input/input_event_matcher.h"

namespace lk {

class InputMap {
  public:
    static constexpr double kDefaultDeadzone = 0.5;

    struct ActionMatch {
        bool pressed = false;   // a press at or above the deadzone
        double strength = 0.0;  // 0 unless pressed
    };

    static InputMap& singleton();

    // An existing name or an empty one is refused; a deadzone outside [0, 1] is reported and the
    // default used.
    void add_action(std::string_view action, double deadzone = kDefaultDeadzone);
    void erase_action(std::string_view action);
    bool has_action(std::string_view action) const;
    std::vector<std::string> get_actions() const;
    double action_get_deadzone(std::string_view action) const;

    // Adding a binding the action already has does nothing; invalid bindings are refused.
    void action_add_event(std::string_view action, const InputEventMatcher& matcher);
    void action_erase_events(std::string_view action);
    // Rebinding: the action's bindings become exactly these (invalid ones refused and skipped).
    void action_set_events(std::string_view action, const std::vector<InputEventMatcher>& matchers);
    // Empty for an unknown action (reported).
    const std::vector<InputEventMatcher>& action_get_events(std::string_view action) const;

    // Whether the event fits one of the action's bindings; an unknown action is reported.
    bool event_is_action(const InputEvent& event, std::string_view action, bool exact_match = false) const;
    // As event_is_action, with how the event presses the action; nullopt when it does not match.
    std::optional<ActionMatch> match_event(const InputEvent& event, std::string_view action,
                                           bool exact_match = false) const;
    // Calls f(name, ActionMatch) for every action the event matches, in name order.
    template <class F>
    void for_each_match(const InputEvent& event, F&& f) const {
        for (const auto& [name, action] : actions_) {
            if (std::optional<ActionMatch> m = match(action, event, false)) {
                f(std::string_view(name), *m);
            }
        }
    }

    // {action: [binding description, ...]} for every action (see InputEventMatcher for the form).
    VariantMap to_variant() const;
    // Replaces the bindings of each action named in the data, adding actions not yet known, and leaves
    // the others alone. Bad entries are reported and skipped; an action whose entries are all bad keeps
    // the bindings it had. An empty list unbinds the action.
    void load_from_variant(const VariantMap& data);

  private:
    struct Action {
        double deadzone = kDefaultDeadzone;
        std::vector<InputEventMatcher> events;
    };

    static std::optional<ActionMatch> match(const Action& action, const InputEvent& event, bool exact_match);
    const Action* find(std::string_view action) const;
    Action* find(std::string_view action);

    std::map<std::string, Action, std::less<>> actions_;
};

}  // namespace lk
