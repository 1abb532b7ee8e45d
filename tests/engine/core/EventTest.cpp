/*
 * Fixes what an Event promises when its handler list changes during Raise, besides plain ordering.
 * Handlers add and remove one another from inside a call, and counters show who ran in which
 * raise.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <vector>

using engine::Event;
using engine::EventToken;

TEST(EventTest, RaisesInOrderAndIgnoresNoHandlers) {
    Event<int> e;
    e.Raise(1);  // nobody listening is fine
    std::vector<int> seen;
    e.Add([&](int v) { seen.push_back(v * 10 + 1); });
    e.Add([&](int v) { seen.push_back(v * 10 + 2); });
    e.Raise(3);
    // Each handler tags the value with its own digit, 3 × 10 + 1 and 3 × 10 + 2, so the result
    // shows the order as well as the argument.
    EXPECT_EQ(seen, (std::vector<int>{31, 32}));
}

TEST(EventTest, HandlerRemovingItselfWhileRaisedRunsOnceAndOthersStillRun) {
    Event<> e;
    int once = 0, always = 0;
    // Declared before Add and captured by reference, because the token is known only once Add has
    // returned.
    EventToken self = 0;
    self = e.Add([&] {
        ++once;
        e.Remove(self);
    });
    e.Add([&] { ++always; });
    e.Raise();
    e.Raise();
    EXPECT_EQ(once, 1);
    EXPECT_EQ(always, 2);
    EXPECT_EQ(e.Count(), 1u);
}

TEST(EventTest, HandlerRemovingALaterOneStopsItThisRaise) {
    Event<> e;
    int later = 0;
    EventToken laterToken = 0;
    e.Add([&] { e.Remove(laterToken); });
    laterToken = e.Add([&] { ++later; });
    e.Raise();
    EXPECT_EQ(later, 0);
}

TEST(EventTest, HandlersAddedDuringRaiseWaitForTheNextRaise) {
    Event<> e;
    int added = 0;
    bool once = false;
    e.Add([&] {
        // Without this guard the second raise would add another hundred handlers.
        if (once) return;
        once = true;
        // Enough additions to force the storage to grow while we are being called.
        for (int i = 0; i < 100; ++i) e.Add([&] { ++added; });
    });
    e.Raise();
    EXPECT_EQ(added, 0);
    e.Raise();
    EXPECT_EQ(added, 100);
}

TEST(EventTest, RemovingUnknownTokenIsHarmless) {
    Event<> e;
    auto t = e.Add([] {});
    e.Remove(t);
    // Removing a token twice, or one never handed out, must change nothing.
    e.Remove(t);
    e.Remove(12345);
    EXPECT_TRUE(e.Empty());
}
