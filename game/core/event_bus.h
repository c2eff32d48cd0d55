#pragma once
// EventBus: named events between objects that hold no reference to each other. A publisher names an
// event and hands over a payload list; every subscriber of the name is called with the list's elements
// as its arguments, at once, in the publisher's frame, highest priority first (no order among equal
// priorities is promised). A process-wide service made at start-up; it lives until the program ends.
//
// - A subscription belongs to its subscriber object and ends when that object is destroyed: a dead
//   subscriber is never called and its subscriptions are pruned on the next push or subscribe of the
//   event. A callback is identified by its subscriber and its name, and is subscribed to an event once.
// - The recipients and their order are fixed when a delivery begins: a subscription made during it is
//   not called for it, one removed during it still is (unless its subscriber died meanwhile).
// - Deliveries nest: a callback may push further events, delivered completely, depth first.
// - A once-subscription is removed after the whole delivery that reached it; a subscription whose filter
//   refuses an event is not called and stays subscribed.
// - Not immediate: each call is made at the end of the frame, only if the subscriber still exists.
// Runs on the game thread only.
//
// Events are named by typed keys (EventKey, event_names.h), which carry their arguments' types:
//
//   bus->push_event(events::kAddSunValue, 25);
//   bus->subscribe(events::kAddSunValue, this, "add_sun_value", [this](int sun) { add_sun(sun); });
//
// The callback's parameters are the key's types, read from the payload (event_key.h); a payload that
// does not match is reported and that callback is not called. To convert a handler that still takes a
// VariantList: give its event's key its argument types in event_names.h (if it has none yet), then
// replace `{this, "name", [this](const VariantList& args) {...unpack args...}}` by
// `this, "name", [this](T1 a, T2 b) {...}`, and the publisher's VariantList{...} by the values. The
// name-based calls below stay for tools and tests (a key converts to its name).
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "game/core/event_key.h"
#include "game/core/instance_slot.h"

namespace lk::game {

class EventBus : public Node {
  public:
    enum class Priority { LOW = 0, NORMAL = 1, HIGH = 2 };

    using Handler = std::function<void(const VariantList& args)>;
    using Filter = std::function<bool(const VariantList& payload)>;

    // A named handler of a subscriber object.
    struct Callback {
        const Object* subscriber = nullptr;
        std::string name;
        Handler handler;
    };

    struct HistoryEntry {
        double timestamp = 0.0;  // seconds since the Unix epoch
        std::string event_name;
        VariantList payload;
    };

    EventBus();

    // The bus of the running game, or null before start-up.
    static EventBus* singleton() { return InstanceSlot<EventBus>::get(); }

    // A payload that is not a list is wrapped in a list of one; a list's elements become the arguments
    // (to pass one list as one argument, wrap it in another).
    void push_event(std::string_view event_name, const Variant& payload = VariantList{},
                    bool immediate = true);

    // The typed push: the values as the key's arguments; an empty trailing optional is left out.
    template <class... Args>
    void push_event(const EventKey<Args...>& key, const std::type_identity_t<Args>&... args) {
        VariantList payload{EventArg<Args>::pack(args)...};
        while (!payload.empty() && payload.back().is_null())
            payload.pop_back();
        push_event(key.name, Variant(std::move(payload)));
    }

    // The typed subscription: handler takes the key's arguments (see the top of this header).
    template <class... Args, class F>
    void subscribe(const EventKey<Args...>& key, const Object* subscriber, std::string callback_name,
                   F handler, Priority priority = Priority::NORMAL) {
        std::string name = callback_name;
        subscribe(key.name,
                  Callback{subscriber, std::move(name),
                           [event = key.name, callback_name = std::move(callback_name),
                            handler = std::move(handler)](const VariantList& args) {
                               call_typed<Args...>(event, callback_name, handler, args,
                                                   std::index_sequence_for<Args...>{});
                           }},
                  priority);
    }

    // A second subscription of the same callback to the event is refused with a warning.
    void subscribe(std::string_view event_name, Callback callback, Priority priority = Priority::NORMAL,
                   bool once = false, Filter filter = {});
    void subscribe_once(std::string_view event_name, Callback callback, Priority priority = Priority::NORMAL,
                        Filter filter = {});
    // Unknown events and callbacks that are not subscribed are ignored.
    void unsubscribe(std::string_view event_name, const Object* subscriber, std::string_view callback_name);
    void unsubscribe_all(const Object* subscriber, std::string_view callback_name);
    // Removes every subscription; the events remain.
    void clear_subscriptions();

    // Live subscriptions of the event; 0 for an event nobody ever subscribed.
    int get_subscriber_count(std::string_view event_name) const;
    std::map<std::string, int, std::less<>> get_subscription_counts() const;
    // Newest first; a copy.
    std::vector<HistoryEntry> get_event_history() const { return {history_.begin(), history_.end()}; }
    void clear_event_history() { history_.clear(); }

    bool enable_history = false;
    int max_history_length = 100;
    bool debug_mode = false;  // diagnostic lines on the console

    // Notices of the bus itself, for tools: every push, and every delivery that found subscriptions.
    Signal<const std::string&, const VariantList&> event_pushed;
    Signal<const std::string&, const VariantList&> event_handled;

  private:
    struct Subscription {
        ObjectId subscriber;
        std::string name;
        Handler handler;
        Priority priority;
        bool once;
        Filter filter;

        bool alive() const { return Object::is_alive(subscriber); }
    };
    using SubscriptionList = std::vector<std::shared_ptr<Subscription>>;

    static void prune(SubscriptionList& list);
    static void report_mismatch(std::string_view event_name, std::string_view callback_name, size_t index);

    template <class... Args, class F, size_t... I>
    static void call_typed(std::string_view event_name, std::string_view callback_name, F& handler,
                           const VariantList& args, std::index_sequence<I...>) {
        static const Variant kNothing;
        std::tuple<std::optional<Args>...> values{
            EventArg<Args>::read(I < args.size() ? args[I] : kNothing)...};
        size_t bad = sizeof...(Args);
        ((bad == sizeof...(Args) && !std::get<I>(values) ? void(bad = I) : void()), ...);
        if (bad < sizeof...(Args))
            return report_mismatch(event_name, callback_name, bad);
        handler(std::move(*std::get<I>(values))...);
    }
    void remove_subscription(std::string_view event_name, const Subscription* subscription);

    std::map<std::string, SubscriptionList, std::less<>> events_;
    std::deque<HistoryEntry> history_;
    InstanceSlot<EventBus> instance_{this};
};

}  // namespace lk::game
