/*
 * Feeds pointer and wheel events straight into an Input, with no engine or UI around it, and looks
 * at what is waiting in its queue. Events stay there until TakePointerEvents or EndFrame clears
 * them.
 */
#include <gtest/gtest.h>

#include "engine/core/Input.h"

using namespace engine;

namespace {
// Looks at the queue by index without taking from it, so calling this changes nothing.
std::vector<PointerEvent::Type> Types(const Input& in) {
    std::vector<PointerEvent::Type> out;
    for (size_t i = 0; i < in.PendingPointerEvents(); ++i) out.push_back(in.PendingPointerEvent(i).type);
    return out;
}
using T = PointerEvent::Type;
}  // namespace

TEST(InputQueueTest, EventsKeepTheirOrderAndMovesMerge) {
    Input in;
    in.OnPointerMove({1, 1});
    in.OnPointerMove({2, 2});
    in.OnPointerDown({3, 3});
    in.OnPointerMove({4, 4});
    in.OnPointerMove({5, 5});
    in.OnPointerUp({6, 6});
    // Only neighbouring moves merge. The press at (3, 3) keeps the two runs apart, so six events
    // become four and the second run sits at index 2.
    EXPECT_EQ(Types(in), (std::vector<T>{T::Move, T::Down, T::Move, T::Up}));
    EXPECT_EQ(in.PendingPointerEvent(2).position, (Vec2{5, 5})) << "the last position of a run of moves";
    EXPECT_TRUE(in.Pointer().pressed && in.Pointer().released) << "the frame state says both happened";
    in.TakePointerEvents();
    EXPECT_EQ(in.PendingPointerEvents(), 0u) << "taken once per frame";
    in.OnWheel({0, 2});
    EXPECT_EQ(in.TakeWheel(), (Vec2{0, 2}));
    EXPECT_EQ(in.TakeWheel(), (Vec2{}));
    in.EndFrame();
    in.OnPointerMove({7, 7});
    EXPECT_EQ(Types(in), std::vector<T>{T::Move});
}

TEST(InputQueueTest, AFloodOfTapsNeverLosesTheLastRelease) {
    Input in;
    // That is 600 events, and no moves can merge because each one has a press and a release around
    // it.
    for (int i = 0; i < 200; ++i) {
        in.OnPointerDown({float(i), 0});
        in.OnPointerMove({float(i), 1});
        in.OnPointerUp({float(i), 2});
    }
    ASSERT_LE(in.PendingPointerEvents(), Input::kMaxPointerEvents);
    // Whatever was dropped, every press that made it in has its release.
    int held = 0;
    for (size_t i = 0; i < in.PendingPointerEvents(); ++i) {
        T t = in.PendingPointerEvent(i).type;
        if (t == T::Down) ++held;
        if (t == T::Up) --held;
        // Below 0 would mean a release without its press; above 1, a press whose release was lost.
        EXPECT_GE(held, 0);
        EXPECT_LE(held, 1);
    }
    EXPECT_EQ(held, 0);
    // The taps that were dropped leave nothing behind for the next frame either.
    in.EndFrame();
    in.OnPointerDown({1, 1});
    in.OnPointerUp({1, 1});
    EXPECT_EQ(Types(in), (std::vector<T>{T::Down, T::Up}));
    EXPECT_FALSE(in.Pointer().down);
}
