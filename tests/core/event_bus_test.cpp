/*
 * Checks whom the event bus calls, in what order and with which arguments. The fixture puts one
 * bus into the scene tree and hands out callbacks that write each call into a shared log.
 * Comparing the whole log at the end catches missing, extra and misplaced calls alike. Subscribers
 * are plain nodes, and destroying one ends its subscriptions. The last tests use typed keys, which
 * run over the same events and payload lists as the name-based calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "support/log_capture.h"
#include "support/tree_fixture.h"

namespace lk::game {
namespace {

using Log = std::vector<std::string>;
using Priority = EventBus::Priority;

class EventBusTest : public test::TreeTest {
  protected:
    // The bus is a node under the root, so the fixture keeps only a reference. The base fixture is
    // constructed first, which is why root() can be used in this initialiser.
    EventBus& bus = *root()->make_child<EventBus>();
    Log log;

    // A subscriber that logs "<tag>:<args>" when called.
    EventBus::Callback logger(const Object* subscriber, std::string tag) {
        // A callback is a subscriber, a name and a function. The bus tells callbacks apart by the
        // first two, so a fresh lambda with the same pair counts as the same callback. The tag is
        // captured by value because the function outlives this call.
        return {subscriber, tag, [this, tag](const VariantList& args) {
                    log.push_back(tag + ":" + Variant(args).to_string());
                }};
    }
};

TEST_F(EventBusTest, PayloadBecomesTheArguments) {
    Node a;
    bus.subscribe("e", logger(&a, "a"));
    // A single value becomes a list of one, a list is taken as the arguments themselves, and no
    // payload gives no arguments. In the last push the inner list stays one argument, since only
    // the outer list is spread.
    bus.push_event("e", 5);
    bus.push_event("e", VariantList{1, "x"});
    bus.push_event("e");
    bus.push_event("e", VariantList{VariantList{0.1, 0.2, 0.7}, Vector2{1, 2}});
    EXPECT_EQ(log, (Log{"a:[5]", "a:[1, x]", "a:[]", "a:[[0.1, 0.2, 0.7], (1, 2)]"}));
}

TEST_F(EventBusTest, HigherPriorityFirstWhateverTheOrderOfSubscription) {
    Node low, normal, high;
    bus.subscribe("e", logger(&low, "low"), Priority::LOW);
    bus.subscribe("e", logger(&high, "high"), Priority::HIGH);
    // Without a stated priority the subscriber lands between LOW and HIGH, though it subscribed
    // last.
    bus.subscribe("e", logger(&normal, "normal"));
    bus.push_event("e");
    EXPECT_EQ(log, (Log{"high:[]", "normal:[]", "low:[]"}));
}

TEST_F(EventBusTest, RecipientsAreFixedWhenDeliveryBegins) {
    Node first, second, late;
    bool late_subscribed = false;
    bus.subscribe("e", {&first, "first", [&](const VariantList&) {
                            log.push_back("first");
                            // The flag limits the changes to the first delivery; in the second
                            // this callback only logs, so the log shows their effect alone.
                            if (late_subscribed)
                                return;
                            late_subscribed = true;
                            bus.unsubscribe("e", &second, "second");    // still called this time
                            bus.subscribe("e", logger(&late, "late"));  // first called next time
                        }});
    bus.subscribe("e", logger(&second, "second"));
    bus.push_event("e");
    EXPECT_EQ(log, (Log{"first", "second:[]"}));
    log.clear();
    bus.push_event("e");
    EXPECT_EQ(log, (Log{"first", "late:[]"}));
}

TEST_F(EventBusTest, DestroyedSubscriberIsNeverCalled) {
    auto gone = std::make_unique<Node>();
    auto killed_mid_delivery = std::make_unique<Node>();
    Node killer;
    bus.subscribe("e", logger(gone.get(), "gone"));
    // The killer has HIGH and the victim LOW, so the victim is already among the recipients when
    // it is destroyed. An unsubscribed recipient is still called in the running delivery, but a
    // destroyed one must not be, so life has to be checked just before each call.
    bus.subscribe("e",
                  {&killer, "killer",
                   [&](const VariantList&) {
                       log.push_back("killer");
                       killed_mid_delivery.reset();
                   }},
                  Priority::HIGH);
    bus.subscribe("e", logger(killed_mid_delivery.get(), "victim"), Priority::LOW);
    gone.reset();
    // The killer and the victim are left, as the node destroyed before any push no longer counts.
    EXPECT_EQ(bus.get_subscriber_count("e"), 2);
    bus.push_event("e");
    EXPECT_EQ(log, (Log{"killer"}));
    EXPECT_EQ(bus.get_subscriber_count("e"), 1) << "dead subscribers do not count";
}

TEST_F(EventBusTest, NestedPushesAreDeliveredDepthFirst) {
    Node a, b;
    bus.subscribe("outer", {&a, "a", [&](const VariantList&) {
                                log.push_back("outer-a");
                                // The inner push returns only after its subscribers have run, so
                                // "inner" is logged between the two outer lines and not after
                                // them.
                                bus.push_event("inner");
                                log.push_back("outer-a-done");
                            }});
    bus.subscribe("inner", logger(&b, "inner"));
    bus.push_event("outer");
    EXPECT_EQ(log, (Log{"outer-a", "inner:[]", "outer-a-done"}));
}

TEST_F(EventBusTest, OnceSubscriptionEndsAfterTheWholeDelivery) {
    Node once;
    int depth = 0;
    bus.subscribe_once("e", {&once, "once", [&](const VariantList&) {
                                 log.push_back("once" + std::to_string(depth));
                                 // The first call sees depth 0 and pushes again; the nested call
                                 // sees 1 and stops, which keeps this from recursing without end.
                                 // The second push from outside finds no subscriber, so the log
                                 // ends at "once1".
                                 if (depth++ == 0)
                                     bus.push_event("e");  // still subscribed: reached again
                             }});
    bus.push_event("e");
    bus.push_event("e");
    EXPECT_EQ(log, (Log{"once0", "once1"}));
    EXPECT_EQ(bus.get_subscriber_count("e"), 0);
}

TEST_F(EventBusTest, RefusedByItsFilterAOnceSubscriptionStays) {
    Node once;
    // The filter sees the payload as a list, even when one plain value was pushed. A refused push
    // does not use up the subscription: 1 leaves it in place, the first 2 is delivered and ends
    // it, and the second 2 reaches nobody.
    bus.subscribe_once("e", logger(&once, "once"), Priority::NORMAL, [](const VariantList& payload) {
        return payload.size() == 1 && payload[0] == Variant(2);
    });
    bus.push_event("e", 1);
    EXPECT_EQ(bus.get_subscriber_count("e"), 1);
    bus.push_event("e", 2);
    bus.push_event("e", 2);
    EXPECT_EQ(log, (Log{"once:[2]"}));
}

TEST_F(EventBusTest, SecondSubscriptionOfACallbackIsRefusedWithAWarning) {
    Node a;
    test::LogCapture capture;
    bus.subscribe("e", logger(&a, "a"), Priority::LOW, true);
    // The refused subscription differs in priority and once flag, so the log can tell which one
    // survived. Had HIGH won, "a" would come before "other name"; had the once flag been lost, "a"
    // would appear in the second push too.
    bus.subscribe("e", logger(&a, "a"), Priority::HIGH);
    EXPECT_EQ(capture.lines(), (Log{"warning: Callback already subscribed to event: e"}));
    bus.subscribe("e", logger(&a, "other name"));
    bus.push_event("e");
    bus.push_event("e");
    EXPECT_EQ(log, (Log{"other name:[]", "a:[]", "other name:[]"}))
        << "the first keeps its priority and once flag";
}

TEST_F(EventBusTest, UnsubscribeAndCounts) {
    Node a, b;
    EXPECT_EQ(bus.get_subscriber_count("never"), 0);
    bus.subscribe("e", logger(&a, "a"));
    bus.subscribe("f", logger(&a, "a"));
    bus.subscribe("f", logger(&b, "b"));
    // Unsubscribing from an unknown event, or with a callback that is not subscribed, changes
    // nothing. Neither that nor asking for a count adds the event to the counts below.
    bus.unsubscribe("nothing", &a, "a");
    bus.unsubscribe("e", &b, "b");
    EXPECT_EQ(bus.get_subscription_counts(), (std::map<std::string, int, std::less<>>{{"e", 1}, {"f", 2}}));
    bus.unsubscribe_all(&a, "a");
    // An event whose last subscriber has left stays listed with a count of 0.
    EXPECT_EQ(bus.get_subscription_counts(), (std::map<std::string, int, std::less<>>{{"e", 0}, {"f", 1}}));
    bus.clear_subscriptions();
    EXPECT_EQ(bus.get_subscriber_count("f"), 0);
    bus.push_event("f");
    EXPECT_TRUE(log.empty());
}

TEST_F(EventBusTest, NoticesAndDebugLines) {
    Node a;
    Log notices;
    // event_pushed fires for every push here, but event_handled only when there was a subscriber,
    // so "nobody" appears once in the notices.
    bus.event_pushed.connect(
        [&](const std::string& name, const VariantList&) { notices.push_back("pushed " + name); });
    bus.event_handled.connect(
        [&](const std::string& name, const VariantList&) { notices.push_back("handled " + name); });
    bus.debug_mode = true;
    test::LogCapture capture;
    bus.subscribe("e", logger(&a, "a"), Priority::HIGH);
    bus.push_event("e", 3);
    bus.push_event("nobody");
    bus.unsubscribe("e", &a, "a");
    bus.clear_subscriptions();
    EXPECT_EQ(capture.lines(),
              (Log{"[EventBus] Subscribed to event: e with priority: 2",
                   "[EventBus] Pushing event: e with payload: [3]",
                   "[EventBus] Pushing event: nobody with payload: []",
                   "[EventBus] No subscribers for event: nobody", "[EventBus] Unsubscribed from event: e",
                   "[EventBus] All subscriptions cleared"}));
    EXPECT_EQ(notices, (Log{"pushed e", "handled e", "pushed nobody"}));
}

TEST_F(EventBusTest, HistoryKeepsTheNewestFirst) {
    bus.enable_history = true;
    for (int i = 0; i < 101; ++i)
        bus.push_event("e", i);
    // The pushes carry 0 to 100, which is one more than the history holds. The oldest entry, 0,
    // drops out, leaving 100 at the front and 1 at the back. Pushes without any subscriber are
    // recorded as well.
    std::vector<EventBus::HistoryEntry> history = bus.get_event_history();
    ASSERT_EQ(history.size(), 100u);
    EXPECT_EQ(history.front().payload, (VariantList{100}));
    EXPECT_EQ(history.back().payload, (VariantList{1}));
    // The bound rules out a clock that counts seconds from program start.
    EXPECT_GT(history.front().timestamp, 1.6e9);
    history.clear();
    EXPECT_EQ(bus.get_event_history().size(), 100u) << "a copy";
    bus.clear_event_history();
    EXPECT_TRUE(bus.get_event_history().empty());
}

TEST_F(EventBusTest, DeferredDeliveryWaitsForTheFrameAndSkipsTheDead) {
    Node stays;
    auto leaves = std::make_unique<Node>();
    bus.subscribe("e", logger(&stays, "stays"));
    bus.subscribe("e", logger(leaves.get(), "leaves"));
    // The false defers delivery to the next frame. One subscriber dies in between, so life has to
    // be judged at delivery and not at the push.
    bus.push_event("e", 1, false);
    EXPECT_TRUE(log.empty());
    leaves.reset();
    driver.frame(SceneTree::kPhysicsStep);
    EXPECT_EQ(log, (Log{"stays:[1]"}));
}

TEST(EventNames, TheGamesThirtyTwoEvents) {
    const std::set<std::string_view> names(events::kAll.begin(), events::kAll.end());
    EXPECT_EQ(names.size(), 32u) << "no name twice";
    // The bus matches events by their text, so these spellings have to stay exactly as they are
    // for publishers and subscribers to meet.
    for (std::string_view odd :
         {"change_is_mouse_visibel_on_hammer", "replenish_lawn_mover", "update_marker_2d_sun_target",
          "update_marker_2d_brain_target", "hm_character_hand_card"})
        EXPECT_TRUE(names.contains(odd)) << odd;
}

// Keys carry their arguments' types: values go in, parameters come out, and the payload underneath is
// the same list a name-based subscriber sees.
TEST_F(EventBusTest, TypedKeysDeliverTheirArgumentsAsParameters) {
    constexpr EventKey<int, Vector2, std::optional<Vector2>> kThrow{"throw"};
    constexpr EventKey<Node*> kCard{"card"};
    Node a, card;
    // A name-based subscriber on the same event shows the raw list under the typed call. In the
    // first push it holds two entries, because the empty optional is left out, and the typed side
    // turns the absent entry back into an empty optional.
    bus.subscribe("throw", logger(&a, "raw"));
    std::vector<std::string> typed;
    bus.subscribe(kThrow, &a, "typed", [&](int n, Vector2 at, std::optional<Vector2> offset) {
        typed.push_back(std::to_string(n) + Variant(at).to_string() +
                        (offset ? Variant(*offset).to_string() : "-"));
    });
    Node* got = nullptr;
    bus.subscribe(kCard, &a, "card", [&](Node* node) { got = node; });

    bus.push_event(kThrow, 3, Vector2{1, 2}, std::nullopt);
    bus.push_event(kThrow, 4, Vector2{5, 6}, Vector2{7, 8});
    bus.push_event(kCard, &card);
    EXPECT_EQ(typed, (std::vector<std::string>{"3(1, 2)-", "4(5, 6)(7, 8)"}));
    EXPECT_EQ(log, (Log{"raw:[3, (1, 2)]", "raw:[4, (5, 6), (7, 8)]"})) << "an empty optional is left out";
    EXPECT_EQ(got, &card);
}

TEST_F(EventBusTest, APayloadThatDoesNotMatchItsKeyIsReportedAndNotDelivered) {
    constexpr EventKey<int, Vector2> kKey{"e"};
    constexpr EventKey<Node*> kObject{"o"};
    Node a;
    int calls = 0;
    bus.subscribe(kKey, &a, "typed", [&](int, Vector2) { ++calls; });
    bool called_with_null = false;
    // The flag starts false and turns true only through a call with null, so it proves both that
    // the callback ran and what it received.
    bus.subscribe(kObject, &a, "object", [&](Node* node) { called_with_null = node == nullptr; });
    test::LogCapture errors;
    bus.push_event("e", VariantList{1});                      // missing
    bus.push_event("e", VariantList{"one", Vector2{1, 1}});   // another type
    // The number 1.0 is accepted for an int and the surplus 9 is ignored, so this is the one push
    // of the three that raises the call count.
    bus.push_event("e", VariantList{1.0, Vector2{1, 1}, 9});  // a number and an extra argument: delivered
    const auto thing = Ref<RefCounted>::make();
    // An object of the wrong class is treated more mildly than a wrong value type: the callback
    // still runs, with null, and no error is added, so the count below stays at 2. Callbacks
    // taking a node pointer must therefore expect null.
    bus.push_event("o", VariantList{Variant(static_cast<const Object*>(thing.get()))});  // no Node: null
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(called_with_null);
    ASSERT_EQ(errors.error_count(), 2);
    // Arguments are numbered from 1 in the message: the list held only the int, so the missing
    // Vector2 is argument 2.
    EXPECT_EQ(errors.lines()[0],
              "error: event \"e\": argument 2 is missing or of another type; \"typed\" is not called");
}

}  // namespace
}  // namespace lk::game
