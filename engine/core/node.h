#pragma once
// Node: an element of the scene tree.
//
// A node owns its children (in order) and frees them with itself. Names are unique among siblings (a
// clash gets a number appended). A node's owner is the root of the scene that built it; nodes marked
// unique_name_in_owner are found from anywhere in that scene as "%Name".
//
// Lifecycle: entering the tree calls _enter_tree parents first; _ready follows once per node, children
// first; leaving calls _exit_tree children first. queue_free frees the node at the end of the current
// physics step or frame; call_deferred runs a function there too, unless the node was freed before.
//
// Processing: _process and _physics_process run only when switched on (set_process, set_physics_process)
// and when the node's process mode allows it: Pausable nodes stop while the tree is paused, WhenPaused
// nodes run only then, Always nodes always, Disabled never; Inherit takes the parent's mode (the
// root's default is Pausable). Hooks run in the order nodes started processing.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/method_table.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/time/task.h"

namespace lk {

class SceneTree;
class InputEvent;
class CanvasItem;
class CanvasLayer;

enum class ProcessMode { Inherit, Pausable, WhenPaused, Always, Disabled };

class Node : public Object {
  public:
    Node();
    explicit Node(std::string name);
    ~Node() override;

    // Name
    const std::string& name() const { return name_; }
    void set_name(std::string name);

    // Hierarchy
    Node* parent() const { return parent_; }
    int child_count() const { return int(children_.size()); }
    // A negative index counts from the end. Null when out of range.
    Node* child(int index) const;
    const std::vector<Node*>& children() const { return children_; }
    int index_in_parent() const;
    // The controls in this node's subtree, the node itself included: the GUI's pointer walk passes by
    // subtrees without one (a battle's rigs and projectiles).
    int controls_in_subtree() const { return controls_in_subtree_; }

    // Takes ownership. Returns the added node (null when refused).
    Node* add_child(std::unique_ptr<Node> child);
    template <class T>
    T* add_child(std::unique_ptr<T> child) {
        return static_cast<T*>(add_child(std::unique_ptr<Node>(std::move(child))));
    }
    template <class T, class... A>
    T* make_child(A&&... args) {
        return add_child(std::make_unique<T>(std::forward<A>(args)...));
    }
    // Gives ownership back to the caller; the child leaves the tree first.
    std::unique_ptr<Node> remove_child(Node* child);
    void move_child(Node* child, int to_index);
    // Moves this node under new_parent. With keep_global, 2D nodes keep their place on screen.
    void reparent(Node* new_parent, bool keep_global = true);
    bool is_ancestor_of(const Node* other) const;

    // Paths: "A/B/C" relative to this node, ".." for the parent, "%Name" for a unique name of this
    // node's scene, "/root/..." from the tree's root. Null when nothing is there.
    Node* get_node(std::string_view path) const;
    template <class T>
    T* get_node_as(std::string_view path) const {
        return dynamic_cast<T*>(get_node(path));
    }
    bool has_node(std::string_view path) const { return get_node(path) != nullptr; }
    Node* find_child(std::string_view name, bool recursive = true) const;
    std::string get_path() const;

    // Scene ownership
    Node* owner() const { return owner_; }
    // The owner must be an ancestor.
    void set_owner(Node* owner);
    bool unique_name_in_owner() const { return unique_in_owner_; }
    void set_unique_name_in_owner(bool unique);

    // Groups
    void add_to_group(const std::string& group);
    void remove_from_group(const std::string& group);
    bool is_in_group(std::string_view group) const;
    const std::vector<std::string>& groups() const { return groups_; }

    // Tree
    SceneTree* tree() const { return tree_; }
    bool is_inside_tree() const { return tree_ != nullptr; }
    bool is_node_ready() const { return ready_done_; }
    void queue_free();
    bool is_queued_for_deletion() const { return queued_for_deletion_; }
    void call_deferred(std::function<void()> fn);
    // Frees the node now. Never from inside one of its own tasks: use queue_free.
    void free_now();

    // Processing
    void set_process(bool enable);
    void set_physics_process(bool enable);
    void set_process_input(bool enable);
    void set_process_unhandled_input(bool enable);
    bool is_processing() const { return process_on_; }
    bool is_physics_processing() const { return physics_on_; }
    ProcessMode process_mode() const { return process_mode_; }
    void set_process_mode(ProcessMode mode);
    // The mode after inheritance (never Inherit).
    ProcessMode effective_process_mode() const { return effective_mode_; }
    // Changes whenever a node is added, removed, renamed or moved among its siblings anywhere under this
    // one (or this one's children): what a path below it names, and the order of what lies below it,
    // can only change when this does.
    uint64_t structure_version() const { return structure_version_; }
    // Ask the memory for what can_process() reads, ahead of a loop reaching this node.
    void prefetch_process_mode() const { __builtin_prefetch(&effective_mode_); }
    // Whether this node's hooks run now, given the tree's pause state.
    bool can_process() const;
    // Whether a node of this effective mode runs while the tree is (or is not) paused.
    static bool mode_runs(ProcessMode effective, bool paused) {
        switch (effective) {
            case ProcessMode::Always:
                return true;
            case ProcessMode::Disabled:
                return false;
            case ProcessMode::WhenPaused:
                return paused;
            case ProcessMode::Pausable:
            case ProcessMode::Inherit:
                break;
        }
        return !paused;
    }

