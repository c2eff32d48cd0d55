/*
 * Drives the boss's animation through two graph nodes that _ready looks up once: the state machine
 * for travel and queries, the time scale for speed. The methods check what was found before using
 * it, so a call made too early or after a failed lookup changes nothing or reads an empty state.
 * The head and slow-down checks both go through get_current_state and are false while the tree is
 * inactive.
 */
#include "game/character/components/boss_anim_component.h"

#include <algorithm>

#include "engine/anim/animation_node_blend_tree.h"
#include "engine/core/log.h"

namespace lk::game {

void BossAnimComponent::_ready() {
    set_animation_origin_speed(1.0);
    auto* tree = get_node_as<AnimationTree>(animation_tree_path);
    LK_FAIL_COND(!tree, "no animation tree at \"" + animation_tree_path + "\" for " + get_path());
    auto* blend_tree = dynamic_cast<AnimationNodeBlendTree*>(tree->tree_root());
    LK_FAIL_COND(!blend_tree, "the boss's animation tree root is not a blend tree");
    // Stored only once the root has proved to be a blend tree; until then the weak reference stays
    // null and the guards in the other methods hold.
    animation_tree_ = tree;
    state_machine_ = dynamic_cast<AnimationNodeStateMachine*>(blend_tree->node("StateMachine"));
    if (!state_machine_)
        print_error("the boss's blend tree has no state machine \"StateMachine\"");
    time_scale_ = dynamic_cast<AnimationNodeTimeScale*>(blend_tree->node("TimeScale"));
    if (!time_scale_)
        print_error("the boss's blend tree has no time scale \"TimeScale\"");
    // Connected before the tree is activated, so no finished animation goes unheard.
    tree->animation_finished.connect(this, [this](const std::string& name) { _on_animation_finished(name); });
    tree->set_active(true);
}

void BossAnimComponent::set_speed_scale(double speed_scale) {
    // The graph owns the node, so the raw pointer may be used only while the weak reference shows
    // the tree alive.
    if (time_scale_ && animation_tree_)
        time_scale_->set_scale(speed_scale);
}

void BossAnimComponent::travel_to(std::string_view state) {
    if (has_state(state))
        state_machine_->travel(state);
}

std::string BossAnimComponent::get_current_state() const {
    const AnimationTree* tree = animation_tree_.get();
    if (!tree || !tree->active() || !state_machine_)
        return {};
    return state_machine_->current_state();
}

bool BossAnimComponent::current_state_begins_with(std::string_view prefix) const {
    return get_current_state().starts_with(prefix);
}

bool BossAnimComponent::is_head_animation() const {
    const std::string state = get_current_state();
    return state == "HeadIdle" || std::ranges::find(kHeadAttackStates, state) != kHeadAttackStates.end();
}

bool BossAnimComponent::should_decelerate() const {
    const std::string state = get_current_state();
    // Unlike is_head_animation, this also counts "HeadLeave".
    return std::ranges::find(kDecelerateStates, state) != kDecelerateStates.end();
}

bool BossAnimComponent::has_state(std::string_view state) const {
    return animation_tree_ && state_machine_ && state_machine_->has_state(state);
}

}  // namespace lk::game
