#pragma once
// Signal<Args...>: a list of handlers called in connection order.
//  - A connection may name a receiver object; it is dropped as soon as the receiver is freed.
//  - One-shot connections are removed before their handler runs.
//  - Handlers may connect, disconnect, emit again or free the object that owns the signal while it
//    emits: connections made during an emission are first called by the next one, disconnected ones
//    are skipped at once, and an emission stops cleanly when the signal itself is destroyed.
//    A handler runs on its own hold of its function object, so one that frees the signal's owner may
//    go on using what it captured until it returns.
//  - A coroutine can wait for the next emission (engine/time/task.h); it is resumed right after the
//    handlers, or resumed as cancelled when the signal is destroyed first or its owner cancels the
//    waits (cancel_listeners: the emission they wait for will never come).
#include <cstdint>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace lk {

// Resumes coroutines made ready by an emission; defined with the task scheduler.
void resume_ready_tasks();

struct ConnectionId {
    uint64_t value = 0;
    constexpr bool operator==(const ConnectionId&) const = default;
};

enum class ConnectFlags : uint8_t { None = 0, OneShot = 1 };

// Something waiting for one emission of a signal.
class SignalListenerBase {
  public:
    virtual ~SignalListenerBase() = default;
    // The signal emitted: args points at a std::tuple of the signal's decayed argument types.
    virtual void signal_fired(const void* args) = 0;
    // The signal was destroyed before it emitted.
    virtual void signal_gone() = 0;
};

class SignalCore {
  public:
    SignalCore() = default;
    SignalCore(const SignalCore&) = delete;
    SignalCore& operator=(const SignalCore&) = delete;

    void remove_listener(SignalListenerBase* l) {
        if (state_)
            std::erase(state_->listeners, l);
    }
    // Every coroutine waiting for the next emission resumes as cancelled.
    void cancel_listeners();

  protected:
    ~SignalCore();

    // Marks an emission frame; the destructor flags every frame that is running.
    struct EmitFrame {
        bool destroyed = false;
        EmitFrame* outer = nullptr;
    };

    // What a signal holds once something connects to it or waits for it. Most signals of most nodes
    // never see either, so until then a signal is one null pointer: nodes stay small, and emitting
    // to nobody is one test.
    struct State {
        virtual ~State() = default;
        EmitFrame* emitting = nullptr;
        std::vector<SignalListenerBase*> listeners;
        uint64_t next_id = 1;
    };

    template <class Tuple>
    static void fire_listeners(State& state, const Tuple& args) {
        std::vector<SignalListenerBase*> fired;
        fired.swap(state.listeners);
        for (auto* l : fired)
            l->signal_fired(&args);
        resume_ready_tasks();
    }

    std::unique_ptr<State> state_;
};

template <class... Args>
class Signal : public SignalCore {
  public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    ~Signal() = default;

    ConnectionId connect(Handler fn, ConnectFlags flags = ConnectFlags::None) {
        return add({}, std::move(fn), flags);
    }
    // Dropped automatically when receiver is freed.
    ConnectionId connect(const Object* receiver, Handler fn, ConnectFlags flags = ConnectFlags::None) {
        return add(receiver ? receiver->id() : ObjectId{}, std::move(fn), flags);
    }
    // Extra arguments bound after the signal's own, as in handler(args..., bound...).
    template <class F, class... Bound>
    ConnectionId connect_bound(const Object* receiver, F&& fn, Bound... bound) {
        return connect(receiver,
                       [f = std::forward<F>(fn), ... b = std::move(bound)](Args... a) { f(a..., b...); });
    }
    template <class F, class... Bound>
    ConnectionId connect_bound_once(const Object* receiver, F&& fn, Bound... bound) {
        return connect(
            receiver, [f = std::forward<F>(fn), ... b = std::move(bound)](Args... a) { f(a..., b...); },
            ConnectFlags::OneShot);
    }

    void add_listener(SignalListenerBase* l) { typed().listeners.push_back(l); }

