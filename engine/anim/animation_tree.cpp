/*
 * Steps a graph of animation nodes and routes parameter paths to the nodes that own them. In a
 * step the root node processes the graph with the tree passed in; clips that end are collected
 * through report_finished and announced only once the whole graph has been processed. Parameter
 * access by property name and by direct call share one path resolver.
 */
#include "engine/anim/animation_tree.h"

#include "engine/core/log.h"

namespace lk {

namespace {

constexpr std::string_view kParameters = "parameters/";

// Cuts the first name off path and returns it: "A/B/c" yields "A" and leaves "B/c"; without a
// slash the whole text is returned and path becomes empty.
std::string_view next_segment(std::string_view& path) {
    const size_t slash = path.find('/');
    std::string_view seg = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    return seg;
}

}  // namespace

AnimationTree::AnimationTree() : Node("AnimationTree") {}

AnimationTree::AnimationTree(std::string name) : Node(std::move(name)) {}

void AnimationTree::set_tree_root(std::unique_ptr<AnimationNode> root) {
    root_ = std::move(root);
}

AnimationNode* AnimationTree::find_animation_node(std::string_view path) const {
    AnimationNode* at = root_.get();
    while (at && !path.empty())
        at = at->find_child(next_segment(path));
    return at;
}

// The returned name is a view into the caller's path, so it must not outlive that text.
std::pair<AnimationNode*, std::string_view> AnimationTree::resolve_parameter(std::string_view path) const {
    if (!path.starts_with(kParameters) || !root_)
        return {nullptr, {}};
    path.remove_prefix(kParameters.size());
    // Walk down while the next name is a child; what is left names the parameter (it may hold '/').
    AnimationNode* at = root_.get();
    for (;;) {
        std::string_view rest = path;
        AnimationNode* child = at->find_child(next_segment(rest));
        // The last segment is always left as the parameter name, even if a child bears it.
        // "parameters/OneShot/request" enters OneShot, then stops with "request";
        // "parameters/conditions/run" stays at the root with "conditions/run" when no child is
        // called "conditions".
        if (!child || rest.empty())
            return {at, path};
        at = child;
        path = rest;
    }
}

bool AnimationTree::set_parameter(std::string_view path, const Variant& value) {
    auto [node, name] = resolve_parameter(path);
    if (!node || !node->set_parameter(name, value)) {
        print_error("animation tree \"" + this->name() + "\" cannot set \"" + std::string(path) + "\" to " +
                    value.to_string());
        return false;
    }
    return true;
}

Variant AnimationTree::get_parameter(std::string_view path) const {
    auto [node, name] = resolve_parameter(path);
    return node ? node->get_parameter(name) : Variant();
}

void AnimationTree::set_active(bool active) {
    active_ = active;
    update_processing();
}

void AnimationTree::set_process_callback(ProcessCallback callback) {
    callback_ = callback;
    update_processing();
}

void AnimationTree::update_processing() {
    set_physics_process(active_ && callback_ == ProcessCallback::Physics);
    set_process(active_ && callback_ == ProcessCallback::Idle);
}

Node* AnimationTree::track_root() const {
    Node* root = get_node(root_node_);
    if (!root)
        print_error("animation tree \"" + name() + "\" finds no root node at \"" + root_node_ + "\"");
    return root;
}

void AnimationTree::advance(double delta) {
    if (!active_ || !root_)
        return;
    // Drops names left by a step that was interrupted before they could be announced.
    finished_.clear();
    if (!root_->process(*this, delta))
        return;  // a method key freed the tree or changed its graph
    if (finished_.empty())
        return;
    // Taken into a local list because a handler may advance the tree again, which refills
    // finished_, or free it along with its members.
    const std::vector<std::string> finished = std::move(finished_);
    finished_.clear();
    // Read up front: once a handler has freed the tree, only this local copy can still be used to
    // ask whether it is alive.
    const ObjectId self = id();
    for (const std::string& clip : finished) {
        animation_finished.emit(clip);
        if (!Object::is_alive(self))
            return;
    }
}

void AnimationTree::_physics_process(double delta) {
    advance(delta);
}

void AnimationTree::_process(double delta) {
    advance(delta);
}

bool AnimationTree::set_property(std::string_view name, const Variant& value) {
    if (name == "active" && value.get_bool()) {
        set_active(*value.get_bool());
        return true;
    }
    // Parameter paths end here: a failed one is reported and returns false without being tried as
    // a property of the base node.
    if (name.starts_with(kParameters))
        return set_parameter(name, value);
    return Node::set_property(name, value);
}

Variant AnimationTree::get_property(std::string_view name) const {
    if (name == "active")
        return active_;
    if (name.starts_with(kParameters))
        return get_parameter(name);
    return Node::get_property(name);
}

}  // namespace lk
