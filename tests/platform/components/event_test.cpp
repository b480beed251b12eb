/*
 * Checks TEvent, a handler slot that takes an object with a method, or a lambda. The tests cover
 * calling it, copying it to chain handlers, comparing it, and replacing it while it runs.
 */
#include <ryx/platform/components/event.h>

#include "support/event_log.h"

#include <gtest/gtest.h>

namespace ryx::test {
namespace {

struct TCounter {
    virtual ~TCounter() = default;
    virtual void Count(int& value) { value += 1; }
    void Skip(int&) {}
};

struct TTensCounter : TCounter {
    void Count(int& value) override { value += 10; }
};

using TCountEvent = TEvent<void(int&)>;

TEST(Event, VirtualMethodBindsLateAndCanBeChained) {
    TTensCounter counter;
    TCountEvent event{&counter, &TCounter::Count};
    // Captures a copy, so the assignment does not make the event call itself. The value goes from
    // 1 to 11 to 22, and the empty event leaves it alone.
    event = [previous = event](int& value) {
        previous(value);
        value *= 2;
    };
    int value = 1;
    event(value);
    TCountEvent()(value);
    EXPECT_EQ(value, 22);
}

TEST(Event, ComparesByObjectAndMethodOrByCopy) {
    TCounter one;
    TCounter other;
    const TCountEvent event{&one, &TCounter::Count};
    EXPECT_TRUE(event == TCountEvent(&one, &TCounter::Count));
    EXPECT_FALSE(event == TCountEvent(&other, &TCounter::Count));
    EXPECT_FALSE(event == TCountEvent(&one, &TCounter::Skip));
    EXPECT_FALSE(event == TCountEvent());

    const TCountEvent lambda = [] {};
    // A lambda has no object and method to compare, so it equals its own copies.
    EXPECT_TRUE(lambda == TCountEvent(lambda));
    EXPECT_FALSE(lambda == event);
}

TEST(Event, HandlerSurvivesItsOwnReplacement) {
    TEventLog log;
    TNotifyEvent event;
    event = [&, text = std::string(100, 'x')] {
        // Replaces the running handler, whose captured text must stay alive for the next
        // statement. substr(98) leaves the last two of 100 characters.
        event = log.Handler("second");
        log.Add(text.substr(98));
    };
    event(nullptr);
    event(nullptr);
    EXPECT_EQ(log.Take(), "xx, second");
}

}  // namespace
}  // namespace ryx::test
