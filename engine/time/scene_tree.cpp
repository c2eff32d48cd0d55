/*
 * Turns elapsed real time into a whole number of fixed physics steps plus one pass of per-frame
 * work. process_frame accumulates scaled time, calls step_physics for each whole step, then runs
 * process hooks, idle tweens and frame waits. Frees and screen changes would disturb a running
 * pass, so they are queued until flush_queues runs after a step, a frame or an input event. A node
 * leaving a list becomes null there, and compact closes the gaps before a later pass.
 */
#include "engine/time/scene_tree.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/scene/scene_library.h"
#include "engine/tween/tween.h"

namespace lk {

namespace {

SceneTree*& current_tree() {
    static SceneTree* t = nullptr;
    return t;
}

// Deferred calls may queue more; a chain longer than this is a loop in game code.
constexpr int kMaxFlushRounds = 1000;

}  // namespace

// The tree makes itself current before the root enters, so code run by the enter and ready calls
// finds this tree through current().
SceneTree::SceneTree() : root_(std::make_unique<Node>("root")), previous_(current_tree()) {
    current_tree() = this;
    root_->enter_tree_recursive(this);
    root_->ready_recursive();
    Input::singleton().flush_frame(process_frames_);
}

SceneTree::~SceneTree() {
    // Free the nodes while the tree and its scheduler still exist: their exit hooks may use them.
    for (int i = root_->child_count() - 1; i >= 0; --i)
        root_->child(i)->free_now();
    tweens_.clear();
    root_->exit_tree_recursive();
    root_.reset();
    if (current_tree() == this)
        current_tree() = previous_;
}

SceneTree* SceneTree::current() {
    return current_tree();
}

void SceneTree::set_time_scale(double scale) {
    time_scale_ = std::max(0.0, scale);
}

void SceneTree::start_hit_stop(double factor, double real_seconds) {
    LK_FAIL_COND(!(factor > 0.0 && factor <= 1.0), "a hit stop's factor must be above 0 and at most 1");
    LK_FAIL_COND(!(real_seconds > 0.0), "a hit stop must last a positive time");
    // hit_stop_factor_ keeps its value after a hit stop ends, so it joins the minimum only while
    // one runs. With 0.5 running until 10.0, a call of 0.2 for 0.3 s at 9.9 gives 0.2 until 10.2.
    hit_stop_factor_ = hit_stop_factor() < 1.0 ? std::min(hit_stop_factor_, factor) : factor;
    hit_stop_until_ = std::max(hit_stop_until_, real_time_ + real_seconds);
}

int SceneTree::max_steps_per_frame() const {
    // kStallSeconds holds 6 steps at scale 1, so the floor of 8 applies; at scale 2 it holds 12,
    // and the 1e-9 stops rounding from making that 13. A running hit stop does not lower the cap.
    return std::max(kMaxStepsPerFrame, int(std::ceil(kStallSeconds * time_scale_ / kPhysicsStep - 1e-9)));
}

void SceneTree::step_physics() {
    ++physics_frames_;
    // Derived from the count rather than summed, so rounding errors do not build up.
    scaled_time_ = double(physics_frames_) * kPhysicsStep;
    if (!paused_) {
        ++game_physics_frames_;
        game_time_ = double(game_physics_frames_) * kPhysicsStep;
    }
    // Waits begun during this step count from its end.
    scheduler_.set_now(WaitBase::AllPhysicsFrames, double(physics_frames_));
    scheduler_.set_now(WaitBase::ScaledTime, scaled_time_);
    if (!paused_) {
        scheduler_.set_now(WaitBase::GamePhysicsFrames, double(game_physics_frames_));
        scheduler_.set_now(WaitBase::GameTime, game_time_);
    }
    const size_t tweens_of_step = tweens_.size();

    run_hooks(ProcessList::Physics, kPhysicsStep);
    run_tweens(true, kPhysicsStep, tweens_of_step);
    physics_step_finished.emit();
    // A wait of 1 step begun in a hook of step 10 has target 11, so the 10 reported here leaves it
    // queued; step 11 releases it.
    advance_waits();
    flush_queues();
}

void SceneTree::process_frame(double real_delta) {
    real_delta = std::max(0.0, real_delta);
    real_time_ += real_delta;
    scheduler_.advance(WaitBase::RealTime, real_time_);
    scheduler_.resume_ready();
    frame_started.emit(real_delta);

    // Waits begun during this frame count from its end.
    scheduler_.set_now(WaitBase::AllFrames, double(process_frames_ + 1));
    if (!paused_)
        scheduler_.set_now(WaitBase::GameFrames, double(game_process_frames_ + 1));

    // Read once for the whole frame: a scale change or hit stop made in a step affects the step
    // count and the hooks' delta from the next frame on.
    const double scale = effective_time_scale();
    accumulator_ += real_delta * scale;
    // From an empty accumulator at scale 1, a frame of 0.04 s holds 2.4 steps: 2 run and about
    // 0.0067 s stays.
    int steps = int(std::floor(accumulator_ / kPhysicsStep + 1e-9));
    // The tolerance above can make the remainder slightly negative, hence the clamp. All whole
    // steps are taken out before the cap applies: a 0.25 s frame at scale 1 removes 15 and runs 8.
    accumulator_ = std::max(0.0, accumulator_ - steps * kPhysicsStep);
    // A stall drops its whole steps beyond the cap; the fraction stays for the next frame.
    steps = std::min(steps, max_steps_per_frame());
    for (int i = 0; i < steps && !quit_requested_; ++i)
        step_physics();

    const double delta = real_delta * scale;
    run_hooks(ProcessList::Process, delta);
    // The size is read after the process hooks, so an idle tween made in one of them can take its
    // first step in this frame.
    run_tweens(false, delta, tweens_.size());
    flush_queues();

    ++process_frames_;
    if (!paused_)
        ++game_process_frames_;
    scheduler_.advance(WaitBase::AllFrames, double(process_frames_));
    scheduler_.advance(WaitBase::GameFrames, double(game_process_frames_));
    scheduler_.resume_ready();
    flush_queues();
    // Events pushed from now on belong to the next frame, for Input's "just pressed".
    Input::singleton().flush_frame(process_frames_);
}

void SceneTree::run_hooks(ProcessList which, double delta) {
    compact(which);
    // Nodes that start processing during the pass wait for the next one.
    const auto& nodes = lists_[int(which)].nodes;
    const size_t n = nodes.size();
    // A hook mostly touches its own node: ask for the nodes a few hooks ahead while this one runs.
    constexpr size_t kAhead = 4;
    // An index, not an iterator: a hook that makes a node start processing appends to this vector
    // and may reallocate it.
    for (size_t i = 0; i < n; ++i) {
        if (i + kAhead < n)
            __builtin_prefetch(nodes[i + kAhead]);
        // Re-read each time: earlier hooks may free later nodes. A listed node is in this tree, and a
        // hook may pause it, so the pause state is read for each node.
        Node* node = nodes[i];
        if (!node || !Node::mode_runs(node->effective_mode_, paused_))
            continue;
        if (which == ProcessList::Physics)
            node->_physics_process(delta);
        else
            node->_process(delta);
    }
}

void SceneTree::advance_waits() {
    scheduler_.advance(WaitBase::AllPhysicsFrames, double(physics_frames_));
    scheduler_.advance(WaitBase::ScaledTime, scaled_time_);
    // paused_ is read again here: if a hook paused the tree in this step, game waits due now stay
    // queued until an unpaused step.
    if (!paused_) {
        scheduler_.advance(WaitBase::GamePhysicsFrames, double(game_physics_frames_));
        scheduler_.advance(WaitBase::GameTime, game_time_);
    }
    scheduler_.resume_ready();
}

void SceneTree::run_tweens(bool physics, double delta, size_t n) {
    // Only the first n run: tweens made since start with the next pass.
    bool ended = false;
    for (size_t i = 0; i < n; ++i) {
        Tween* t = tweens_[i].get();
        if (!t->is_valid()) {
            ended = true;
            continue;
        }
        if (t->processes_in_physics() != physics || !t->can_process(paused_))
            continue;
        if (!t->step(delta))
            ended = true;
    }
    if (ended)
        std::erase_if(tweens_, [](const Ref<Tween>& t) { return !t->is_valid(); });
}

Ref<Tween> SceneTree::create_tween() {
    Ref<Tween> t = Ref<Tween>::make();
    // The list holds its own reference, so the tween keeps running if the caller drops the
    // returned one.
    tweens_.push_back(t);
    return t;
}

void SceneTree::change_scene(std::string path) {
    // Deferred because the caller may be a node of the screen that gets freed. The new screen is
    // made before the old one is touched, so a failure leaves the old one in place.
    queue_deferred({}, [this, path = std::move(path)] {
        if (quit_requested_)
            return;
        std::unique_ptr<Node> scene = SceneLibrary::singleton().instance(path);
        if (!scene) {
            print_error("the screen stays as it is");
            return;
        }
        swap_scene(std::move(scene), path);
    });
}

void SceneTree::change_scene_to(std::unique_ptr<Node> scene, std::string path) {
    LK_FAIL_COND(!scene, "no scene given");
    // std::function needs a copyable callable: hand the scene over through a shared holder.
    auto holder = std::make_shared<std::unique_ptr<Node>>(std::move(scene));
    queue_deferred({}, [this, holder, path = std::move(path)]() mutable {
        // On quit the scene stays in the holder and is destroyed along with this callable.
        if (!quit_requested_)
            swap_scene(std::move(*holder), path);
    });
}

void SceneTree::reload_current_scene() {
    LK_FAIL_COND(current_scene_path_.empty(), "the current screen was not made from a scene path");
    change_scene(current_scene_path_);
}

void SceneTree::swap_scene(std::unique_ptr<Node> scene, std::string path) {
    if (Node* old = current_scene_.get())
        old->free_now();
    // Reset between the two screens: a hit stop started while the old one was being freed is
    // dropped, and one started as the new one enters is kept.
    hit_stop_until_ = 0.0;
    Node* added = root_->add_child(std::move(scene));
    current_scene_ = added;
    current_scene_path_ = std::move(path);
    scene_changed.emit(added);
}

void SceneTree::push_input(InputEvent& event) {
    Input::singleton().parse_input_event(event);
    // Asked again after the GUI: a hook or a control may have opened or closed a modal.
    auto scope = [this] { return input_scope_ ? input_scope_() : nullptr; };
    deliver_input(ProcessList::Input, event, scope());
    if (!event.handled() && gui_input_)
        gui_input_(event);
    if (!event.handled())
        deliver_input(ProcessList::UnhandledInput, event, scope());
    flush_queues();
}

void SceneTree::deliver_input(ProcessList which, InputEvent& event, const Node* scope) {
    compact(which);
    const auto& listeners = lists_[int(which)].nodes;
    // Walk a copy of ids: a listener may free others or start listening itself.
    std::vector<WeakRef<Node>> order(listeners.rbegin(), listeners.rend());
    for (auto& w : order) {
        Node* node = w.get();
        if (!node || !node->can_process() || (scope && node != scope && !scope->is_ancestor_of(node)))
            continue;
        if (which == ProcessList::Input) {
            node->_input(event);
        } else {
            node->_unhandled_input(event);
        }
        if (event.handled())
            return;
    }
}

void SceneTree::quit(int exit_code) {
    quit_requested_ = true;
    exit_code_ = exit_code;
}

void SceneTree::queue_deferred(ObjectId target, std::function<void()> fn) {
    deferred_.push_back({target, std::move(fn)});
}

void SceneTree::queue_delete(Node* node) {
    // Held weakly, so a node queued twice or already freed by the time of the flush is passed
    // over.
    delete_queue_.emplace_back(node);
}

void SceneTree::flush_queues() {
    for (int round = 0; !deferred_.empty() || !delete_queue_.empty(); ++round) {
        if (round == kMaxFlushRounds) {
            print_error("deferred calls keep queueing more; the rest waits for the next frame");
            return;
        }
        // Each round works on lists moved out of the members, because calls and frees may queue
        // more. What they add, such as a deferred call from an exit hook, falls to a later round.
        auto calls = std::move(deferred_);
        deferred_.clear();
        for (auto& c : calls) {
            if (c.target.is_null() || Object::is_alive(c.target))
                c.fn();
        }
        auto doomed = std::move(delete_queue_);
        delete_queue_.clear();
        for (auto& w : doomed) {
            if (Node* node = w.get())
                node->free_now();
        }
    }
}

const std::vector<Node*>& SceneTree::get_nodes_in_group(std::string_view group) const {
    static const std::vector<Node*> kEmpty;
    auto it = groups_.find(std::string(group));
    // The reference points into groups_: group_remove can erase the whole vector with its last
    // member, so callers must not keep it across membership changes.
    return it == groups_.end() ? kEmpty : it->second;
}

Node* SceneTree::get_first_node_in_group(std::string_view group) const {
    const auto& members = get_nodes_in_group(group);
    return members.empty() ? nullptr : members.front();
}

int SceneTree::call_group(std::string_view group, std::string_view method, const VariantList& args) {
    // A weak copy, since a called method may free members or change the group. Members that join
    // meanwhile are not called.
    std::vector<WeakRef<Node>> members(get_nodes_in_group(group).begin(), get_nodes_in_group(group).end());
    int called = 0;
    for (auto& w : members) {
        Node* node = w.get();
        if (!node || !node->is_in_group(group) || !node->has_method(method))
            continue;
        node->call(method, args);
        ++called;
    }
    return called;
}

void SceneTree::group_add(const std::string& group, Node* node) {
    groups_[group].push_back(node);
}

void SceneTree::group_remove(const std::string& group, Node* node) {
    auto it = groups_.find(group);
    if (it == groups_.end())
        return;
    auto& members = it->second;
    auto pos = std::find(members.begin(), members.end(), node);
    // Erasing in place, rather than swapping with the last, keeps the order of joining.
    if (pos != members.end())
        members.erase(pos);
    if (members.empty())
        groups_.erase(it);
}

void SceneTree::list_add(ProcessList which, Node* node, int& slot) {
    NodeList& l = lists_[int(which)];
    slot = int(l.nodes.size());
    l.nodes.push_back(node);
}

void SceneTree::list_remove(ProcessList which, int& slot) {
    if (slot < 0)
        return;
    NodeList& l = lists_[int(which)];
    // Nulled, not erased, so the other nodes' slots and the index of a running pass stay right.
    l.nodes[size_t(slot)] = nullptr;
    l.dirty = true;
    slot = -1;
}

// Packs the list in place and keeps its order: [A, null, B] becomes [A, B], and B's slot goes from
// 2 to 1. It must not run during a pass over the same list, whose index would then meet shifted
// entries.
void SceneTree::compact(ProcessList which) {
    NodeList& l = lists_[int(which)];
    if (!l.dirty)
        return;
    size_t out = 0;
    for (Node* node : l.nodes) {
        if (!node)
            continue;
        l.nodes[out] = node;
        int* slot = nullptr;
        switch (which) {
            case ProcessList::Process:
                slot = &node->process_slot_;
                break;
            case ProcessList::Physics:
                slot = &node->physics_slot_;
                break;
            case ProcessList::Input:
                slot = &node->input_slot_;
                break;
            case ProcessList::UnhandledInput:
            case ProcessList::Count:
                slot = &node->unhandled_slot_;
                break;
        }
        *slot = int(out++);
    }
    l.nodes.resize(out);
    l.dirty = false;
}

}  // namespace lk
