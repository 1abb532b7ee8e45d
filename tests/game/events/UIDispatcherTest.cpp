/*
 * Pins down how the dispatcher orders, adds and removes handlers, including changes made while a
 * raise is running. Each test builds its own dispatcher and registers lambdas under the addresses
 * of local ints, which serve as owner keys. The handlers leave a trace in a string or a counter,
 * and the checks compare that trace after each raise.
 */
#include "game/events/UIDispatcher.h"

#include <gtest/gtest.h>

#include <string>

using namespace zaridid;

TEST(UIDispatcherTest, NewestHandlerFirstAndTheSameArgsForAll) {
    UIDispatcher d;
    std::string order;
    int a = 0, b = 0, c = 0;
    const std::any* seen = nullptr;
    d.Register(UIEvent::UIBuyOffer, &a, [&](void*, const auto&) { order += "A"; });
    d.Register(UIEvent::UIBuyOffer, &b, [&](void*, const auto&) { order += "B"; });
    d.Register(UIEvent::UIBuyOffer, &c, [&](void* sender, const auto& e) {
        order += "C";
        EXPECT_EQ(sender, &d);
        // Must come before the indexing below. A failed ASSERT leaves only this lambda, so the
        // test body goes on.
        ASSERT_EQ(e.Object1.size(), 1u);
        EXPECT_EQ(std::any_cast<int>(e.Object1[0]), 42);
        // Only compared with null later: the argument is built for this one raise, so the pointer
        // must not be dereferenced afterwards.
        seen = &e.Object1[0];
    });
    d.RaiseEvent(UIEvent::UIBuyOffer, {std::any(42)});
    EXPECT_EQ(order, "CBA");
    EXPECT_NE(seen, nullptr);
    d.RaiseEvent(UIEvent::OfferPopupShowed, {});  // nobody listens: nothing happens
}

TEST(UIDispatcherTest, SameKeyTwiceRunsTwiceAndUnRegisterRemovesBoth) {
    UIDispatcher d;
    int calls = 0, key = 0;
    d.Register(UIEvent::OfferPopupShowed, &key, [&](void*, const auto&) { ++calls; });
    d.Register(UIEvent::OfferPopupShowed, &key, [&](void*, const auto&) { ++calls; });
    d.RaiseEvent(UIEvent::OfferPopupShowed, {});
    EXPECT_EQ(calls, 2);
    d.UnRegister(UIEvent::OfferPopupShowed, &key);
    d.RaiseEvent(UIEvent::OfferPopupShowed, {});
    EXPECT_EQ(calls, 2);
    d.UnRegister(UIEvent::UIBuyOffer, &key);  // an event without a list is ignored
}

TEST(UIDispatcherTest, HandlerRegisteredDuringARaiseWaitsForTheNextAndEmptyOnesAreDropped) {
    UIDispatcher d;
    int late = 0, owner = 0, lateKey = 0, emptyKey = 0;
    d.Register(UIEvent::UIBuyOffer, &emptyKey, nullptr);
    d.Register(UIEvent::UIBuyOffer, &owner, [&](void*, const auto&) {
        d.Register(UIEvent::UIBuyOffer, &lateKey, [&](void*, const auto&) { ++late; });
    });
    d.RaiseEvent(UIEvent::UIBuyOffer, {});
    EXPECT_EQ(late, 0);
    // Two entries went in; the raise drops the empty one and adds the late one, so 2 - 1 + 1 = 2.
    EXPECT_EQ(d.HandlerCount(UIEvent::UIBuyOffer), 2u) << "the empty entry is gone, the new one is in";
    d.RaiseEvent(UIEvent::UIBuyOffer, {});
    // The owner registers another late handler during this raise too, but only the one from the
    // first raise runs, giving 1.
    EXPECT_EQ(late, 1);
}

TEST(UIDispatcherTest, HandlersRemovedDuringARaiseAreNotCalledByIt) {
    // A handler that unregisters another owner (about to be destroyed) and itself.
    UIDispatcher d;
    std::string order;
    int first = 0, second = 0, third = 0;
    d.Register(UIEvent::UIBuyOffer, &first, [&](void*, const auto&) { order += "1"; });
    d.Register(UIEvent::UIBuyOffer, &second, [&](void*, const auto&) { order += "2"; });
    // Registered last so that it runs first, while the second handler is still waiting its turn.
    d.Register(UIEvent::UIBuyOffer, &third, [&](void*, const auto&) {
        order += "3";
        d.UnRegister(UIEvent::UIBuyOffer, &second);
        d.UnRegister(UIEvent::UIBuyOffer, &third);  // one-shot
    });
    d.RaiseEvent(UIEvent::UIBuyOffer, {});
    EXPECT_EQ(order, "31");
    EXPECT_EQ(d.HandlerCount(UIEvent::UIBuyOffer), 1u);
    d.RaiseEvent(UIEvent::UIBuyOffer, {});
    // Only the first handler is left, so this raise adds a single "1" to "31".
    EXPECT_EQ(order, "311");
}

TEST(UIDispatcherTest, AHandlerMayRaiseAgainFromInsideARaise) {
    UIDispatcher d;
    std::string order;
    int outer = 0, inner = 0;
    d.Register(UIEvent::OfferPopupShowed, &inner, [&](void*, const auto&) { order += "i"; });
    d.Register(UIEvent::UIBuyOffer, &outer, [&](void*, const auto& e) {
        order += "o";
        d.Register(UIEvent::OfferPopupShowed, &outer, [&](void*, const auto&) { order += "n"; });
        d.RaiseEvent(UIEvent::OfferPopupShowed, {});
        // Takes effect after the nested raise has already run "i", so the last raise below adds
        // only "n".
        d.UnRegister(UIEvent::OfferPopupShowed, &inner);
        EXPECT_TRUE(e.Object1.empty());
    });
    d.RaiseEvent(UIEvent::UIBuyOffer, {});
    EXPECT_EQ(order, "oni") << "the nested raise sees the newest registration, newest first";
    d.RaiseEvent(UIEvent::OfferPopupShowed, {});
    EXPECT_EQ(order, "onin");
}
