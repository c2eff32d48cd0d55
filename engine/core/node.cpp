/*
 * Keeps a tree of owned nodes consistent while it changes shape. add_child and detach_child update
 * the ordered child list, the name index, the control counts and the structure versions together;
 * the enter, ready and exit walks then tell a subtree that it joined or left a SceneTree. Group
 * names and processing flags are stored on the node, so they can be set outside a tree and take
 * effect on entry. Unique names live in a map on the owner, so a node is unregistered before its
 * name, owner or flag changes and registered again afterwards.
 */
#include "engine/core/node.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/core/log.h"
#include "engine/time/scene_tree.h"

namespace lk {

namespace {

// Cuts the first segment off path: "A/B/C" returns "A" and leaves "B/C". The last segment leaves
// path empty, which ends the caller's loop.
std::string_view next_segment(std::string_view& path) {
    const size_t slash = path.find('/');
    std::string_view seg = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    return seg;
}

}  // namespace

Node::Node() : name_("Node") {}

// An empty name is replaced because get_node skips empty segments, so such a node could not be
// reached by path.
Node::Node(std::string name) : name_(name.empty() ? "Node" : std::move(name)) {}

Node::~Node() {
    // A node deleted while still attached (free_now takes it out first) must leave its parent sane.
    if (tree_)
        exit_tree_recursive();
    if (parent_)
        parent_->detach_child(this);
    // Tasks go before the children, so destructors of coroutine locals can still reach child
    // nodes.
    tasks_.clear();
    child_by_name_.clear();
    for (Node* c : children_) {
        // With parent_ cleared, the child's destructor does not call detach_child on this node and
        // change children_ during the loop.
        c->parent_ = nullptr;
        delete c;
    }
    children_.clear();
    unregister_unique_name();
    // Deleted only after the children, whose destructors may still unregister their unique names
    // here through owner_.
    delete owned_unique_;
}

void Node::set_name(std::string name) {
    if (name.empty() || name == name_)
        return;
    // The unique name map is searched by name_, so the old entry must go before the name changes.
    unregister_unique_name();
    if (parent_) {
        // The old name still counts as taken during the search. Renaming "Enemy2" to "Enemy"
        // beside an existing "Enemy" therefore skips "Enemy2" and can give "Enemy3"; suffix 2 is
        // released afterwards.
        std::string old = std::exchange(name_, parent_->unique_sibling_name(std::move(name)));
        parent_->child_by_name_.erase(old);
        parent_->child_by_name_.emplace(name_, this);
        parent_->child_name_freed(old);
        parent_->structure_changed();
    } else {
        name_ = std::move(name);
    }
    register_unique_name();
}

// Bumps the version up to the topmost ancestor, so a holder of a cached lookup needs to compare
// only the version of the node it started from.
void Node::structure_changed() {
    for (Node* n = this; n; n = n->parent_)
        ++n->structure_version_;
}

Node* Node::child(int index) const {
    const int n = child_count();
    // With three children, -1 becomes 2, while -4 becomes -1 and gives null.
    if (index < 0)
        index += n;
    return index >= 0 && index < n ? children_[size_t(index)] : nullptr;
}

int Node::index_in_parent() const {
    if (!parent_)
        return -1;
    const auto& sib = parent_->children_;
    return int(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

// Returns wanted itself when free, else wanted plus the smallest free number from 2 up. With
// "Enemy" taken, the next two are "Enemy2" and "Enemy3", the second found at once because the
// stored start has moved to 3.
std::string Node::unique_sibling_name(std::string wanted) {
    auto taken = [this](std::string_view n) { return child_by_name_.contains(n); };
    if (!taken(wanted))
        return wanted;
    int& from = free_suffix_from_.try_emplace(wanted, 2).first->second;
    for (int i = from;; ++i) {
        std::string candidate = wanted + std::to_string(i);
        if (!taken(candidate)) {
            from = i + 1;
            return candidate;
        }
    }
}

void Node::child_name_freed(const std::string& name) {
    // The smallest free suffix of a base can only fall when a child named base + digits goes.
    for (auto& [base, from] : free_suffix_from_) {
        // Each base is tested, since one name can belong to several: "Unit12" is suffix 12 of
        // "Unit" and suffix 2 of "Unit1".
        if (name.size() <= base.size() || name.compare(0, base.size(), base) != 0)
            continue;
        const char* first = name.data() + base.size();
        const char* last = name.data() + name.size();
        int suffix = 0;
        auto [end, error] = std::from_chars(first, last, suffix);
        // Only suffixes that unique_sibling_name could produce count: all digits, no leading zero,
        // at least 2 and within int. "Enemy02" or "Enemy2b" leaves the start unchanged.
        if (error == std::errc() && end == last && *first != '0' && suffix >= 2)
            from = std::min(from, suffix);
    }
}

Node* Node::add_child(std::unique_ptr<Node> child) {
    LK_FAIL_COND_V(!child, nullptr, "no node given");
    LK_FAIL_COND_V(child->parent_, nullptr, "the node already has a parent");
    LK_FAIL_COND_V(child.get() == this || child->is_ancestor_of(this), nullptr,
                   "a node cannot hold its ancestor");
    Node* c = child.release();
    // The name is settled before the child enters child_by_name_, or it would collide with itself.
    // The caller must read the name back, as it may have gained a number.
    c->name_ = unique_sibling_name(std::move(c->name_));
    c->parent_ = this;
    children_.push_back(c);
    for (Node* n = this; n && c->controls_in_subtree_; n = n->parent_)
        n->controls_in_subtree_ += c->controls_in_subtree_;
    child_by_name_.emplace(c->name_, c);
    structure_changed();
    c->_parent_changed();
    // Inherit is resolved against the new parent before the tree is entered, so can_process is
    // already right in the first hooks.
    c->update_effective_mode();
    if (tree_) {
        c->enter_tree_recursive(tree_);
        // Ready starts only after the whole subtree has entered, so a _ready hook can look up
        // nodes anywhere in it.
        c->ready_recursive();
    }
    return c;
}

void Node::detach_child(Node* child) {
    // From the back: the erase moves every later sibling anyway, so the search costs no more than it.
    auto it = std::find(children_.rbegin(), children_.rend(), child);
    if (it != children_.rend()) {
        // A reverse iterator's base is one element further on, hence the step. For b in [a, b, c],
        // it.base() points at c and next(it).base() at b.
        children_.erase(std::next(it).base());
        child_by_name_.erase(child->name_);
        child_name_freed(child->name_);
        structure_changed();
        for (Node* n = this; n && child->controls_in_subtree_; n = n->parent_)
            n->controls_in_subtree_ -= child->controls_in_subtree_;
    }
    child->parent_ = nullptr;
}

// The exit walk runs while the child is still attached, so its hooks can use the parent and paths.
// Owners are cleared next, and only then is the link cut.
std::unique_ptr<Node> Node::remove_child(Node* child) {
    LK_FAIL_COND_V(!child || child->parent_ != this, nullptr, "not a child of this node");
    if (child->tree_)
        child->exit_tree_recursive();
    child->clear_owner_outside(child);
    detach_child(child);
    child->_parent_changed();
    child->update_effective_mode();
    return std::unique_ptr<Node>(child);
}

// Drops owners that do not travel with the removed subtree; an owner inside it, or its root, is
// kept. The unique flag also stays, so a later set_owner registers the name again.
void Node::clear_owner_outside(const Node* subtree_root) {
    if (owner_ && !subtree_root->is_ancestor_of(owner_) && owner_ != subtree_root) {
        unregister_unique_name();
        owner_ = nullptr;
    }
    for (Node* c : children_)
        c->clear_owner_outside(subtree_root);
}

void Node::move_child(Node* child, int to_index) {
    LK_FAIL_COND(!child || child->parent_ != this, "not a child of this node");
    const int n = child_count();
    if (to_index < 0)
        to_index += n;
    // The index is the final position, as the child is erased before the insert: moving a to 1 in
    // [a, b, c] gives [b, a, c]. The child itself makes n at least 1, so the clamp range is valid.
    to_index = std::clamp(to_index, 0, n - 1);
    auto it = std::find(children_.begin(), children_.end(), child);
    children_.erase(it);
    children_.insert(children_.begin() + to_index, child);
    structure_changed();
}

// Runs the exit and enter hooks when both places are in a tree, but not _ready a second time.
// Owners outside the moved subtree are lost through remove_child.
void Node::reparent(Node* new_parent, bool keep_global) {
    LK_FAIL_COND(!new_parent || new_parent == this || is_ancestor_of(new_parent), "invalid new parent");
    if (new_parent == parent_)
        return;
    // Must precede the removal, while the old parent still contributes to the global placement.
    if (keep_global)
        _capture_global_placement();
    std::unique_ptr<Node> self = parent_ ? parent_->remove_child(this) : std::unique_ptr<Node>(this);
    new_parent->add_child(std::move(self));
    if (keep_global)
        _restore_global_placement();
}

// Strict: a node is not its own ancestor, and null gives false. Callers that must exclude the node
// itself test for it separately.
bool Node::is_ancestor_of(const Node* other) const {
    for (const Node* p = other ? other->parent_ : nullptr; p; p = p->parent_) {
        if (p == this)
            return true;
    }
    return false;
}

Node* Node::find_child(std::string_view name, bool recursive) const {
    // A direct child wins over deeper matches. After that the children's subtrees are searched in
    // order, so a deep match under the first child beats a shallower one under the second.
    if (auto it = child_by_name_.find(name); it != child_by_name_.end())
        return it->second;
    if (!recursive)
        return nullptr;
    for (Node* c : children_) {
        if (Node* found = c->find_child(name, true))
            return found;
    }
    return nullptr;
}

Node* Node::resolve_unique(std::string_view name) const {
    // "%Name" means a unique name of the scene this node belongs to, or of the scene it is the root of.
    for (const Node* scene : {static_cast<const Node*>(this), static_cast<const Node*>(owner_)}) {
        if (!scene || !scene->owned_unique_)
            continue;
        auto it = scene->owned_unique_->find(std::string(name));
        if (it != scene->owned_unique_->end())
            return it->second;
    }
    return nullptr;
}

// Walks one segment at a time. Empty segments and "." stay in place, so "A//B" equals "A/B", and
// ".." above the topmost node gives null.
Node* Node::get_node(std::string_view path) const {
    if (path.empty())
        return nullptr;
    const Node* at = this;
    if (path.front() == '/') {
        if (!tree_)
            return nullptr;
        path.remove_prefix(1);
        at = tree_->root();
        std::string_view first = next_segment(path);
        // The first absolute segment names the root itself rather than a child: "/root/A" checks
        // "root", then looks for "A" below it.
        if (first != at->name_)
            return nullptr;
        if (path.empty())
            return const_cast<Node*>(at);
    }
    while (!path.empty() && at) {
        std::string_view seg = next_segment(path);
        if (seg.empty() || seg == ".")
            continue;
        if (seg == "..") {
            at = at->parent_;
        } else if (seg.front() == '%') {
            at = at->resolve_unique(seg.substr(1));
        } else {
            at = at->find_child(seg, false);
        }
    }
    return const_cast<Node*>(at);
}

// Outside a tree the result begins with the topmost ancestor's own name, so that segment must be
// dropped before the path is given to that ancestor's get_node.
std::string Node::get_path() const {
    std::vector<const Node*> chain;
    for (const Node* n = this; n; n = n->parent_)
        chain.push_back(n);
    // Inside the tree a path is absolute ("/root/..."); outside it starts at the topmost ancestor.
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (it != chain.rbegin() || tree_)
            path += '/';
        path += (*it)->name_;
    }
    return path;
}

void Node::set_owner(Node* owner) {
    LK_FAIL_COND(owner && !owner->is_ancestor_of(this), "the owner must be an ancestor");
    if (owner == owner_)
        return;
    unregister_unique_name();
    owner_ = owner;
    register_unique_name();
}

void Node::set_unique_name_in_owner(bool unique) {
    if (unique == unique_in_owner_)
        return;
    unregister_unique_name();
    unique_in_owner_ = unique;
    register_unique_name();
}

void Node::register_unique_name() {
    if (!unique_in_owner_ || !owner_)
        return;
    if (!owner_->owned_unique_)
        owner_->owned_unique_ = new std::unordered_map<std::string, Node*>();
    auto [it, inserted] = owner_->owned_unique_->emplace(name_, this);
    if (!inserted && it->second != this) {
        print_error("unique name \"%" + name_ + "\" is used twice in one scene; the first one keeps it");
    }
}

void Node::unregister_unique_name() {
    if (!unique_in_owner_ || !owner_ || !owner_->owned_unique_)
        return;
    auto it = owner_->owned_unique_->find(name_);
    // The entry may belong to another node with the same unique name, so only this node's own
    // entry is erased.
    if (it != owner_->owned_unique_->end() && it->second == this)
        owner_->owned_unique_->erase(it);
}

void Node::add_to_group(const std::string& group) {
    if (is_in_group(group))
        return;
    groups_.push_back(group);
    if (tree_)
        tree_->group_add(group, this);
}

void Node::remove_from_group(const std::string& group) {
    auto it = std::find(groups_.begin(), groups_.end(), group);
    if (it == groups_.end())
        return;
    groups_.erase(it);
    if (tree_)
        tree_->group_remove(group, this);
}

bool Node::is_in_group(std::string_view group) const {
    return std::find(groups_.begin(), groups_.end(), group) != groups_.end();
}

void Node::queue_free() {
    // A repeated call does nothing, so the node is queued for deletion once.
    if (queued_for_deletion_)
        return;
    if (!tree_) {
        print_error("queue_free on node \"" + name_ + "\" outside the tree; freed at once");
        free_now();
        return;
    }
    queued_for_deletion_ = true;
    tree_->queue_delete(this);
}

void Node::call_deferred(std::function<void()> fn) {
    if (!tree_) {
        print_error("call_deferred on node \"" + name_ + "\" outside the tree; the call is dropped");
        return;
    }
    // The id is passed instead of a pointer, so a node freed in the meantime can be recognised.
    tree_->queue_deferred(id(), std::move(fn));
}

// Going through remove_child runs the exit hooks while the object is whole; in the destructor a
// virtual call on this node reaches only Node's own empty hooks. No member may be touched after
// this returns.
void Node::free_now() {
    if (parent_) {
        parent_->remove_child(this).reset();
        return;
    }
    delete this;
}

void Node::enter_tree_recursive(SceneTree* tree) {
    // Set before the hooks, so a child added in _enter_tree enters the tree within add_child; the
    // loop below then skips it because its tree_ is set.
    tree_ = tree;
    for (const auto& g : groups_)
        tree->group_add(g, this);
    if (process_on_)
        tree->list_add(SceneTree::ProcessList::Process, this, process_slot_);
    if (physics_on_)
        tree->list_add(SceneTree::ProcessList::Physics, this, physics_slot_);
    if (input_on_)
        tree->list_add(SceneTree::ProcessList::Input, this, input_slot_);
    if (unhandled_input_on_)
        tree->list_add(SceneTree::ProcessList::UnhandledInput, this, unhandled_slot_);
    const ObjectId self = id();
    _enter_tree();
    // The hook may have freed this node or taken it out of the tree, so the id is checked before
    // any member is read.
    if (!Object::is_alive(self) || tree_ != tree)
        return;
    tree_entered.emit();
    // Children may be added by _enter_tree; a copy keeps the walk stable.
    std::vector<Node*> kids = children_;
    for (Node* c : kids) {
        if (c->parent_ == this && !c->tree_)
            c->enter_tree_recursive(tree);
    }
}

void Node::ready_recursive() {
    std::vector<Node*> kids = children_;
    for (Node* c : kids) {
        if (c->parent_ == this && c->tree_)
            c->ready_recursive();
    }
    // A child's _ready may have removed this node from the tree; ready_done_ then stays false and
    // _ready waits for the next entry. Once set, the flag survives leaving the tree.
    if (ready_done_ || !tree_)
        return;
    ready_done_ = true;
    _ready();
    ready.emit();
}

void Node::exit_tree_recursive() {
    SceneTree* tree = tree_;
    tree_exiting.emit();
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        if ((*it)->tree_)
            (*it)->exit_tree_recursive();
    }
    _exit_tree();
    for (const auto& g : groups_)
        tree->group_remove(g, this);
    tree->list_remove(SceneTree::ProcessList::Process, process_slot_);
    tree->list_remove(SceneTree::ProcessList::Physics, physics_slot_);
    tree->list_remove(SceneTree::ProcessList::Input, input_slot_);
    tree->list_remove(SceneTree::ProcessList::UnhandledInput, unhandled_slot_);
    // Cleared last, so the hooks above can still use the tree. The processing flags and groups_
    // remain, and the next entry joins the same lists and groups again.
    tree_ = nullptr;
    tree_exited.emit();
}

void Node::set_listening(int list, bool& flag, int& slot, bool enable) {
    if (enable == flag)
        return;
    // Outside a tree only the flag is recorded; enter_tree_recursive joins the list later.
    flag = enable;
    if (!tree_)
        return;
    // The header only forward-declares SceneTree, so its nested enum arrives as an int.
    const auto which = SceneTree::ProcessList(list);
    if (enable) {
        tree_->list_add(which, this, slot);
    } else {
        tree_->list_remove(which, slot);
    }
}

void Node::set_process(bool enable) {
    set_listening(int(SceneTree::ProcessList::Process), process_on_, process_slot_, enable);
}

void Node::set_physics_process(bool enable) {
    set_listening(int(SceneTree::ProcessList::Physics), physics_on_, physics_slot_, enable);
}

void Node::set_process_input(bool enable) {
    set_listening(int(SceneTree::ProcessList::Input), input_on_, input_slot_, enable);
}

void Node::set_process_unhandled_input(bool enable) {
    set_listening(int(SceneTree::ProcessList::UnhandledInput), unhandled_input_on_, unhandled_slot_, enable);
}

void Node::set_process_mode(ProcessMode mode) {
    if (mode == process_mode_)
        return;
    process_mode_ = mode;
    update_effective_mode();
}

// Works from the parent down, as each child reads its parent's effective mode. With no parent,
// Inherit becomes Pausable.
void Node::update_effective_mode() {
    ProcessMode m = process_mode_;
    if (m == ProcessMode::Inherit)
        m = parent_ ? parent_->effective_mode_ : ProcessMode::Pausable;
    if (m != effective_mode_) {
        effective_mode_ = m;
        _effective_mode_changed();
    }
    for (Node* c : children_) {
        // A child with a mode of its own does not depend on this node, so its whole subtree is
        // skipped: under an Always parent, a Disabled child stays Disabled.
        if (c->process_mode_ == ProcessMode::Inherit)
            c->update_effective_mode();
    }
}

bool Node::can_process() const {
    return tree_ && mode_runs(effective_mode_, tree_->paused());
}

Variant Node::call(std::string_view name, const VariantList& args) {
    const MethodTable::Method* m = methods_.find(name);
    if (!m) {
        print_error("node \"" + name_ + "\" has no method \"" + std::string(name) + "\"");
        return {};
    }
    return (*m)(args);
}

bool Node::set_property(std::string_view name, const Variant& value) {
    if (name == "name") {
        if (const std::string* s = value.get_string()) {
            // True means the value was accepted, not that the name equals it: a clash adds a
            // number and an empty string changes nothing.
            set_name(*s);
            return true;
        }
    }
    return false;
}

Variant Node::get_property(std::string_view name) const {
    if (name == "name")
        return Variant(name_);
    return {};
}

// The task is stored before it starts, so the node owns it even if it suspends. One that finishes
// at once is pruned straight away, along with others already done.
void Node::run(Task task) {
    if (!task.valid())
        return;
    task.set_owner(id());
    tasks_.push_back(std::move(task));
    // Starting may free this node; the task then dies with it.
    const ObjectId self = id();
    tasks_.back().start();
    if (Object::is_alive(self))
        prune_finished_tasks();
}

void Node::prune_finished_tasks() {
    std::erase_if(tasks_, [](const Task& t) { return t.done(); });
}

}  // namespace lk
