#pragma once
// SceneTree: the root node, the frame loop and the clocks.
//
// Game time advances only in fixed physics steps of exactly 1/60 s. A drawn frame of real length d adds
// d × time_scale to an accumulator and runs one step per 1/60 s in it, at most max_steps_per_frame():
// enough for a frame of kStallSeconds at the current time scale (and never fewer than
// kMaxStepsPerFrame), so the game keeps up at any speed while only a real stall drops its whole steps
// beyond that (the fraction of a step left in the accumulator is kept). The time scale thus changes how
// many steps run per real second, never the length of one, and per-frame hooks get d × time_scale.
// (The time scale in force is effective_time_scale(): time_scale × a running hit stop's factor.)
//
// Steps keep running while paused, for nodes that run when paused; pausing stops Pausable nodes' hooks,
// timers, tweens and game-clock waits. The clocks:
//   game time    steps while not paused (scaled, stops with pause)
//   scaled time  every step (scaled, runs through pause)
//   real time    wall-clock seconds given to process_frame
//
// One physics step, in order: physics hooks (timers among them, in the order they started processing),
// physics tweens (those made before the step began: a tween made in a hook starts with the next step),
// physics_step_finished (overlap areas), waits that are over, then deferred calls and queued frees.
// One frame: real-clock waits, the physics steps, process hooks, idle tweens, deferred calls and queued
// frees, then frame waits (and the deferred calls and frees of what they did).
//
// Waits count from the step or frame after the one they start in: the step (frame) being run counts as
// done for a wait that starts in it, so physics_frames(1) begun in a physics hook resumes at the end of
// the next step, wait(1.0) takes 60 steps wherever it starts, and frames(1) resumes at the end of the
// next frame, after that frame's queued frees.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/time/task.h"

namespace lk {

class Tween;

// An object an engine module attaches to a tree on first use (the physics world is one). It lives as
// long as the tree and is freed after the tree's nodes.
class TreeService {
  public:
    virtual ~TreeService() = default;
};

class SceneTree {
  public:
    static constexpr double kPhysicsStep = 1.0 / 60.0;
    static constexpr int kPhysicsTicksPerSecond = 60;
    static constexpr int kMaxStepsPerFrame = 8;
    static constexpr double kStallSeconds = 0.1;

    enum class ProcessList { Process, Physics, Input, UnhandledInput, Count };

    SceneTree();
    ~SceneTree();
    SceneTree(const SceneTree&) = delete;
    SceneTree& operator=(const SceneTree&) = delete;

    // The tree of the running game (the last one made), or null.
    static SceneTree* current();

    Node* root() const { return root_.get(); }

    bool paused() const { return paused_; }
    void set_paused(bool paused) { paused_ = paused; }
    double time_scale() const { return time_scale_; }
    // Negative scales count as 0.
    void set_time_scale(double scale);
    // Hit stop: for real_seconds of real time the steps run at factor × the time scale. It is a factor
    // of its own, never written into time_scale(): a speed change during a hit stop is kept as set, and
    // a new screen (change_scene) starts without one. Hit stops that overlap give one hit stop, as slow
    // as the slowest, until the last one ends. A factor outside (0, 1] or a time that is not positive is
    // refused with an error.
    void start_hit_stop(double factor, double real_seconds);
    // The hit stop's factor in force now, 1 when none runs.
    double hit_stop_factor() const { return real_time_ < hit_stop_until_ ? hit_stop_factor_ : 1.0; }
    // What the steps run at: time_scale() × hit_stop_factor().
    double effective_time_scale() const { return time_scale_ * hit_stop_factor(); }
    // The most steps one drawn frame runs at the current time scale.
    int max_steps_per_frame() const;

    // Runs one fixed step of 1/60 s.
    void step_physics();
    // Runs one drawn frame that took real_delta seconds.
    void process_frame(double real_delta);

    double game_time() const { return game_time_; }
    double scaled_time() const { return scaled_time_; }
    double real_time() const { return real_time_; }
    // Steps run so far, paused or not, and those run while not paused.
    uint64_t physics_frames() const { return physics_frames_; }
    uint64_t game_physics_frames() const { return game_physics_frames_; }
    uint64_t process_frames() const { return process_frames_; }

    // Groups: members in the order they joined (entering the tree joins the node's groups).
    const std::vector<Node*>& get_nodes_in_group(std::string_view group) const;
    Node* get_first_node_in_group(std::string_view group) const;
    bool has_group(std::string_view group) const { return !get_nodes_in_group(group).empty(); }
    // Calls the method on every member that has it; members freed by an earlier call are skipped.
    // Returns how many were called.
    int call_group(std::string_view group, std::string_view method, const VariantList& args = {});

