/*
 * Hands each playback call to its one input, changing only the step's delta; with nothing
 * connected a step succeeds and the node does not count as ended.
 */
#include "engine/anim/animation_node_time_scale.h"

#include "engine/core/log.h"

namespace lk {

void AnimationNodeTimeScale::set_scale(double scale) {
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    LK_FAIL_COND(!(scale >= 0.0), "a time scale cannot be negative");
    scale_ = scale;
}

void AnimationNodeTimeScale::restart(AnimationTree& tree) {
    if (AnimationNode* in = input(0))
        in->restart(tree);
}

bool AnimationNodeTimeScale::process(AnimationTree& tree, double delta) {
    AnimationNode* in = input(0);
    // At scale 0.5 a step of 0.02 s reaches the input as 0.01 s.
    return !in || in->process(tree, delta * scale_);
}

void AnimationNodeTimeScale::reapply() {
    if (AnimationNode* in = input(0))
        in->reapply();
}

bool AnimationNodeTimeScale::ended() const {
    const AnimationNode* in = input(0);
    return in && in->ended();
}

bool AnimationNodeTimeScale::set_parameter(std::string_view name, const Variant& value) {
    // Refusals here return false without logging, unlike set_scale().
    if (name != "scale" || !value.is_number() || value.to_real() < 0.0)
        return false;
    scale_ = value.to_real();
    return true;
}

Variant AnimationNodeTimeScale::get_parameter(std::string_view name) const {
    return name == "scale" ? Variant(scale_) : Variant();
}

}  // namespace lk
