/*
 * Exercises event subscription, raising and removal through tokens, with handlers that log their
 * calls to a vector so that order can be compared. The first test covers plain use, and the other
 * two change the subscriber list from inside a running raise. Together they fix the rule that a
 * raise skips handlers removed before their turn and leaves newly added ones for later.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"

using engine::Event;
using engine::EventToken;

namespace {

TEST(Event, CallsSubscribersInOrderUntilTheyUnsubscribe) {
    Event<int, const std::string&> event;
    std::vector<std::string> calls;
    const EventToken a =
        event.Subscribe([&](int n, const std::string& s) { calls.push_back("a" + std::to_string(n) + s); });
    event.Subscribe([&](int n, const std::string& s) { calls.push_back("b" + std::to_string(n) + s); });
    // An empty handler yields a token that tests false and adds no subscriber, which is why the
    // count at the end is 1.
    EXPECT_FALSE(event.Subscribe(nullptr));
    event.Raise(1, "x");
    EXPECT_TRUE(event.Unsubscribe(a));
    EXPECT_FALSE(event.Unsubscribe(a));
    EXPECT_FALSE(event.Unsubscribe(EventToken{}));
    event.Raise(2, "y");
    EXPECT_EQ(calls, (std::vector<std::string>{"a1x", "b1x", "b2y"}));
    EXPECT_EQ(event.SubscriberCount(), 1u);

    Event<> other;
    const EventToken foreign = other.Subscribe([] {});
    EXPECT_FALSE(event.Unsubscribe(foreign));  // tokens are unique across events
}

TEST(Event, ARaiseWalksTheSubscribersItStartedWith) {
    Event<> event;
    std::vector<std::string> calls;
    // Both tokens are declared ahead of the handlers, which capture them by reference and read
    // them only when raised, after they have been assigned.
    EventToken self;
    EventToken victim;
    event.Subscribe([&] {
        calls.push_back("first");
        event.Subscribe([&] { calls.push_back("added"); });  // waits for the next raise
        event.Unsubscribe(victim);                           // not yet called: skipped
    });
    self = event.Subscribe([&] {
        calls.push_back("self");
        event.Unsubscribe(self);  // removing itself while it runs is safe
    });
    victim = event.Subscribe([&] { calls.push_back("victim"); });
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "self"}));
    calls.clear();
    // The first handler adds another "added" here, but that copy waits too, so the log shows just
    // the one from the previous raise.
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST(Event, NestedRaisesAndClearDuringARaise) {
    Event<int> event;
    std::vector<int> calls;
    event.Subscribe([&](int depth) {
        calls.push_back(depth);
        if (depth == 0)
            event.Raise(1);
    });
    event.Subscribe([&](int depth) {
        calls.push_back(10 + depth);
        if (depth == 1)
            event.Clear();
    });
    // Raise(0) logs 0 and nests Raise(1), which logs 1 and 11 and then clears. Back in the outer
    // raise, the second handler is gone, so 10 never appears.
    event.Raise(0);
    EXPECT_EQ(calls, (std::vector<int>{0, 1, 11}));  // the outer raise's second call was cleared away
    EXPECT_EQ(event.SubscriberCount(), 0u);
}

}  // namespace
