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

    void add_listener(SignalListenerBase* l) { listeners_.push_back(l); }
    void remove_listener(SignalListenerBase* l) { std::erase(listeners_, l); }
    // Every coroutine waiting for the next emission resumes as cancelled.
    void cancel_listeners();

  protected:
    ~SignalCore();

    // Marks an emission frame; the destructor flags every frame that is running.
    struct EmitFrame {
        bool destroyed = false;
        EmitFrame* outer = nullptr;
    };

    template <class Tuple>
    void fire_listeners(const Tuple& args) {
        if (listeners_.empty())
            return;
        std::vector<SignalListenerBase*> fired;
        fired.swap(listeners_);
        for (auto* l : fired)
            l->signal_fired(&args);
        resume_ready_tasks();
    }

    EmitFrame* emitting_ = nullptr;
    std::vector<SignalListenerBase*> listeners_;
    uint64_t next_id_ = 1;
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

    bool disconnect(ConnectionId id) {
        for (auto* list : {&slots_, &pending_}) {
            for (auto& s : *list) {
                if (s.id == id.value && s.alive) {
                    s.alive = false;
                    dead_ = true;
                    compact();
                    return true;
                }
            }
        }
        return false;
    }

    void disconnect_all(const Object* receiver) {
        if (!receiver)
            return;
        for (auto* list : {&slots_, &pending_}) {
            for (auto& s : *list) {
                if (s.receiver == receiver->id()) {
                    s.alive = false;
                    dead_ = true;
                }
            }
        }
        compact();
    }

    void disconnect_all() {
        for (auto* list : {&slots_, &pending_}) {
            for (auto& s : *list)
                s.alive = false;
        }
        dead_ = true;
        compact();
    }

    bool is_connected(ConnectionId id) const {
        for (const auto* list : {&slots_, &pending_}) {
            for (const auto& s : *list) {
                if (s.id == id.value)
                    return s.live();
            }
        }
        return false;
    }

    // Live connections: those not disconnected whose receiver still exists.
    int connection_count() const {
        int n = 0;
        for (const auto* list : {&slots_, &pending_}) {
            for (const auto& s : *list)
                n += s.live() ? 1 : 0;
        }
        return n;
    }

    template <class... A>
    void emit(A&&... args) {
        EmitFrame frame{false, emitting_};
        emitting_ = &frame;
        const size_t n = slots_.size();
        for (size_t i = 0; i < n; ++i) {
            Slot& s = slots_[i];
            if (!s.alive)
                continue;
            if (!s.receiver.is_null() && !Object::is_alive(s.receiver)) {
                s.alive = false;
                dead_ = true;
                continue;
            }
            // Held here: the slot may be compacted by a nested emission or freed with the signal.
            const std::shared_ptr<const Handler> fn = s.fn;
            if (s.one_shot) {
                s.alive = false;
                dead_ = true;
                s.fn.reset();
            }
            (*fn)(args...);
            if (frame.destroyed)
                return;
        }
        emitting_ = frame.outer;
        compact();
        if (!listeners_.empty())
            fire_listeners(std::tuple<std::decay_t<Args>...>(args...));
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

    ConnectionId add(ObjectId receiver, Handler fn, ConnectFlags flags) {
        const uint64_t id = next_id_++;
        // Never grow slots_ while an emission walks it.
        (emitting_ ? pending_ : slots_)
            .push_back(Slot{id, receiver, flags == ConnectFlags::OneShot, true,
                            std::make_shared<const Handler>(std::move(fn))});
        return {id};
    }

    void compact() {
        if (emitting_)
            return;
        if (dead_) {
            std::erase_if(slots_, [](const Slot& s) { return !s.alive; });
            dead_ = false;
        }
        if (!pending_.empty()) {
            for (auto& s : pending_) {
                if (s.alive)
                    slots_.push_back(std::move(s));
            }
            pending_.clear();
        }
    }

    std::vector<Slot> slots_;
    std::vector<Slot> pending_;
    bool dead_ = false;
};

}  // namespace lk
