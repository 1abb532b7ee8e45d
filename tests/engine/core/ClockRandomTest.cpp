/*
 * Pins down the time and random sources with exact numbers. A manual clock is installed behind the
 * static Clock calls or wrapped in a scaled one and then advanced by hand, while the generators
 * run from fixed seeds, so those results repeat on every run.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"

using namespace engine;

TEST(ClockTest, TicksCountFromYearOneAndTheInstalledClockWins) {
    // 2000-01-01T00:00:00Z is 946684800 Unix seconds.
    ManualClock clock(Clock::UNIX_EPOCH_TICKS + 946684800LL * Clock::TICKS_IN_SECOND, 3 * 3600 * Clock::TICKS_IN_SECOND);
    Clock::Install(&clock);
    EXPECT_EQ(Clock::UtcNowTicks(), 630822816000000000LL);
    EXPECT_EQ(Clock::UnixSeconds(), 946684800LL);
    EXPECT_EQ(Clock::LocalNowTicks() - Clock::UtcNowTicks(), 3 * 3600 * Clock::TICKS_IN_SECOND);
    clock.AdvanceSeconds(1.5);
    // A second has 10,000,000 ticks, so 1.5 seconds add 15,000,000.
    EXPECT_EQ(Clock::UtcNowTicks(), 630822816015000000LL);
    // The manual clock lives on this test's stack and must be uninstalled before the test returns.
    Clock::Install(nullptr);
    EXPECT_GT(Clock::UtcNowTicks(), 630822816000000000LL) << "the system clock is back";
}

TEST(ClockTest, ScaledClockRunsFasterFromItsStart) {
    ManualClock base(1000);
    ScaledClock fast(base, 60);
    base.AdvanceSeconds(2);
    // Two base seconds × 60 give 120, counted from the base's time at construction, here tick
    // 1000.
    EXPECT_EQ(fast.UtcNowTicks(), 1000 + 120 * Clock::TICKS_IN_SECOND);
}

TEST(RandomTest, SameSeedSameSequenceAndRangesHoldTheirBounds) {
    Random a(7), b(7), c(8);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        uint32_t x = a.NextU32();
        EXPECT_EQ(x, b.NextU32());
        differs |= x != c.NextU32();
    }
    EXPECT_TRUE(differs);
    Random r(1);
    int hist[5] = {};
    for (int i = 0; i < 50000; ++i) {
        float f = r.Range(0.1f, 2.0f);
        ASSERT_GE(f, 0.1f);
        ASSERT_LE(f, 2.0f);
        int k = r.Range(0, 5);
        ASSERT_GE(k, 0);
        ASSERT_LT(k, 5);
        ++hist[k];
    }
    // 50000 draws over 5 values average 10000 each; the standard deviation is about 89, so 500
    // leaves ample room.
    for (int h : hist) EXPECT_NEAR(h, 10000, 500);
    // An empty or reversed range returns its first argument.
    EXPECT_EQ(r.Range(3, 3), 3);
    EXPECT_EQ(r.Range(5, 2), 5);
}
