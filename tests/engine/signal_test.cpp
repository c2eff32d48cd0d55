/*
 * Connects small handlers to a signal, emits, and compares a log or a counter with the calls
 * expected. The cases cover order and bound arguments, one-shot connections, receivers that go
 * away, and changes made while an emission is running, up to freeing the signal itself. Handlers
 * capture locals by reference, so a signal must be emitted only while those locals exist.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/signal.h"

namespace lk {
namespace {

using Log = std::vector<std::string>;

TEST(Signal, CallsInConnectionOrderWithBoundArguments) {
    Signal<int> s;
    Log log;
    s.connect([&](int v) { log.push_back("a" + std::to_string(v)); });
    Node receiver;
    // Bound values follow the emitted ones: v = 1, tag = "b", extra = 100, logged as "b101".
    s.connect_bound(
        &receiver, [&](int v, std::string tag, int extra) { log.push_back(tag + std::to_string(v + extra)); },
        std::string("b"), 100);
    s.connect([&](int v) { log.push_back("c" + std::to_string(v)); });
    s.emit(1);
    EXPECT_EQ(log, (Log{"a1", "b101", "c1"}));
}

TEST(Signal, OneShotRunsOnce) {
    Signal<> s;
    int n = 0;
    s.connect([&] { ++n; }, ConnectFlags::OneShot);
    Node receiver;
    s.connect_bound_once(
        &receiver, [&](int add) { n += add; }, 10);
    s.emit();
    s.emit();
    EXPECT_EQ(n, 11);
    EXPECT_EQ(s.connection_count(), 0);
}

TEST(Signal, FreedReceiverIsDisconnected) {
    Signal<> s;
    int n = 0;
    auto receiver = std::make_unique<Node>();
    ConnectionId id = s.connect(receiver.get(), [&] { ++n; });
    EXPECT_TRUE(s.is_connected(id));
    receiver.reset();
    EXPECT_FALSE(s.is_connected(id));
    EXPECT_EQ(s.connection_count(), 0);
    s.emit();
    EXPECT_EQ(n, 0);
}

TEST(Signal, ChangesDuringEmission) {
    Signal<> s;
    Log log;
    // Filled in after the first handler is connected; the capture by reference lets that handler
    // see the id when it runs.
    ConnectionId second{};
    auto late_receiver = std::make_unique<Node>();
    Node* late = late_receiver.get();
    s.connect([&] {
        log.push_back("first");
        s.disconnect(second);                        // skipped at once
        s.connect([&] { log.push_back("added"); });  // first called by the next emission
        late_receiver.reset();                       // a receiver freed mid-emission is skipped
    });
    second = s.connect([&] { log.push_back("second"); });
    s.connect(late, [&] { log.push_back("late"); });
    s.emit();
    EXPECT_EQ(log, (Log{"first"}));
    log.clear();
    s.disconnect_all();
    s.connect([&] { log.push_back("x"); });
    s.emit();
    EXPECT_EQ(log, (Log{"x"}));
}

TEST(Signal, HandlerMayDestroyTheSignal) {
    struct Owner {
        Signal<> died;
    };
    auto owner = std::make_unique<Owner>();
    int after = 0;
    // This destroys the signal inside its own emit(), which must then stop without touching its
    // connections: the second handler never runs.
    owner->died.connect([&] { owner.reset(); });
    owner->died.connect([&] { ++after; });
    owner->died.emit();
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(after, 0);
}

TEST(Signal, NestedEmissionSeesTheSameConnections) {
    Signal<int> s;
    Log log;
    s.connect([&](int depth) {
        log.push_back("h" + std::to_string(depth));
        // Only depth 0 emits again, which ends the recursion. The inner emission runs whole, h1
        // then g1, before the outer one goes on to g0.
        if (depth == 0)
            s.emit(1);
    });
    s.connect([&](int depth) { log.push_back("g" + std::to_string(depth)); });
    s.emit(0);
    EXPECT_EQ(log, (Log{"h0", "h1", "g1", "g0"}));
}

TEST(Signal, DisconnectAllOfOneReceiver) {
    Signal<> s;
    Node a, b;
    int n = 0;
    s.connect(&a, [&] { n += 1; });
    s.connect(&b, [&] { n += 10; });
    s.connect(&a, [&] { n += 100; });
    s.disconnect_all(&a);
    s.emit();
    EXPECT_EQ(n, 10);
}

}  // namespace
}  // namespace lk

namespace lk {
namespace {

// What a handler captured, telling when it is destroyed.
struct Capture {
    explicit Capture(bool* gone) : gone_(gone) {}
    // A copy shares the flag, so the first of the copies to be destroyed sets it. Declaring this
    // also leaves the class without an implicit move, so moving a handler copies the pointer too.
    Capture(const Capture& other) : gone_(other.gone_) {}
    ~Capture() {
        if (gone_)
            *gone_ = true;
    }
    bool* gone_;
};

// A handler that frees the signal's owner keeps what it captured until it returns, plain or one-shot.
TEST(Signal, AHandlerThatFreesItsEmitterKeepsItsCapturesUntilItReturns) {
    for (ConnectFlags flags : {ConnectFlags::None, ConnectFlags::OneShot}) {
        SCOPED_TRACE(int(flags));
        struct Owner {
            Signal<> fired;
        };
        auto* owner = new Owner;
        bool gone = false;
        bool alive_after_free = false;
        {
            Capture capture(&gone);
            owner->fired.connect(
                [capture, &owner, &gone, &alive_after_free] {
                    delete owner;
                    owner = nullptr;
                    // Runs after the signal is deleted: the flag still unset and the captured
                    // pointer still readable show that the closure was not destroyed along with
                    // it.
                    alive_after_free = !gone && capture.gone_ == &gone;
                },
                flags);
        }
        // The original, destroyed at the end of the scope above, has set the flag as well; from
        // here on only the stored handler's capture can.
        gone = false;  // the copies made while connecting
        owner->fired.emit();
        EXPECT_EQ(owner, nullptr);
        EXPECT_TRUE(alive_after_free);
        EXPECT_TRUE(gone) << "freed once the handler returned";
    }
}

}  // namespace
}  // namespace lk
