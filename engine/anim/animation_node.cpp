#include "engine/anim/animation_node.h"

#include "engine/core/log.h"

namespace lk {

AnimationNode* AnimationNode::input(int index) const {
    return index >= 0 && index < input_count() ? inputs_[size_t(index)] : nullptr;
}

bool AnimationNode::set_input(int index, AnimationNode* node) {
    LK_FAIL_COND_V(index < 0 || index >= input_count(), false,
                   "an animation node has no input " + std::to_string(index));
    inputs_[size_t(index)] = node;
    return true;
}

}  // namespace lk
