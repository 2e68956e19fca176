/*
 * Checks who is called by an event, and how often, when handlers are added twice, removed, or
 * change the event while it is being raised. Listeners are Objects, whose destruction ends their
 * subscriptions.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

namespace tuckaway {
namespace {

struct Listener : Object {
    void Add(int amount) { sum += amount; }
    void Count() { ++calls; }

    int sum = 0;
    int calls = 0;
};

TEST(EventTest, AMethodIsSubscribedOnceAndCanBeRemovedAlone)
{
    Event<int> event;
    Listener listener;
    event.Subscribe(&listener, &Listener::Add);
    event.Subscribe(&listener, &Listener::Add);
    event.Subscribe(&listener, &Listener::Count);
    event.Raise(5);
    event.Unsubscribe(&listener, &Listener::Add);
    event.Raise(7);
    // Add was subscribed twice but ran once, and the 7 came after its removal; Count stayed for
    // both raises.
    EXPECT_EQ(listener.sum, 5);
    EXPECT_EQ(listener.calls, 2);
}

TEST(EventTest, HandlersMayChangeTheListDuringARaise)
{
    Event<> event;
    Object first;
    Object removed;
    Object last;
    auto destroyed = std::make_unique<Listener>();
    std::string order;
    event.Subscribe(&first, [&] {
        event.Unsubscribe(&first);
        event.Unsubscribe(&removed);
        destroyed.reset();
        event.Subscribe(&last, [&] { order += "added "; });
        // Runs after the handler has removed itself, so the event must keep the lambda and its
        // captures alive until it returns.
        order += "first ";
    });
    event.Subscribe(&removed, [&] { order += "removed "; });
    event.Subscribe(destroyed.get(), &Listener::Count);
    event.Subscribe(&last, [&] { order += "last "; });

    event.Raise();
    event.Raise();
    // What is added during a raise waits for the next one. It does not replace the other handler
    // of last, so both run in the second raise.
    EXPECT_EQ(order, "first last last added ");
}

TEST(EventTest, AHandlerMayRaiseAgainAndDestroyTheEvent)
{
    auto event = std::make_unique<Event<int>>();
    Listener listener;
    // Depth 2 leads to three raises inside one another, and the innermost destroys the event. All
    // three must then stop without touching it, so Count is not reached.
    event->Subscribe(&listener, [&](int depth) { depth > 0 ? event->Raise(depth - 1) : event.reset(); });
    event->Subscribe(&listener, &Listener::Count);
    event->Raise(2);
    EXPECT_EQ(event, nullptr);
    EXPECT_EQ(listener.calls, 0);
}

}  // namespace
}  // namespace tuckaway