    // Methods callable by name (animation call keys, call-on-group, the design's calls by name).
    void register_method(std::string name, MethodTable::Method method) {
        methods_.add(std::move(name), std::move(method));
    }
    // A method without arguments or result (most call keys).
    void register_method(std::string name, std::function<void()> action) {
        methods_.add(std::move(name), [action = std::move(action)](const VariantList&) {
            action();
            return Variant();
        });
    }
    bool has_method(std::string_view name) const { return methods_.has(name); }
    // Reports an error and returns null when there is no such method.
    Variant call(std::string_view name, const VariantList& args = {});

    // Properties by name, for animation tracks and data: subclasses add theirs and defer to their base
    // for the rest. set_property returns false (and changes nothing) for an unknown name or a value of
    // the wrong type; get_property gives null for an unknown name.
    virtual bool set_property(std::string_view name, const Variant& value);
    virtual Variant get_property(std::string_view name) const;

    // The node as a canvas item or a canvas layer, else null: the walks over the whole tree (drawing,
    // picking) tell the kinds apart without a cast.
    virtual CanvasItem* as_canvas_item() { return nullptr; }
    virtual const CanvasItem* as_canvas_item() const { return nullptr; }
    virtual CanvasLayer* as_canvas_layer() { return nullptr; }
    virtual const CanvasLayer* as_canvas_layer() const { return nullptr; }

    // Tasks: starts the coroutine now; it lives as long as this node.
    void run(Task task);
    size_t task_count() const { return tasks_.size(); }
    void prune_finished_tasks();

    // Hooks
    virtual void _enter_tree() {}
    virtual void _ready() {}
    virtual void _exit_tree() {}
    virtual void _process(double /*delta*/) {}
    virtual void _physics_process(double /*delta*/) {}
    virtual void _input(InputEvent& /*event*/) {}
    virtual void _unhandled_input(InputEvent& /*event*/) {}

    Signal<> tree_entered;
    Signal<> ready;
    Signal<> tree_exiting;
    Signal<> tree_exited;

  protected:
    // Reparenting with keep_global: 2D nodes remember their global placement, then restore it.
    virtual void _capture_global_placement() {}
    virtual void _restore_global_placement() {}
    // The parent changed (2D nodes drop cached global transforms).
    virtual void _parent_changed() {}
    // effective_process_mode() changed.
    virtual void _effective_mode_changed() {}
    // A control counts itself, once, as it is made.
    void count_as_control() { controls_in_subtree_ = 1; }

  private:
    friend class SceneTree;

    void enter_tree_recursive(SceneTree* tree);
    void ready_recursive();
    void exit_tree_recursive();
    void update_effective_mode();
    // Joins or leaves one of the tree's process lists (SceneTree::ProcessList).
    void set_listening(int list, bool& flag, int& slot, bool enable);
    void detach_child(Node* child);
    // Marks this node and its ancestors: their subtrees changed shape.
    void structure_changed();
    void clear_owner_outside(const Node* subtree_root);
    std::string unique_sibling_name(std::string wanted);
    void child_name_freed(const std::string& name);
    void register_unique_name();
    void unregister_unique_name();
    Node* resolve_unique(std::string_view name) const;

    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    // First, beside the object's header: can_process() and the step loops' hook call read only the
    // node's first cache line.
    SceneTree* tree_ = nullptr;
    ProcessMode process_mode_ = ProcessMode::Inherit;
    ProcessMode effective_mode_ = ProcessMode::Pausable;
    std::string name_;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    int controls_in_subtree_ = 0;
    // The children by name, so naming or finding a child never scans its siblings.
    std::unordered_map<std::string, Node*, NameHash, std::equal_to<>> child_by_name_;
    // Per base name that collided: no suffix below this one is free, so many like-named children (a
    // battle's projectiles) are named without trying every suffix in use.
    std::unordered_map<std::string, int> free_suffix_from_;
    Node* owner_ = nullptr;
    std::unordered_map<std::string, Node*>* owned_unique_ = nullptr;  // names this node's scene marks unique
    std::vector<std::string> groups_;
    MethodTable methods_;
    std::vector<Task> tasks_;

    uint64_t structure_version_ = 0;
    bool unique_in_owner_ = false;
    bool ready_done_ = false;
    bool queued_for_deletion_ = false;
    bool process_on_ = false;
    bool physics_on_ = false;
    bool input_on_ = false;
    bool unhandled_input_on_ = false;
    int process_slot_ = -1;  // indices into the tree's process lists
    int physics_slot_ = -1;
    int input_slot_ = -1;
    int unhandled_slot_ = -1;
};

}  // namespace lk