    // The running screen: a child of the root, replaced whole by change_scene at the end of the frame
    // (the old one is freed first). change_scene keeps the current screen and reports an error when the
    // path is unknown. A change still waiting when quit() is asked is dropped: the program ends before
    // the new screen could show, so it is not made.
    Node* current_scene() const { return current_scene_.get(); }
    std::string_view current_scene_path() const { return current_scene_path_; }
    void change_scene(std::string path);
    void change_scene_to(std::unique_ptr<Node> scene, std::string path = {});
    void reload_current_scene();
    // Emitted once a new screen is in the tree.
    Signal<Node*> scene_changed;

    // Input routing: the event goes to Input's state, then to _input hooks (the latest to start
    // listening first), then to the GUI handler, then to _unhandled_input hooks in the same order,
    // stopping as soon as someone accepts it. Pausable listeners hear nothing while the tree is paused.
    // While the input scope names a node (an open modal dialog), only the hooks of that node and of
    // what lies inside it hear the event.
    // Input's frame is the frame about to run: the tree moves it on at the end of each frame, so the
    // events pushed between two frames are "just pressed" in the second.
    void push_input(InputEvent& event);
    // The GUI's hook (the control under the pointer and the focused control get the event here).
    void set_gui_input_handler(std::function<void(InputEvent&)> handler) { gui_input_ = std::move(handler); }
    // The node whose subtree alone hears input now, or null for the whole tree; asked once an event.
    void set_input_scope(std::function<Node*()> scope) { input_scope_ = std::move(scope); }

    // A tween bound to no node, run by the tree from the next step (see Tween::bind_node).
    Ref<Tween> create_tween();

    // Emitted at the end of each step's hooks and tweens, before waits resume.
    Signal<> physics_step_finished;
    // Emitted at the start of each drawn frame, before its steps.
    Signal<double> frame_started;

    void quit(int exit_code = 0);
    bool quit_requested() const { return quit_requested_; }
    int exit_code() const { return exit_code_; }

    TaskScheduler& scheduler() { return scheduler_; }

    // The tree's service of type T, made as T(SceneTree&) on first use.
    template <class T>
    T& service() {
        for (auto& s : services_) {
            if (auto* found = dynamic_cast<T*>(s.get()))
                return *found;
        }
        services_.push_back(std::make_unique<T>(*this));
        return static_cast<T&>(*services_.back());
    }

    // Used by Node.
    void queue_deferred(ObjectId target, std::function<void()> fn);
    void queue_delete(Node* node);
    void group_add(const std::string& group, Node* node);
    void group_remove(const std::string& group, Node* node);
    void list_add(ProcessList list, Node* node, int& slot);
    void list_remove(ProcessList list, int& slot);
    const std::vector<Node*>& list(ProcessList which) const { return lists_[int(which)].nodes; }

  private:
    struct NodeList {
        std::vector<Node*> nodes;  // null where a node left; compacted between passes
        bool dirty = false;
    };
    struct Deferred {
        ObjectId target;
        std::function<void()> fn;
    };

    void compact(ProcessList which);
    // Calls the physics or process hook of each node of the list that runs now.
    void run_hooks(ProcessList which, double delta);
    void swap_scene(std::unique_ptr<Node> scene, std::string path);
    void deliver_input(ProcessList which, InputEvent& event, const Node* scope);
    void run_tweens(bool physics, double delta, size_t count);
    void flush_queues();
    void advance_waits();

    TaskScheduler scheduler_;
    std::unique_ptr<Node> root_;
    NodeList lists_[int(ProcessList::Count)];
    std::unordered_map<std::string, std::vector<Node*>> groups_;
    std::vector<Deferred> deferred_;
    std::vector<WeakRef<Node>> delete_queue_;
    std::vector<Ref<Tween>> tweens_;
    std::function<void(InputEvent&)> gui_input_;
    std::function<Node*()> input_scope_;
    WeakRef<Node> current_scene_;
    std::string current_scene_path_;

    bool paused_ = false;
    double time_scale_ = 1.0;
    double hit_stop_factor_ = 1.0;
    double hit_stop_until_ = 0.0;  // real time
    double accumulator_ = 0.0;
    double game_time_ = 0.0;
    double scaled_time_ = 0.0;
    double real_time_ = 0.0;
    uint64_t physics_frames_ = 0;
    uint64_t game_physics_frames_ = 0;
    uint64_t process_frames_ = 0;
    uint64_t game_process_frames_ = 0;
    bool quit_requested_ = false;
    int exit_code_ = 0;
    SceneTree* previous_;
    // Last, so services go before the signals they connected to.
    std::vector<std::unique_ptr<TreeService>> services_;
};

}  // namespace lk
