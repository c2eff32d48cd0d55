#pragma once
// AnimationNodeStateMachine: named states (each an animation node), one playing at a time, and
// transitions between them.
//
// The machine starts in its start state (the first one added, unless set) on its first step.
// travel(to) walks the shortest chain of travel-enabled transitions from the current state to `to`,
// taking each when its switch mode allows (Immediate: at once; AtEnd: when the current state's clip
// has ended); with no such chain it jumps straight there. Travelling to the current state does nothing,
// and travelling to a state the machine lacks is reported and does nothing. While no travel is under
// way, an Auto transition from the current state is taken when its condition (if it names one) is
// true and its switch mode allows. A state is started over each time it is entered.
//
// Parameters: "conditions/<name>" (bool).
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/animation_node.h"

namespace lk {

class AnimationNodeStateMachine : public AnimationNode {
  public:
    enum class SwitchMode { Immediate, AtEnd };
    enum class AdvanceMode {
        Enabled,  // taken by travel only
        Auto,     // also taken by itself when its condition holds
    };

    // Refused (with an error) when the name is taken. Returns the state's node.
    AnimationNode* add_state(std::string name, std::unique_ptr<AnimationNode> node);
    template <class T, class... A>
    T* make_state(std::string name, A&&... args) {
        return static_cast<T*>(add_state(std::move(name), std::make_unique<T>(std::forward<A>(args)...)));
    }
    bool has_state(std::string_view name) const { return index_of(name) >= 0; }
    AnimationNode* state(std::string_view name) const;
    void set_start_state(std::string_view name);
    // Refused (with an error) when either state is unknown.
    void add_transition(std::string_view from, std::string_view to,
                        SwitchMode switch_mode = SwitchMode::Immediate,
                        AdvanceMode advance_mode = AdvanceMode::Enabled, std::string condition = {});

    void travel(std::string_view to);
    // Jumps to the state at the next step, dropping any travel.
    void start(std::string_view state);
    // The state playing; empty before the first step.
    const std::string& current_state() const;

    bool condition(std::string_view name) const;
    void set_condition(std::string_view name, bool value);

    void restart(AnimationTree& tree) override;
    bool process(AnimationTree& tree, double delta) override;
    void reapply() override;
    bool ended() const override;
    bool set_parameter(std::string_view name, const Variant& value) override;
    Variant get_parameter(std::string_view name) const override;
    AnimationNode* find_child(std::string_view name) const override { return state(name); }

  private:
    struct State {
        std::string name;
        std::unique_ptr<AnimationNode> node;
    };
    struct Transition {
        int from, to;
        SwitchMode switch_mode;
        AdvanceMode advance_mode;
        std::string condition;
    };

    int index_of(std::string_view name) const;
    bool may_switch(const Transition& t) const;
    void enter(AnimationTree& tree, int state);
    // The transitions of the shortest travel path from `from` to `to`, in order; empty if none.
    std::vector<int> find_path(int from, int to) const;

    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::vector<std::pair<std::string, bool>> conditions_;
    int start_ = -1;
    int current_ = -1;
    int jump_to_ = -1;       // a state to jump to at the next step
    std::vector<int> path_;  // transitions still to take, in order
};

}  // namespace lk
