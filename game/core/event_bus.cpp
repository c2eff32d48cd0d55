/*
 * Keeps a list of shared subscriptions per event name and delivers each push to a copy of that
 * list. A push is recorded and announced first, then dead subscribers are dropped and the rest
 * filtered, sorted and called. Because the copy shares ownership of the subscriptions, a handler
 * may unsubscribe itself while it runs.
 */
#include "game/core/event_bus.h"

#include <algorithm>
#include <chrono>

#include "engine/core/log.h"

namespace lk::game {

// The index counts from 0 and the message from 1, so index 0 is reported as argument 1.
void EventBus::report_mismatch(std::string_view event_name, std::string_view callback_name, size_t index) {
    print_error("event \"" + std::string(event_name) + "\": argument " + std::to_string(index + 1) +
                " is missing or of another type; \"" + std::string(callback_name) + "\" is not called");
}

EventBus::EventBus() : Node("EventBus") {
    set_process_mode(ProcessMode::Always);
}

void EventBus::push_event(std::string_view event_name, const Variant& payload, bool immediate) {
    // Name and arguments are copied because they are used again after the handlers have run, when
    // what the caller passed may have changed.
    const std::string name(event_name);
    const VariantList* list = payload.get_list();
    const VariantList args = list ? *list : VariantList{payload};

    if (debug_mode)
        print_line("[EventBus] Pushing event: " + name + " with payload: " + Variant(args).to_string());
    if (enable_history) {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        history_.push_front({std::chrono::duration<double>(now).count(), name, args});
        // A loop, so that a lowered limit takes effect at the next push: with 6 entries and a
        // limit of 3, three go. The cast keeps the comparison signed, so a negative limit empties
        // the history as 0 does.
        while (!history_.empty() && int(history_.size()) > max_history_length)
            history_.pop_back();
    }
    // Announced before the lookup, so events without subscribers are seen too, and a listener that
    // subscribes here is still part of this delivery.
    event_pushed.emit(name, args);

    auto event = events_.find(event_name);
    if (event != events_.end())
        prune(event->second);
    if (event == events_.end() || event->second.empty()) {
        if (debug_mode)
            print_line("[EventBus] No subscribers for event: " + name);
        return;
    }

    // Fixed before anyone is called: what the callbacks change applies from the next push on.
    SubscriptionList recipients = event->second;
    // Filters run on the copy and before the first handler, so a handler's effects cannot change
    // who is accepted for this push.
    std::erase_if(recipients, [&args](const auto& s) { return s->filter && !s->filter(args); });
    std::stable_sort(recipients.begin(), recipients.end(),
                     [](const auto& a, const auto& b) { return int(a->priority) > int(b->priority); });

    for (const auto& s : recipients) {
        if (immediate) {
            // Checked again right before the call, since an earlier handler may have destroyed
            // this subscriber.
            if (s->alive())
                s->handler(args);
        } else {
            // Captured by value: the call runs after this function has returned, and the shared
            // pointer keeps the handler valid even if the subscription was removed by then.
            call_deferred([s, args] {
                if (s->alive())
                    s->handler(args);
            });
        }
    }
    // For a deferred push this removal comes before the queued calls, which still run.
    for (const auto& s : recipients) {
        if (s->once)
            remove_subscription(name, s.get());
    }
    // Also emitted when the filters refused everyone, and for a deferred push before its handlers
    // run.
    event_handled.emit(name, args);
}

void EventBus::subscribe(std::string_view event_name, Callback callback, Priority priority, bool once,
                         Filter filter) {
    LK_FAIL_COND(!callback.subscriber, "a subscription needs its subscriber object");
    LK_FAIL_COND(!callback.handler, "a subscription needs a handler");
    auto event = events_.find(event_name);
    if (event == events_.end())
        event = events_.emplace(std::string(event_name), SubscriptionList{}).first;
    SubscriptionList& list = event->second;
    prune(list);
    const ObjectId subscriber = callback.subscriber->id();
    for (const auto& s : list) {
        // Only subscriber and name are compared. Subscribing again with another handler, priority
        // or filter changes nothing; unsubscribe first to replace one.
        if (s->subscriber == subscriber && s->name == callback.name) {
            if (debug_mode)
                print_line("[EventBus] Callback already subscribed to event: " + event->first);
            else
                print_warning("Callback already subscribed to event: " + event->first);
            return;
        }
    }
    list.push_back(std::make_shared<Subscription>(Subscription{subscriber, std::move(callback.name),
                                                               std::move(callback.handler), priority, once,
                                                               std::move(filter)}));
    if (debug_mode)
        print_line("[EventBus] Subscribed to event: " + event->first +
                   " with priority: " + std::to_string(int(priority)));
}

void EventBus::subscribe_once(std::string_view event_name, Callback callback, Priority priority,
                              Filter filter) {
    subscribe(event_name, std::move(callback), priority, true, std::move(filter));
}

// The subscriber's id is read from the object, so it must still exist. Removing one entry is
// enough, as subscribe keeps the pair of subscriber and name unique within an event.
void EventBus::unsubscribe(std::string_view event_name, const Object* subscriber,
                           std::string_view callback_name) {
    auto event = events_.find(event_name);
    if (event == events_.end() || !subscriber)
        return;
    auto& list = event->second;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& s) {
        return s->subscriber == subscriber->id() && s->name == callback_name;
    });
    if (it == list.end())
        return;
    list.erase(it);
    if (debug_mode)
        print_line("[EventBus] Unsubscribed from event: " + event->first);
}

void EventBus::unsubscribe_all(const Object* subscriber, std::string_view callback_name) {
    // Safe to iterate because unsubscribe shrinks an event's list but never erases the event from
    // the map.
    for (const auto& [name, list] : events_)
        unsubscribe(name, subscriber, callback_name);
}

// The emptied events keep their entries, so get_subscription_counts still lists them, with 0.
void EventBus::clear_subscriptions() {
    for (auto& [name, list] : events_)
        list.clear();
    if (debug_mode)
        print_line("[EventBus] All subscriptions cleared");
}

int EventBus::get_subscriber_count(std::string_view event_name) const {
    auto event = events_.find(event_name);
    if (event == events_.end())
        return 0;
    return int(
        std::count_if(event->second.begin(), event->second.end(), [](const auto& s) { return s->alive(); }));
}

std::map<std::string, int, std::less<>> EventBus::get_subscription_counts() const {
    std::map<std::string, int, std::less<>> counts;
    for (const auto& [name, list] : events_)
        counts[name] = get_subscriber_count(name);
    return counts;
}

void EventBus::prune(SubscriptionList& list) {
    std::erase_if(list, [](const auto& s) { return !s->alive(); });
}

// Matches by identity, not by name: a once-handler that unsubscribes and subscribes again under
// the same name during its call keeps the new subscription.
void EventBus::remove_subscription(std::string_view event_name, const Subscription* subscription) {
    auto event = events_.find(event_name);
    if (event != events_.end())
        std::erase_if(event->second, [subscription](const auto& s) { return s.get() == subscription; });
}

}  // namespace lk::game
