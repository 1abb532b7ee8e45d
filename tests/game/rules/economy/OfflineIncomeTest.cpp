// The offline income box: when it is offered, how much, and that a claim pays only once.
#include <gtest/gtest.h>

#include "game/rules/economy/OfflineIncome.h"
#include "tests/support/EconomyFixture.h"

using namespace zaridid;

namespace {

constexpr int64_t T = engine::Clock::TICKS_IN_SECOND;
// A fixed moment that is not 0, because a lastActionTime of 0 stands for no earlier session; the
// results depend only on distances from it.
constexpr int64_t kBase = engine::Clock::UNIX_EPOCH_TICKS + int64_t(1'893'456'000) * T;

// Describes a player who has been gone for the given seconds. The defaults meet the other
// conditions for the box, so a test can change one thing at a time. A negative value puts the
// server time before the last visit.
OfflineIncomeInput Away(double seconds, int64_t perSecond = 2, float period = 1.0f, double minToFire = 86400) {
    OfflineIncomeInput in;
    in.clockReady = in.playerReady = true;
    in.lastActionTime = kBase;
    in.lastIncomeTime = kBase;
    in.serverTime = kBase + int64_t(seconds * double(T));
    in.softPerSecond = perSecond;
    in.baseSoftIncomeTime = period;
    in.minSecondsToFire = minToFire;
    return in;
}

// The box needs strictly more than 300 seconds and strictly fewer than the limit. The amount is
// period × rate × whole seconds, rounded down only at the end: 1.5 × 3 × 401 = 1804.5 gives 1804.
TEST(OfflineIncomeTest, AmountsAndWhenTheBoxIsOffered) {
    struct Case {
        const char* what;
        OfflineIncomeInput in;
        bool show;
        const char* amount;
    } cases[] = {
        {"five minutes exactly", Away(300), false, "0"},
        {"just over five minutes", Away(301), true, "602"},
        {"part seconds are dropped", Away(400.9), true, "800"},
        {"large income", Away(600, 20'000), true, "12000000"},
        {"a period of 1.5 truncates", Away(401, 3, 1.5f), true, "1804"},
        {"exact beyond float digits", Away(7200, 123'456'789), true, "888888880800"},
        {"at the welcome-back limit", Away(3600, 2, 1.0f, 3600), false, "0"},
        {"just under the limit", Away(3599, 2, 1.0f, 3600), true, "7198"},
        {"no limit configured", Away(3600, 2, 1.0f, 0), false, "0"},
        {"no income", Away(600, 0), false, "0"},
        {"no period configured", Away(600, 2, 0.0f), false, "0"},
        {"clock moved back", Away(-3600), false, "0"},
    };
    for (const Case& c : cases) {
        OfflineIncomeOffer o = OfflineIncome::Compute(c.in);
        EXPECT_EQ(o.show, c.show) << c.what;
        // The amount is compared only for an offered box; a refused one is written as 0.
        EXPECT_EQ(o.show ? o.amount.ToString() : std::string("0"), c.amount) << c.what;
    }
}

TEST(OfflineIncomeTest, NoBoxBeforeTheClockThePlayerOrAFirstSession) {
    OfflineIncomeInput noClock = Away(600), noPlayer = Away(600), firstRun = Away(600);
    noClock.clockReady = false;
    noPlayer.playerReady = false;
    firstRun.lastActionTime = 0;
    for (const OfflineIncomeInput& in : {noClock, noPlayer, firstRun}) EXPECT_FALSE(OfflineIncome::Compute(in).show);
    EXPECT_TRUE(OfflineIncome::Compute(Away(600)).show);
}

// The float holds slightly more than 0.1, so 0.1f × 1'000'000 × 1000 is about 100000001.49 and
// drops to 100000001. A negative period or time gives zero, not a negative payment.
TEST(OfflineIncomeTest, AmountIsExactForAnyPeriod) {
    // 0.1f is 13421773 × 2^-27: the product is truncated from the exact value of the float.
    EXPECT_EQ(OfflineIncome::Amount(0.1f, 1'000'000, 1000).ToString(), "100000001");
    EXPECT_EQ(OfflineIncome::Amount(4.0f, 5, 400).ToString(), "8000");
    EXPECT_EQ(OfflineIncome::Amount(-1.0f, 5, 400), BigInt());
    EXPECT_EQ(OfflineIncome::Amount(1.0f, 5, -400), BigInt());
}

class MoneyBoxClaimTest : public testing_support::EconomyTest {};

// The first take closes the claim, and both kinds of take are then tried again to show that a
// closed claim returns zero and leaves the balance alone.
TEST_F(MoneyBoxClaimTest, TakeOrTakeDoubledPaysOnce) {
    NewGame();
    struct Case {
        bool doubled;
        int64_t paid;
    } cases[] = {{false, 800}, {true, 1600}};
    for (const Case& c : cases) {
        MoneyBoxClaim claim;
        claim.Open(BigInt(800));
        BigInt before = player().MoneySoft();
        EXPECT_EQ(c.doubled ? claim.TakeDoubled(player()) : claim.Take(player()), BigInt(c.paid));
        EXPECT_EQ(player().MoneySoft() - before, BigInt(c.paid));
        EXPECT_FALSE(claim.IsOpen());
        // A second press, or a doubling reward arriving late, pays nothing more.
        EXPECT_EQ(claim.Take(player()), BigInt());
        EXPECT_EQ(claim.TakeDoubled(player()), BigInt());
        EXPECT_EQ(player().MoneySoft() - before, BigInt(c.paid));
    }
    MoneyBoxClaim empty;
    empty.Open(BigInt());
    EXPECT_FALSE(empty.IsOpen());
}

// 900 s lies between the 300 s minimum and the 3600 s limit, and 900 × 7 = 6300. Without a clock
// Gather still returns an input, which Compute then refuses.
TEST_F(MoneyBoxClaimTest, GatherReadsTheGameClockAndTheSave) {
    NewGame();
    TimeManager& clock = SampledGameClock();
    player().Timers.t1 = Now();
    player().Timers.lastIncomeTime = Now() - 900 * T;
    planet().currentSoftPerSecond = 7;
    data_->WelcomeBack.MinSecondsToFire = 3600;
    OfflineIncomeOffer o = OfflineIncome::Compute(OfflineIncome::Gather(player(), *data_, &clock));
    EXPECT_TRUE(o.show);
    EXPECT_EQ(o.seconds, 900);
    EXPECT_EQ(o.amount, BigInt(6300));
    EXPECT_FALSE(OfflineIncome::Compute(OfflineIncome::Gather(player(), *data_, nullptr)).show);
}

}  // namespace
