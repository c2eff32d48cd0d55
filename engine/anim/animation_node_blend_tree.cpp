/*
 * Owns a set of named nodes and forwards playback to the single one chosen as output. Nodes have
 * to be added before they are wired, since both connect calls look names up at once and keep plain
 * pointers to nodes that stay owned here.
 */
#include "engine/anim/animation_node_blend_tree.h"

#include "engine/core/log.h"

namespace lk {

AnimationNode* AnimationNodeBlendTree::add_node(std::string name, std::unique_ptr<AnimationNode> node) {
    LK_FAIL_COND_V(!node, nullptr, "no node given for \"" + name + "\"");
    // The parameter hides the method of the same name, hence the explicit this.
    LK_FAIL_COND_V(name.empty() || this->node(name), nullptr,
                   "blend tree node \"" + name + "\" is unnamed or taken");
    nodes_.emplace_back(std::move(name), std::move(node));
    // This pointer outlives later additions: a growing vector moves the owning pointers, not the
    // nodes.
    return nodes_.back().second.get();
}

AnimationNode* AnimationNodeBlendTree::node(std::string_view name) const {
    for (const auto& [n, node] : nodes_) {
        if (n == name)
            return node.get();
    }
    return nullptr;
}

bool AnimationNodeBlendTree::connect_node(std::string_view to, int input, std::string_view from) {
    AnimationNode* target = node(to);
    AnimationNode* source = node(from);
    LK_FAIL_COND_V(!target || !source || target == source, false,
                   "cannot connect \"" + std::string(from) + "\" to \"" + std::string(to) + "\"");
    return target->set_input(input, source);
}

bool AnimationNodeBlendTree::connect_output(std::string_view from) {
    AnimationNode* source = node(from);
    LK_FAIL_COND_V(!source, false, "no node \"" + std::string(from) + "\" to connect to the output");
    output_ = source;
    return true;
}

void AnimationNodeBlendTree::restart(AnimationTree& tree) {
    if (output_)
        output_->restart(tree);
}

bool AnimationNodeBlendTree::process(AnimationTree& tree, double delta) {
    // With no output connected a step still succeeds, while ended() stays false.
    return !output_ || output_->process(tree, delta);
}

void AnimationNodeBlendTree::reapply() {
    if (output_)
        output_->reapply();
}

bool AnimationNodeBlendTree::ended() const {
    return output_ && output_->ended();
}

}  // namespace lk
