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
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "engine/core/variant.h"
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
    void remove_subscription(std::string_view event_name, const Subscription* subscription);

    std::map<std::string, SubscriptionList, std::less<>> events_;
    std::deque<HistoryEntry> history_;
    InstanceSlot<EventBus> instance_{this};
};

}  // namespace lk::game