    bool disconnect(ConnectionId id) {
        Typed* t = existing();
        if (!t)
            return false;
        for (auto* list : {&t->slots, &t->pending}) {
            for (auto& s : *list) {
                if (s.id == id.value && s.alive) {
                    s.alive = false;
                    t->dead = true;
                    compact(*t);
                    return true;
                }
            }
        }
        return false;
    }

    void disconnect_all(const Object* receiver) {
        Typed* t = existing();
        if (!receiver || !t)
            return;
        for (auto* list : {&t->slots, &t->pending}) {
            for (auto& s : *list) {
                if (s.receiver == receiver->id()) {
                    s.alive = false;
                    t->dead = true;
                }
            }
        }
        compact(*t);
    }

    void disconnect_all() {
        Typed* t = existing();
        if (!t)
            return;
        for (auto* list : {&t->slots, &t->pending}) {
            for (auto& s : *list)
                s.alive = false;
        }
        t->dead = true;
        compact(*t);
    }

    bool is_connected(ConnectionId id) const {
        const Typed* t = existing();
        if (!t)
            return false;
        for (const auto* list : {&t->slots, &t->pending}) {
            for (const auto& s : *list) {
                if (s.id == id.value)
                    return s.live();
            }
        }
        return false;
    }

    // Live connections: those not disconnected whose receiver still exists.
    int connection_count() const {
        const Typed* t = existing();
        if (!t)
            return 0;
        int n = 0;
        for (const auto* list : {&t->slots, &t->pending}) {
            for (const auto& s : *list)
                n += s.live() ? 1 : 0;
        }
        return n;
    }

    template <class... A>
    void emit(A&&... args) {
        Typed* t = existing();
        if (!t)
            return;
        EmitFrame frame{false, t->emitting};
        t->emitting = &frame;
        const size_t n = t->slots.size();
        for (size_t i = 0; i < n; ++i) {
            Slot& s = t->slots[i];
            if (!s.alive)
                continue;
            if (!s.receiver.is_null() && !Object::is_alive(s.receiver)) {
                s.alive = false;
                t->dead = true;
                continue;
            }
            // Held here: the slot may be compacted by a nested emission or freed with the signal.
            const std::shared_ptr<const Handler> fn = s.fn;
            if (s.one_shot) {
                s.alive = false;
                t->dead = true;
                s.fn.reset();
            }
            (*fn)(args...);
            // The state lives as long as the signal, so it is still there unless this is set.
            if (frame.destroyed)
                return;
        }
        t->emitting = frame.outer;
        compact(*t);
        if (!t->listeners.empty())
            fire_listeners(*t, std::tuple<std::decay_t<Args>...>(args...));
    }

  private:
    struct Slot {
        uint64_t id;
        ObjectId receiver;
        bool one_shot;
        bool alive;
        std::shared_ptr<const Handler> fn;
        bool live() const { return alive && (receiver.is_null() || Object::is_alive(receiver)); }
    };

    struct Typed final : State {
        std::vector<Slot> slots;
        std::vector<Slot> pending;
        bool dead = false;
    };

    // Only this class makes the state, always as its own kind.
    Typed* existing() const { return static_cast<Typed*>(state_.get()); }
    Typed& typed() {
        if (!state_)
            state_ = std::make_unique<Typed>();
        return *existing();
    }

    ConnectionId add(ObjectId receiver, Handler fn, ConnectFlags flags) {
        Typed& t = typed();
        const uint64_t id = t.next_id++;
        // Never grow slots while an emission walks them.
        (t.emitting ? t.pending : t.slots)
            .push_back(Slot{id, receiver, flags == ConnectFlags::OneShot, true,
                            std::make_shared<const Handler>(std::move(fn))});
        return {id};
    }

    static void compact(Typed& t) {
        if (t.emitting)
            return;
        if (t.dead) {
            std::erase_if(t.slots, [](const Slot& s) { return !s.alive; });
            t.dead = false;
        }
        if (!t.pending.empty()) {
            for (auto& s : t.pending) {
                if (s.alive)
                    t.slots.push_back(std::move(s));
            }
            t.pending.clear();
        }
    }
};

}  // namespace lk
