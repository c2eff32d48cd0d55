#pragma once
// AnimationTree: drives a graph of animation nodes (clips, one-shots, time scales, state machines,
// blend trees) onto the nodes under its root node (by default its parent).
//
// While active it advances in physics steps (game time) by default, following its process mode like
// any node; inactive, it holds the pose. Parameters are addressed by path: "parameters/" then the
// names of nested nodes, then the parameter, e.g. "parameters/TimeScale/scale",
// "parameters/OneShot/request", "parameters/StateMachine/BlendTree 2/OneShot/request" or, for a state
// machine at the root, "parameters/conditions/<name>". animation_finished(clip name) is emitted after
// a step for every clip that does not loop and reached its end in it.
//
// Method keys may change parameters, travel, or free the tree; they must not replace the graph while it
// plays (call set_tree_root deferred).
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/animation_node.h"
#include "engine/core/node.h"

namespace lk {

class AnimationTree : public Node {
  public:
    enum class ProcessCallback { Physics, Idle, Manual };

    AnimationTree();
    explicit AnimationTree(std::string name);

    AnimationNode* tree_root() const { return root_.get(); }
    void set_tree_root(std::unique_ptr<AnimationNode> root);
    template <class T, class... A>
    T* make_root(A&&... args) {
        auto node = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = node.get();
        set_tree_root(std::move(node));
        return raw;
    }
    // A node of the graph by path of names ("StateMachine/BlendTree 2/OneShot"); "" is the root.
    AnimationNode* find_animation_node(std::string_view path) const;
    template <class T>
    T* find_animation_node_as(std::string_view path) const {
        return dynamic_cast<T*>(find_animation_node(path));
    }

    bool active() const { return active_; }
    void set_active(bool active);
    const std::string& root_node() const { return root_node_; }
    void set_root_node(std::string path) { root_node_ = std::move(path); }
    ProcessCallback process_callback() const { return callback_; }
    void set_process_callback(ProcessCallback callback);

    // An unknown path or a value the parameter cannot take is reported and returns false.
    bool set_parameter(std::string_view path, const Variant& value);
    // Null for an unknown path.
    Variant get_parameter(std::string_view path) const;

    // Advances the graph by delta seconds (does nothing while inactive).
    void advance(double delta);

    // active; any "parameters/..." path.
    bool set_property(std::string_view name, const Variant& value) override;
    Variant get_property(std::string_view name) const override;

    void _physics_process(double delta) override;
    void _process(double delta) override;

    Signal<std::string> animation_finished;

    // For the graph's nodes: the node track paths start from, and clips that ended this step.
    Node* track_root() const;
    void report_finished(const std::string& clip) { finished_.push_back(clip); }

  private:
    // The node a parameter path leads to, and the parameter's name within it.
    std::pair<AnimationNode*, std::string_view> resolve_parameter(std::string_view path) const;
    void update_processing();

    std::unique_ptr<AnimationNode> root_;
    std::string root_node_ = "..";
    std::vector<std::string> finished_;
    ProcessCallback callback_ = ProcessCallback::Physics;
    bool active_ = false;
};

}  // namespace lk
