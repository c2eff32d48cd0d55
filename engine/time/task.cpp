/*
 * Parks coroutine tasks on clocks and resumes them when their clock reaches the target. Awaiting a
 * TimeAwaiter files the task in the current scheduler's queue for that clock; advance moves due
 * entries to the ready list, and resume_ready runs them. Each promise is registered under an id
 * for its lifetime, so a reference to a destroyed task is recognised before its handle is used.
 */
#include "engine/time/task.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/core/node.h"

namespace lk {

namespace {

SlotMap<Task::promise_type>& task_registry() {
    // Never deleted, so tasks destroyed during program exit can still unregister.
    static auto* registry = new SlotMap<Task::promise_type>();
    return *registry;
}

TaskScheduler*& current_scheduler() {
    static TaskScheduler* s = nullptr;
    return s;
}

}  // namespace

Task::promise_type::promise_type() : id(task_registry().insert(this)) {}

Task::promise_type::~promise_type() {
    task_registry().erase(id);
}

void Task::promise_type::unhandled_exception() {
    try {
        // Rethrown to learn its type. The exception ends here: a task awaiting this one resumes as
        // after a normal end.
        throw;
    } catch (const std::exception& e) {
        print_error(std::string("task ended by an exception: ") + e.what());
    } catch (...) {
        print_error("task ended by an unknown exception");
    }
}

std::coroutine_handle<> Task::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation)
        return p.continuation;
    // The owner is asked to drop the task later, from resume_ready, as the coroutine is still on
    // its way out here.
    if (!p.owner.is_null()) {
        if (auto* s = TaskScheduler::current())
            s->prune_later(p.owner);
    }
    return std::noop_coroutine();
}

bool TaskRef::alive() const {
    return task_registry().contains(id);
}

void resume_ready_tasks() {
    if (auto* s = TaskScheduler::current())
        s->resume_ready();
}

TaskScheduler::TaskScheduler() : previous_(current_scheduler()) {
    current_scheduler() = this;
}

TaskScheduler::~TaskScheduler() {
    if (current_scheduler() == this)
        current_scheduler() = previous_;
}

TaskScheduler* TaskScheduler::current() {
    return current_scheduler();
}

void TaskScheduler::wait_until(WaitBase base, double target, TaskRef task) {
    queues_[int(base)].push({target, seq_++, task});
}

void TaskScheduler::advance(WaitBase base, double value) {
    now_[int(base)] = value;
    Queue& q = queues_[int(base)];
    // The tolerance keeps a wait of n steps from slipping a step through rounding of 1/60.
    while (!q.empty() && q.top().target <= value + 1e-9) {
        ready_.push_back(q.top().task);
        q.pop();
    }
}

void TaskScheduler::resume_ready() {
    if (resuming_)
        return;  // the running loop picks up what becomes ready
    resuming_ = true;
    // The list may grow while tasks run, so it is walked by index and each entry is copied; an
    // earlier task may also have destroyed a later one.
    for (size_t i = 0; i < ready_.size(); ++i) {
        TaskRef t = ready_[i];
        if (t.alive())
            t.handle.resume();
    }
    ready_.clear();
    auto prune = std::move(prune_);
    prune_.clear();
    for (ObjectId owner : prune) {
        if (auto* node = static_cast<Node*>(Object::from_id(owner)))
            node->prune_finished_tasks();
    }
    resuming_ = false;
}

size_t TaskScheduler::waiting_count() const {
    size_t n = ready_.size();
    for (const auto& q : queues_)
        n += q.size();
    return n;
}

bool TimeAwaiter::await_ready() const noexcept {
    if (TaskScheduler::current())
        return false;
    print_error("a task waited with no running scene tree; it goes on at once");
    return true;
}

void TimeAwaiter::await_suspend(Task::Handle h) const {
    // Not null here: await_ready has already let the task go on when there was no scheduler.
    TaskScheduler* s = TaskScheduler::current();
    s->wait_until(base, s->now(base) + amount, TaskRef::of(h));
}

TimeAwaiter wait(double seconds, Clock clock) {
    switch (clock) {
        case Clock::Scaled:
            return {WaitBase::ScaledTime, seconds};
        case Clock::Real:
            return {WaitBase::RealTime, seconds};
        case Clock::Game:
            break;
    }
    return {WaitBase::GameTime, seconds};
}

TimeAwaiter frames(int count, Clock clock) {
    return {clock == Clock::Game ? WaitBase::GameFrames : WaitBase::AllFrames, double(count)};
}

TimeAwaiter physics_frames(int count, Clock clock) {
    // Clock::Scaled and Clock::Real both count every step; at time scale 0 no steps run, so such a
    // wait does not end.
    return {clock == Clock::Game ? WaitBase::GamePhysicsFrames : WaitBase::AllPhysicsFrames, double(count)};
}

}  // namespace lk
