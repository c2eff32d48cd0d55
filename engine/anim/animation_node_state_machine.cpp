/*
 * Keeps one current state and steps only that one. travel() and start() merely record what is
 * wanted, in path_ or jump_to_, and process() carries it out: a pending jump first, then the
 * transitions of a travel, then Auto transitions once no travel is left. States and transitions
 * are referred to by their index, which holds because both lists are only ever appended to.
 */
#include "engine/anim/animation_node_state_machine.h"

#include "engine/core/log.h"

namespace lk {

namespace {
constexpr std::string_view kConditionPrefix = "conditions/";
}  // namespace

AnimationNode* AnimationNodeStateMachine::add_state(std::string name, std::unique_ptr<AnimationNode> node) {
    LK_FAIL_COND_V(!node, nullptr, "no node given for state \"" + name + "\"");
    LK_FAIL_COND_V(name.empty() || has_state(name), nullptr, "state \"" + name + "\" is unnamed or taken");
    states_.push_back({std::move(name), std::move(node)});
    return states_.back().node.get();
}

int AnimationNodeStateMachine::index_of(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name)
            return int(i);
    }
    return -1;
}

AnimationNode* AnimationNodeStateMachine::state(std::string_view name) const {
    const int i = index_of(name);
    return i < 0 ? nullptr : states_[size_t(i)].node.get();
}

void AnimationNodeStateMachine::set_start_state(std::string_view name) {
    const int i = index_of(name);
    LK_FAIL_COND(i < 0, "no state \"" + std::string(name) + "\" to start in");
    start_ = i;
}

void AnimationNodeStateMachine::add_transition(std::string_view from, std::string_view to,
                                               SwitchMode switch_mode, AdvanceMode advance_mode,
                                               std::string condition) {
    const int a = index_of(from), b = index_of(to);
    LK_FAIL_COND(a < 0 || b < 0, "a transition from \"" + std::string(from) + "\" to \"" + std::string(to) +
                                     "\" names a state the machine lacks");
    // The order of adding is also the priority: process() takes the first Auto transition that
    // qualifies.
    transitions_.push_back({a, b, switch_mode, advance_mode, std::move(condition)});
}

void AnimationNodeStateMachine::travel(std::string_view to) {
    const int target = index_of(to);
    if (target < 0) {
        print_error("state machine has no state \"" + std::string(to) + "\" to travel to");
        return;
    }
    // A jump not yet made counts as the place to travel from. After start("B"), travel("C") plans
    // the way from B, and the next step jumps to B before following it.
    const int from = jump_to_ >= 0 ? jump_to_ : current_;
    path_.clear();
    // The old path is already dropped, so travelling to the current state cancels a travel under
    // way.
    if (from == target)
        return;
    if (from >= 0)
        path_ = find_path(from, target);
    // Reached with no chain of transitions or before the first step, when there is no state to
    // search from. This replaces a jump still pending.
    if (path_.empty())
        jump_to_ = target;
}

void AnimationNodeStateMachine::start(std::string_view state) {
    const int target = index_of(state);
    LK_FAIL_COND(target < 0, "state machine has no state \"" + std::string(state) + "\"");
    path_.clear();
    jump_to_ = target;
}

const std::string& AnimationNodeStateMachine::current_state() const {
    static const std::string kNone;
    return current_ < 0 ? kNone : states_[size_t(current_)].name;
}

// With transitions 0: A to B, 1: B to C and 2: A to C, a search from A to C marks B by 0 and C by
// 2, and returns {2}. Among equally short paths, the order in which transitions were added
// decides.
std::vector<int> AnimationNodeStateMachine::find_path(int from, int to) const {
    // Breadth first over states; came_by[s] is the transition that first reached s.
    std::vector<int> came_by(states_.size(), -1);
    std::vector<int> queue{from};
    std::vector<bool> seen(states_.size(), false);
    seen[size_t(from)] = true;
    for (size_t head = 0; head < queue.size() && !seen[size_t(to)]; ++head) {
        for (size_t t = 0; t < transitions_.size(); ++t) {
            const Transition& tr = transitions_[t];
            if (tr.from != queue[head] || seen[size_t(tr.to)])
                continue;
            seen[size_t(tr.to)] = true;
            came_by[size_t(tr.to)] = int(t);
            queue.push_back(tr.to);
        }
    }
    std::vector<int> path;
    if (!seen[size_t(to)])
        return path;
    // Walks back from the target, putting each transition in front. It ends at the starting state,
    // which is marked seen at the outset and so never gets a came_by entry of its own.
    for (int s = to; s != from; s = transitions_[size_t(came_by[size_t(s)])].from)
        path.insert(path.begin(), came_by[size_t(s)]);
    return path;
}

