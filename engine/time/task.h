#pragma once
// Coroutine tasks of the game thread.
//
// A Task is a C++20 coroutine that starts when a node runs it (Node::run) and lives in that node: when
// the node is freed its tasks are destroyed where they wait, and never resume. Inside a task:
//   co_await wait(1.5);                     // 1.5 s of game time (stops while the tree is paused)
//   co_await wait(0.1, Clock::Scaled);      // runs on through pauses, follows the time scale
//   co_await wait(2.0, Clock::Real);        // wall-clock seconds
//   co_await physics_frames(8);             // 8 fixed steps of game time
//   co_await frames(1);                     // the next drawn frame
//   auto r = co_await some_signal;          // the next emission; r.cancelled if the emitter died
//   co_await other_task();                  // runs another task to its end
// Resumption happens on the game thread from the SceneTree's loop, in deadline order and, for equal
// deadlines, in the order the waits began.
#include <coroutine>
#include <cstdint>
#include <optional>
#include <queue>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/core/slot_map.h"

namespace lk {

enum class Clock {
    Game,    // stops while the tree is paused, follows the time scale
    Scaled,  // runs through pauses, follows the time scale
    Real,    // wall-clock time: ignores pause and time scale
};

class Task {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        promise_type();
        ~promise_type();
        promise_type(const promise_type&) = delete;

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        SlotId id;
        std::coroutine_handle<> continuation;
        ObjectId owner;  // the node that runs a top-level task
    };

    Task() = default;
    Task(Task&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Task() { reset(); }

    bool valid() const { return bool(h_); }
    bool done() const { return !h_ || h_.done(); }

    // Awaiting a task runs it and resumes the awaiting task when it ends.
    bool await_ready() const noexcept { return done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept {
        h_.promise().continuation = awaiting;
        return h_;
    }
    void await_resume() const noexcept {}

    // Used by Node::run.
    void set_owner(ObjectId owner) { h_.promise().owner = owner; }
    void start() {
        if (h_ && !h_.done())
            h_.resume();
    }

  private:
    explicit Task(Handle h) : h_(h) {}
    void reset() {
        if (h_)
            h_.destroy();
        h_ = {};
    }

    Handle h_;
};

// A suspended task to resume later, if it still exists then.
struct TaskRef {
    SlotId id;
    std::coroutine_handle<> handle;

    static TaskRef of(Task::Handle h) { return {h.promise().id, h}; }
    bool alive() const;
};

// What a wait counts.
enum class WaitBase {
    GameTime,
    ScaledTime,
    RealTime,
    GamePhysicsFrames,  // fixed steps while not paused
    AllPhysicsFrames,
    GameFrames,  // drawn frames while not paused
    AllFrames,
    Count
};

// The queue of waiting tasks of one SceneTree. The tree reports how far each base has advanced;
// tasks whose wait is over are resumed by resume_ready().
class TaskScheduler {
  public:
    TaskScheduler();
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;

    // The scheduler of the running tree (the last one made), or null.
    static TaskScheduler* current();

    double now(WaitBase base) const { return now_[int(base)]; }
    // Where waits that begin from now on count from (the step or frame being run), resuming nothing.
    void set_now(WaitBase base, double value) { now_[int(base)] = value; }
    void wait_until(WaitBase base, double target, TaskRef task);
    void ready(TaskRef task) { ready_.push_back(task); }
    // Moves waits on base that are over at value into the ready list.
    void advance(WaitBase base, double value);
    // Resumes every ready task, including tasks made ready meanwhile.
    void resume_ready();
    // A finished top-level task asks its owner to drop it.
    void prune_later(ObjectId owner) { prune_.push_back(owner); }
    size_t waiting_count() const;

  private:
    struct Entry {
        double target;
        uint64_t seq;
        TaskRef task;
        bool operator>(const Entry& o) const { return target != o.target ? target > o.target : seq > o.seq; }
    };
    using Queue = std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>>;

    Queue queues_[int(WaitBase::Count)];
    double now_[int(WaitBase::Count)] = {};
    std::vector<TaskRef> ready_;
    std::vector<ObjectId> prune_;
    uint64_t seq_ = 0;
    bool resuming_ = false;
    TaskScheduler* previous_;
};

struct TimeAwaiter {
    WaitBase base;
    double amount;
    bool await_ready() const noexcept;
    void await_suspend(Task::Handle h) const;
    void await_resume() const noexcept {}
};

TimeAwaiter wait(double seconds, Clock clock = Clock::Game);
// Game clock: frames in which the tree was not paused; Scaled or Real: every frame.
TimeAwaiter frames(int count, Clock clock = Clock::Game);
TimeAwaiter physics_frames(int count, Clock clock = Clock::Game);

// What awaiting a signal gives: the emitted values, or cancelled when the signal was destroyed first.
template <class... Args>
struct SignalResult {
    std::optional<std::tuple<std::decay_t<Args>...>> values;
    bool cancelled() const { return !values.has_value(); }
    explicit operator bool() const { return values.has_value(); }
    template <size_t I>
    const auto& get() const {
        return std::get<I>(*values);
    }
};

template <class... Args>
class SignalAwaiter final : public SignalListenerBase {
  public:
    explicit SignalAwaiter(Signal<Args...>& s) : signal_(&s) {}
    SignalAwaiter(const SignalAwaiter&) = delete;
    ~SignalAwaiter() override {
        if (signal_)
            signal_->remove_listener(this);
    }

    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) {
        task_ = TaskRef::of(h);
        signal_->add_listener(this);
    }
    SignalResult<Args...> await_resume() { return std::move(result_); }

    void signal_fired(const void* args) override {
        signal_ = nullptr;
        result_.values = *static_cast<const std::tuple<std::decay_t<Args>...>*>(args);
        schedule();
    }
    void signal_gone() override {
        signal_ = nullptr;
        schedule();
    }

  private:
    void schedule() {
        if (auto* s = TaskScheduler::current())
            s->ready(task_);
    }

    Signal<Args...>* signal_;
    TaskRef task_{};
    SignalResult<Args...> result_;
};

template <class... Args>
SignalAwaiter<Args...> operator co_await(Signal<Args...>& s) {
    return SignalAwaiter<Args...>(s);
}

}  // namespace lk
