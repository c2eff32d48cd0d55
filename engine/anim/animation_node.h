#pragma once
// AnimationNode: a piece of an AnimationTree's graph. Each node belongs to one tree and keeps its own
// playback state; nodes with inputs hold plain pointers to nodes owned by the same blend tree.
//
// Poses are not mixed: the nodes that play in a step set their properties in the order they are
// processed, so where two clips animate the same property, the one processed last wins (a one-shot's
// shot over its main input). Fade times only delay when a node stops playing.
#include <string_view>
#include <vector>

#include "engine/core/variant.h"

namespace lk {

class AnimationTree;

class AnimationNode {
  public:
    explicit AnimationNode(int input_count = 0) : inputs_(size_t(input_count), nullptr) {}
    virtual ~AnimationNode() = default;
    AnimationNode(const AnimationNode&) = delete;
    AnimationNode& operator=(const AnimationNode&) = delete;

    // Starts over from the beginning (a state entered, a one-shot fired).
    virtual void restart(AnimationTree& tree) = 0;
    // Advances by delta seconds. Returns false when a method key interrupted the tree (it may be gone).
    virtual bool process(AnimationTree& tree, double delta) = 0;
    // Sets every property this node animates again, after another node has set them.
    virtual void reapply() = 0;
    // A clip that does not loop has reached its end (what "at end" transitions and one-shots wait for).
    virtual bool ended() const = 0;

    // Parameters by name (the tree addresses them as "parameters/<node path>/<name>"). set_parameter
    // returns false for an unknown name or a value it cannot take.
    virtual bool set_parameter(std::string_view /*name*/, const Variant& /*value*/) { return false; }
    virtual Variant get_parameter(std::string_view /*name*/) const { return {}; }
    // A child by name, for parameter paths (a blend tree's nodes, a state machine's states).
    virtual AnimationNode* find_child(std::string_view /*name*/) const { return nullptr; }

    int input_count() const { return int(inputs_.size()); }
    AnimationNode* input(int index) const;
    // Refused (with an error) when index is out of range.
    bool set_input(int index, AnimationNode* node);

  protected:
    std::vector<AnimationNode*> inputs_;
};

}  // namespace lk
