/*
 * Maps the adapter's speed calls onto one parameter of an animation tree. _ready must run first,
 * as it finds the tree and stores the origin speed; the tree is held weakly, so later calls do
 * nothing once it is gone.
 */
#include "game/character/components/anim_component_norm.h"

#include "engine/core/log.h"

namespace lk::game {

void AnimComponentNorm::_ready() {
    auto* tree = get_node_as<AnimationTree>(animation_tree_path);
    LK_FAIL_COND(!tree, "no animation tree at \"" + animation_tree_path + "\" for " + get_path());
    animation_tree_ = tree;
    const Variant scale = tree->get_parameter(time_scale_parameter);
    LK_FAIL_COND(!scale.is_number(), "the animation tree has no time scale \"" + time_scale_parameter + "\"");
    // Read before any product is applied: from an origin of 1.5, a product of 0.5 writes 0.75, and
    // a later product of 1 writes 1.5 again.
    set_animation_origin_speed(scale.to_real());
    tree->animation_finished.connect(this, [this](const std::string& name) { _on_animation_finished(name); });
}

void AnimComponentNorm::owner_update_speed(double speed_product) {
    if (auto* tree = animation_tree_.get())
        tree->set_parameter(time_scale_parameter, get_animation_origin_speed() * speed_product);
}

void AnimComponentNorm::update_anim_speed_scale(double speed_scale) {
    if (auto* tree = animation_tree_.get())
        tree->set_parameter(time_scale_parameter, speed_scale);
}

void AnimComponentNorm::stop_anim() {
    if (auto* tree = animation_tree_.get())
        tree->set_active(false);
}

}  // namespace lk::game