bool AnimationNodeStateMachine::condition(std::string_view name) const {
    for (const auto& [n, v] : conditions_) {
        if (n == name)
            return v;
    }
    // A condition never set reads as false, so an Auto transition naming it is not taken.
    return false;
}

void AnimationNodeStateMachine::set_condition(std::string_view name, bool value) {
    for (auto& [n, v] : conditions_) {
        if (n == name) {
            v = value;
            return;
        }
    }
    conditions_.emplace_back(std::string(name), value);
}

// Needs a current state, which process() makes sure of first. The check comes before the state is
// stepped, so an AtEnd transition sees an end reached in an earlier step.
bool AnimationNodeStateMachine::may_switch(const Transition& t) const {
    return t.switch_mode == SwitchMode::Immediate || states_[size_t(current_)].node->ended();
}

void AnimationNodeStateMachine::enter(AnimationTree& tree, int state) {
    current_ = state;
    states_[size_t(state)].node->restart(tree);
}

// Only forgets the position; the next process() enters the start state. The chosen start state and
// the conditions are kept.
void AnimationNodeStateMachine::restart(AnimationTree& /*tree*/) {
    current_ = -1;
    jump_to_ = -1;
    path_.clear();
}

bool AnimationNodeStateMachine::process(AnimationTree& tree, double delta) {
    if (states_.empty())
        return true;
    // A start() or travel() made before the first step takes the place of the start state.
    if (current_ < 0 && jump_to_ < 0)
        jump_to_ = start_ >= 0 ? start_ : 0;
    if (jump_to_ >= 0) {
        const int target = jump_to_;
        jump_to_ = -1;
        enter(tree, target);
    }
    // Each step takes at most one transition per state, so a ring of immediate ones cannot spin.
    for (size_t hops = 0; hops < states_.size(); ++hops) {
        if (!path_.empty()) {
            const Transition& t = transitions_[size_t(path_.front())];
            // A travel waiting for its state to end also holds back Auto transitions, since this
            // leaves the loop instead of trying them.
            if (!may_switch(t))
                break;
            // The reference points into transitions_, so it stays valid when the index is removed
            // from path_.
            path_.erase(path_.begin());
            enter(tree, t.to);
            continue;
        }
        const Transition* taken = nullptr;
        for (const Transition& t : transitions_) {
            if (t.from == current_ && t.advance_mode == AdvanceMode::Auto &&
                (t.condition.empty() || condition(t.condition)) && may_switch(t)) {
                taken = &t;
                break;
            }
        }
        if (!taken)
            break;
        // A state passed through is restarted but not stepped. With two states joined both ways by
        // unconditional immediate Auto transitions, A goes to B and back to A, and A is then
        // stepped.
        enter(tree, taken->to);
    }
    // The state just entered gets the whole delta of this step.
    return states_[size_t(current_)].node->process(tree, delta);
}

void AnimationNodeStateMachine::reapply() {
    if (current_ >= 0)
        states_[size_t(current_)].node->reapply();
}

bool AnimationNodeStateMachine::ended() const {
    return current_ >= 0 && states_[size_t(current_)].node->ended();
}

bool AnimationNodeStateMachine::set_parameter(std::string_view name, const Variant& value) {
    // A value that is not a bool is refused, not converted.
    if (!name.starts_with(kConditionPrefix) || !value.get_bool())
        return false;
    set_condition(name.substr(kConditionPrefix.size()), *value.get_bool());
    return true;
}

Variant AnimationNodeStateMachine::get_parameter(std::string_view name) const {
    if (!name.starts_with(kConditionPrefix))
        return {};
    return condition(name.substr(kConditionPrefix.size()));
}

}  // namespace lk
