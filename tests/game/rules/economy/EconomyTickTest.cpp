/*
 * Runs the economy tick on games made by the fixture and checks what it delivers, unlocks and
 * pays. A test sets up configuration, amounts and cards, moves the time with Advance and reads the
 * result after the next Tick. Changes to data_ come before NewGame, and an automated manufacture
 * needs one Tick to start its first cycle before time passes. Many expected amounts rest on the
 * same numbers: stage 1 pays 3 soft money a second, and manufacture 101 yields 5 per unit and
 * cycle, which lasts 3 s by hand and 1.5 s once automated.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/save/SaveDocument.h"
#include "tests/support/EconomyFixture.h"

using namespace zaridid;
using testing_support::EconomyTest;

namespace {
class EconomyTickTest : public EconomyTest {
protected:
    // The Automatization card of each fixture manufacture.
    static int AutomationCard(int manufactureId) { return manufactureId == 101 ? 1 : manufactureId == 102 ? 2 : 3; }

    // Gives the player the card but starts nothing: production begins at the next tick, so a test
    // has to tick once before it advances the time.
    void Automate(PlayerData& p, int manufactureId) {
        p.PlanetsSave.CurrentPlanet()->GetCardSaveById(AutomationCard(manufactureId))->SetValue(1);
    }
    void Automate(int manufactureId) { Automate(player(), manufactureId); }

    // Every amount the player owns is at least what it was, and none is negative.
    void ExpectNothingShrank(const std::string& before, PlayerData& p, const std::vector<BigInt>& snapshot) {
        // Amounts are compared by position, which works because Owned lists them in a fixed order.
        // The size check ends only this helper on failure, not the test that called it.
        std::vector<BigInt> now = Owned(p);
        ASSERT_EQ(now.size(), snapshot.size());
        for (size_t i = 0; i < now.size(); ++i) {
            EXPECT_GE(now[i], snapshot[i]) << before << " amount #" << i;
            EXPECT_GE(now[i].Sign(), 0) << before << " amount #" << i;
        }
    }
    // Lists the three kinds of money first, then the stages, then the manufactures, so the index
    // in a failure message tells which amount shrank.
    static std::vector<BigInt> Owned(PlayerData& p) {
        PlanetSave& planet = *p.PlanetsSave.CurrentPlanet();
        std::vector<BigInt> out{p.MoneySoft(), p.MoneyExperience(), p.MoneyHard()};
        for (auto& s : planet.stageResources) out.push_back(s->Value());
        for (auto& m : *planet.manufactures) out.push_back(m->Value());
        return out;
    }
};
}  // namespace

// ---- delivery ----

TEST_F(EconomyTickTest, EndedCyclesAreDelivered) {
    struct Case {
        const char* name;
        bool automated;
        int count;
        double away;          // seconds after the cycle started
        int64_t stageGain;    // 5 per unit and cycle
        bool runningAfter;
    };
    // By hand a cycle of 101 takes 3 s; automated by its card (×2 at level 0) 1.5 s.
    const Case cases[] = {
        {"a manual cycle that ended while closed delivers once", false, 2, 3600, 10, false},
        {"a cycle not yet ended is left alone", false, 2, 2.9, 0, true},
        {"a cycle that ends now is delivered", false, 2, 3.0, 10, false},
        {"an automated one delivers every whole cycle", true, 2, 3600, 2400 * 10, true},
        {"and keeps what is left of the running cycle", true, 3, 10.5, 7 * 15, true},
    };
    // With 3 units a cycle gives 15. In 10.5 s seven cycles of 1.5 s end, which makes 105, and the
    // eighth starts exactly at that moment. The manual cycle delivers once however long the
    // absence, because nothing starts it again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewGame();
        Tick();  // unlocks 101
        ASSERT_FALSE(Manufacture(101).isLocked);
        Manufacture(101).SetValue(BigInt(c.count));
        if (c.automated) {
            Automate(101);
            Tick();  // starts it
        } else {
            Manufacture(101).StartProductCreation(3 * T, Now());
        }
        int64_t started = Manufacture(101).productCreationStartTime;
        ASSERT_EQ(started, Now());
        BigInt before = Stage(1).Value();
        Advance(c.away);
        Tick();
        EXPECT_EQ(Stage(1).Value() - before, BigInt(c.stageGain));
        EXPECT_EQ(Manufacture(101).IsProducing(), c.runningAfter);
        if (c.automated) {
            // The start time moves on by whole cycles and is not reset to the time of the tick.
            // Otherwise the begun part of a cycle would be lost at each delivery.
            int64_t cycles = int64_t(c.away / 1.5);
            EXPECT_EQ(Manufacture(101).productCreationStartTime, started + cycles * 15 * T / 10)
                << "the next cycle keeps the phase of the first";
        }
    }
}

TEST_F(EconomyTickTest, CatchUpAfterAbsenceEqualsSteppingSecondBySecond) {
    struct Case {
        const char* name;
        int manufacture;
        int count;
        int speedLevel;     // level of the all-industries card; -1 for none
        double away;
        int64_t cycleTicks;  // what the cards leave of the basic time
        int64_t incomePerUnit;
    };
    // The all-industries card multiplies the speed by 2 to the power of level + 1, and automation
    // doubles it again. Level 1 gives 4 * 2 = 8 and level 3 gives 16 * 2 = 32. The divisions come
    // out in whole ticks, so cycleTicks carries no rounding.
    const Case cases[] = {
        // The Automatization card alone doubles the speed.
        {"3 s cycle at speed 2, one hour", 101, 1, -1, 3600.0, 3 * T / 2, 5},
        {"1.5 s cycle at speed 2, a bit over 1000 s", 102, 4, -1, 1000.7, 15 * T / 20, 7},
        {"3 s cycle at speed 8, seven hours", 101, 3, 1, 7 * 3600 + 0.3, 3 * T / 8, 5},
        {"1.5 s cycle at speed 32, not a whole number of cycles", 102, 2, 3, 1234.567, 15 * T / 10 / 32, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two identical games: one steps every second, the other comes back once.
        PlayerData stepped(&Core::Context()), away(&Core::Context());
        for (PlayerData* p : {&stepped, &away}) {
            p->DefaultStart();
            PlanetSave& pl = *p->PlanetsSave.CurrentPlanet();
            pl.GetStageResources(1)->SetValue(BigInt(5000));  // enough to unlock 102 too
            tick_.Update(*p, *data_, Now());
            // Set after the first update, which unlocks the manufactures. The second update then
            // starts the cycle with this count and the cards in place. Only the automated
            // manufacture produces, so the whole gain of the stage comes from it.
            pl.GetManufacture(c.manufacture)->SetValue(BigInt(c.count));
            Automate(*p, c.manufacture);
            if (c.speedLevel >= 0) {
                pl.GetCardSaveById(13)->SetValue(1);
                pl.GetCardSaveById(13)->currentLevel = c.speedLevel;
            }
            tick_.Update(*p, *data_, Now());
            ASSERT_TRUE(pl.GetManufacture(c.manufacture)->IsProducing());
        }
        const int64_t start = Now();
        const int64_t end = start + int64_t(std::llround(c.away * T));
        // Stops short of the end and makes the last step land on it exactly, so both games are
        // compared at the same tick even when the time away is not a whole number of seconds.
        for (int64_t t = start + T; t < end; t += T) tick_.Update(stepped, *data_, t);
        tick_.Update(stepped, *data_, end);
        tick_.Update(away, *data_, end);

        const BigInt base(5000);
        BigInt gainStepped = stepped.PlanetsSave.CurrentPlanet()->GetStageResources(1)->Value() - base;
        BigInt gainAway = away.PlanetsSave.CurrentPlanet()->GetStageResources(1)->Value() - base;
        // Whole cycles of the cards' cycle length in the time away, times count and income.
        int64_t cycles = (end - start) / c.cycleTicks;
        EXPECT_EQ(gainAway, BigInt(cycles) * BigInt(c.count) * BigInt(c.incomePerUnit));
        EXPECT_EQ(gainStepped, gainAway);
        // Equal end times show that the running cycle has the same phase in both games, which
        // equal amounts alone would not.
        EXPECT_EQ(stepped.PlanetsSave.CurrentPlanet()->GetManufacture(c.manufacture)->productCreationEndTime,
                  away.PlanetsSave.CurrentPlanet()->GetManufacture(c.manufacture)->productCreationEndTime);
    }
}

TEST_F(EconomyTickTest, TheProductCardMultipliesEveryDeliveredCycle) {
    NewGame();
    Tick();
    Automate(101);
    Card(10).SetValue(1);
    Card(10).currentLevel = 1;  // ×4
    Tick();
    BigInt before = Stage(1).Value();
    Advance(30);
    Tick();
    EXPECT_EQ(Stage(1).Value() - before, BigInt(20 * 5 * 4)) << "twenty 1.5 s cycles";
}

// ---- the ads booster ----

TEST_F(EconomyTickTest, TheAdsBoosterDoublesTheWholeBatchOnlyWhileInForce) {
    struct Case {
        const char* name;
        bool sampleClock;
        double boosterAge;  // seconds since the booster started when the batch arrives; < 0: never
        int64_t factor;
    };
    // The booster is judged once, at the moment of delivery. In the first case it started only 100
    // s before, yet all 2400 cycles of the hour are doubled. At 301 s it has run out and none of
    // them is.
    const Case cases[] = {
        {"in force at delivery", true, 100, 2},
        {"run out at delivery", true, 301, 1},
        {"never started", true, -1, 1},
        // Before the first sample the game clock reads a date near year 1: the booster must
        // not look as if it had just started.
        {"never started, clock not sampled yet", false, -1, 1},
        {"started in an earlier session, clock not sampled yet", false, 100, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewGame();
        Tick();
        Automate(101);
        Tick();
        BigInt before = Stage(1).Value();
        Advance(3600);
        // The game restarts after an hour away: a new game clock, sampled or not yet.
        TimeManager& clock = GameClock();
        if (c.sampleClock) clock.requestTime();
        // Puts the game clock 1.5 s past its sample or, when it was not sampled, 1.5 s past the
        // zero date. There a booster stamp of 0 would look only 1.5 s old.
        clock.secondsFromRequest = 1.5;
        if (c.boosterAge >= 0) planet().lastAdsBoosterTick = Now() - int64_t(c.boosterAge * T);
        Tick();
        EXPECT_EQ(Stage(1).Value() - before, BigInt(2400 * 5 * c.factor));
    }
}

TEST_F(EconomyTickTest, APermanentBoosterNeedsNoClock) {
    NewGame();
    player().PlayerConfig.DoubleIncome = 1;
    Tick();
    Automate(101);
    Tick();
    BigInt before = Stage(1).Value();
    // No game clock is made in this test. Nine seconds hold six 1.5 s cycles, and the permanent
    // doubling turns their 30 into 60.
    Advance(9);
    Tick();
    EXPECT_EQ(Stage(1).Value() - before, BigInt(6 * 5 * 2));
}

// ---- unlocking ----

TEST_F(EconomyTickTest, ManufacturesUnlockOnLevelAndAmountWithoutPaying) {
    struct Case {
        const char* name;
        int unlockAtLevel;
        int64_t stageAmount;
        int64_t countBefore;
        bool unlocked;
        int64_t countAfter;
    };
    const Case cases[] = {
        {"not enough of the stage", 1, 999, 0, false, 0},
        {"enough: a count of 0 becomes 1", 1, 1000, 0, true, 1},
        {"enough: a count is kept", 1, 1000, 5, true, 5},
        {"level too low", 2, 5000, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data_->Manufactures.GetManufactureById(102)->unlockAtLevel = c.unlockAtLevel;
        NewGame();
        Stage(1).SetValue(BigInt(c.stageAmount));
        // Set before the listener is added, so the list of changes holds only what the tick itself
        // reports: one entry when 0 becomes 1, and none when a count of 5 is kept.
        Manufacture(102)._value = BigInt(c.countBefore);
        std::vector<BigInt> changes;
        Manufacture(102).OnProductValueChanged.AddListener(
            GoalType::Own, [&](GoalType, ProductType, int, const BigInt& d) { changes.push_back(d); });
        Tick();
        EXPECT_EQ(!Manufacture(102).isLocked, c.unlocked);
        EXPECT_EQ(Manufacture(102).Value(), BigInt(c.countAfter));
        EXPECT_EQ(Stage(1).Value(), BigInt(c.stageAmount)) << "nothing is spent";
        EXPECT_EQ(changes.size(), c.countAfter != c.countBefore ? 1u : 0u);
    }
}

TEST_F(EconomyTickTest, AManufactureWithoutUnlockPriceStaysLocked) {
    // An empty price list means that the manufacture cannot be unlocked, not that it is free. The
    // huge stage amount shows that no sum gets round this.
    data_->Manufactures.GetManufactureById(102)->unlockPrice.clear();
    NewGame();
    Stage(1).SetValue(BigInt::Parse("1000000000000"));
    Automate(101);
    for (int i = 0; i < 10; ++i) {
        Tick();
        Advance(3);
    }
    EXPECT_TRUE(Manufacture(102).isLocked);
    EXPECT_FALSE(Manufacture(101).isLocked);
    EXPECT_GT(Stage(1).Value(), BigInt::Parse("1000000000000")) << "the rest of the stage keeps producing";
}

TEST_F(EconomyTickTest, ALockedStageNeitherEarnsNorProduces) {
    NewGame();
    Tick();
    Automate(201);
    // Opened and started by hand while stage 2 is still locked, so that only the lock of the stage
    // can hold back its production and income.
    Manufacture(201).isLocked = false;
    Manufacture(201).StartProductCreation(10 * T, Now());
    Stage(2).SetValue(BigInt(10));
    Tick();
    EXPECT_EQ(planet().currentSoftPerSecond, 3) << "stage 1 only";
    Advance(20);
    Tick();
    EXPECT_EQ(Stage(2).Value(), BigInt(10));
    EXPECT_EQ(Stage(2).manufactureExperienceSum, 0);

    // Production was held back, not cancelled. The start time still stands, so the 20 s since then
    // give four cycles of 5 s, the 10 s cycle halved by automation, and 10 becomes 14.
    Stage(2).UnlockStageResource();
    Tick();
    EXPECT_EQ(planet().currentSoftPerSecond, 4) << "3 + stage 2's 1 × 1";
    EXPECT_EQ(Stage(2).Value(), BigInt(14)) << "the four 5 s cycles since its start are caught up once it opens";
}

TEST_F(EconomyTickTest, ExperienceReadyIsCountedOncePerManufacture) {
    NewGame();
    Stage(1).SetValue(BigInt(5000));
    Tick();
    EXPECT_EQ(Stage(1).manufactureExperienceSum, 0);
    Manufacture(101).SetValue(BigInt(10));
    Tick();
    EXPECT_EQ(Stage(1).manufactureExperienceSum, 1);
    Manufacture(101).SetValue(BigInt(1000));
    // A count of 1000 reaches level 4 while the collected level is still behind. The sum counts
    // manufactures with something to collect, so it stays at 1 until 102 has experience ready too.
    Tick();
    EXPECT_EQ(Stage(1).manufactureExperienceSum, 1) << "three levels ready count as one manufacture";
    EXPECT_EQ(Manufacture(101).maximumReachedLevel, 4);
    Manufacture(102).SetValue(BigInt(15));
    Tick();
    EXPECT_EQ(Stage(1).manufactureExperienceSum, 2);
    // Raising the collected level to the reached one leaves 101 with nothing to collect, so only
    // 102 is counted.
    Manufacture(101).experienceLevel = 4;  // collected
    Tick();
    EXPECT_EQ(Stage(1).manufactureExperienceSum, 1);
}

// ---- soft income ----

TEST_F(EconomyTickTest, SoftIncomeIsPaidPerStartedPeriodRoundedUp) {
    struct Case {
        float period;
        double away;
        int64_t paid;  // stage 1 pays 3 per period
    };
    // The amounts fit a count in whole seconds: 2.9 s count as 2 and pay two 1 s periods. With a
    // period of 2.5 s, 7 s make 2.8 periods, rounded up to 3, which pays 9. Nothing is paid before
    // one full period has passed, so 1 s of a 1.5 s period gives 0 and is not rounded up.
    const Case cases[] = {
        {1.0f, 1.0, 3}, {1.0f, 0.9, 0}, {1.5f, 1.0, 0}, {1.5f, 2.0, 6}, {1.0f, 2.9, 6}, {2.5f, 7.0, 9},
        {1.0f, 3600, 3 * 3600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.period << " s period, " << c.away << " s away");
        data_->Gameplay.baseSoftIncomeTime = c.period;
        NewGame();
        Tick();
        Advance(c.away);
        Tick();
        EXPECT_EQ(player().MoneySoft(), BigInt(c.paid));
        EXPECT_EQ(player().TempMoneySoft(), BigInt(c.paid));
        if (c.paid > 0) {
            EXPECT_EQ(player().Timers.lastIncomeTime, Now()) << "what is left of a period is dropped";
        }
    }
}

TEST_F(EconomyTickTest, APaymentReportsExperienceUnchanged) {
    NewGame();
    Tick();
    std::vector<BigInt> changes;
    // Added after the first tick so that only the payment is heard. Exactly one report is
    // expected, with a change of 0, because soft money came in and experience did not move.
    planet().OnProductValueChanged.AddListener(GoalType::Collect,
                                               [&](GoalType, ProductType, int, const BigInt& d) { changes.push_back(d); });
    Advance(1);
    Tick();
    EXPECT_EQ(changes, std::vector<BigInt>{BigInt(0)});
}

TEST_F(EconomyTickTest, AMissingIncomeStampPaysNothingAndStartsThePeriod) {
    // A stamp of zero or less counts as missing. Taken as a real time it would pay for all the
    // years since the zero date, so the tick only sets it to the present and the first payment
    // comes a second later.
    for (int64_t stamp : {int64_t(0), int64_t(-5)}) {
        SCOPED_TRACE(stamp);
        NewGame();
        player().Timers.lastIncomeTime = stamp;
        Tick();
        EXPECT_EQ(player().MoneySoft(), BigInt(0));
        EXPECT_EQ(player().Timers.lastIncomeTime, Now());
        Advance(1);
        Tick();
        EXPECT_EQ(player().MoneySoft(), BigInt(3));
    }
}

TEST_F(EconomyTickTest, TheNumberOfPeriodsNeverOverflows) {
    data_->Gameplay.baseSoftIncomeTime = 0.25f;
    NewGame();
    player().Timers.lastIncomeTime = 1;  // a stamp from year 1: some 6.4e10 seconds ago
    Tick();
    // Whole seconds first, then four quarter-second periods in each, at 3 apiece. That is some
    // 2.5e11 periods, far more than a 32-bit count could hold.
    int64_t seconds = (Now() - 1) / T;
    EXPECT_EQ(player().MoneySoft(), BigInt(seconds) * BigInt(4) * BigInt(3));
    EXPECT_GT(player().MoneySoft(), BigInt(std::numeric_limits<int32_t>::max()));
}

TEST_F(EconomyTickTest, LargeExchangeIncomesAreExact) {
    struct Case {
        int income, goalIndex;
        const char* perPeriod;
    };
    const Case cases[] = {
        {2'000'000'000, 3, "6000000000"},
        {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max(), "4611686014132420609"},
        {-5, 3, "0"},  // a broken configuration never takes money away
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.perPeriod);
        data_->StageResources.GetStageResourceById(1)->defaultUpgradeIncome = c.income;
        NewGame();
        // The income per period is defaultUpgradeIncome times this index, for example
        // 2,000,000,000 * 3. The second case squares the largest int, which just fits into 64
        // bits. The third comes to -15 and pays 0.
        Stage(1).currentGoalIndex = c.goalIndex;
        Tick();
        Advance(1);
        Tick();
        EXPECT_EQ(player().MoneySoft(), BigInt::Parse(c.perPeriod));
    }
    // With both exchange cards at level 30 the factor alone is 2^62.
    data_->StageResources.GetStageResourceById(1)->defaultUpgradeIncome = std::numeric_limits<int32_t>::max();
    NewGame();
    Stage(1).currentGoalIndex = 1000;
    Card(11).SetValue(1);
    Card(11).currentLevel = 30;
    Card(12).SetValue(1);
    Card(12).currentLevel = 30;
    Tick();
    Advance(1);
    Tick();
    // The product is near 1e31, while a 64-bit integer ends near 9.2e18. The money is kept as a
    // BigInt and stays exact, but the per-second figure is an int64_t and has to stop at its
    // maximum.
    EXPECT_EQ(player().MoneySoft(), BigInt(std::numeric_limits<int32_t>::max()) * BigInt(1000) *
                                        BigInt::Pow(BigInt(2), 62));
    EXPECT_EQ(planet().currentSoftPerSecond, std::numeric_limits<int64_t>::max()) << "saturated, never negative";
}

// ---- mended faults of the cycle and the clock ----

TEST_F(EconomyTickTest, ACycleLastsAtLeastOneTick) {
    // 1e-7 s is a single tick, and at speed 4096 it would shrink to a fraction of one. With a
    // floor of one tick, the 10,000 ticks below give 10,000 cycles of 5 for all three times.
    // Without it the number of cycles would have no finite value.
    for (float basicTime : {0.0f, 1e-7f, -3.0f}) {
        SCOPED_TRACE(basicTime);
        data_->Manufactures.GetManufactureById(101)->basicTime = basicTime;
        NewGame();
        Tick();
        Automate(101);
        Card(13).SetValue(1);
        Card(13).currentLevel = 10;  // speed 2^11 × 2
        Tick();
        BigInt before = Stage(1).Value();
        Advance(0.001);  // 10,000 ticks
        Tick();
        EXPECT_EQ(Stage(1).Value() - before, BigInt(10'000 * 5));
    }
}

TEST_F(EconomyTickTest, AStoredTickRateNeverChangesTime) {
    for (int64_t stored : {int64_t(0), int64_t(-1), int64_t(1000)}) {
        SCOPED_TRACE(stored);
        NewGame();
        player().Timers.ticksInSecond = stored;
        Tick();
        Automate(101);
        Tick();
        Advance(6);
        Tick();
        EXPECT_EQ(player().MoneySoft(), BigInt(18));
        EXPECT_EQ(Stage(1).Value(), BigInt(120)) << "four 1.5 s cycles";
        // The amounts above were right while the stored rate was still wrong, so the tick does not
        // depend on it. The field itself is put right only here, by Init.
        player().Timers.Init(&player());
        EXPECT_EQ(player().Timers.ticksInSecond, PlayerTimers::kTicksInSecond) << "repaired after loading";
    }
}

TEST_F(EconomyTickTest, TheClockGoingBackWaitsUntilItComesRoundAndPaysNothingTwice) {
    NewGame();
    Tick();
    Automate(101);
    Tick();
    Advance(100);
    Tick();
    Manufacture(102).isLocked = false;
    Manufacture(102).SetValue(BigInt(2));
    Manufacture(102).StartProductCreation(15 * T / 10, Now());  // a manual cycle
    const int64_t start101 = Manufacture(101).productCreationStartTime;
    const int64_t start102 = Manufacture(102).productCreationStartTime;
    // Taken after the payment for the 100 s, so it marks what has been paid up to the point where
    // the clock turns back.
    std::vector<BigInt> snapshot = Owned(player());
    const BigInt soft = player().MoneySoft();
    const BigInt stage = Stage(1).Value();

    // The device clock is set back a day: everything waits, nothing restarts, nothing is lost.
    Advance(-86'400);
    Tick();
    ExpectNothingShrank("right after", player(), snapshot);
    // The wait is the distance from the present time to the latest time already paid.
    EXPECT_EQ(tick_.WaitingTicks(), 86'400 * T);
    Advance(3);
    Tick();
    EXPECT_EQ(player().MoneySoft(), soft) << "no income while the clock is behind";
    EXPECT_EQ(Stage(1).Value(), stage);
    EXPECT_EQ(Manufacture(101).productCreationStartTime, start101);
    EXPECT_EQ(Manufacture(102).productCreationStartTime, start102);

    // Back where it was, and three seconds on: three seconds are paid, once.
    Advance(86'400 - 3 + 3);
    Tick();
    EXPECT_EQ(tick_.WaitingTicks(), 0);
    EXPECT_EQ(player().MoneySoft() - soft, BigInt(9));
    EXPECT_EQ(Stage(1).Value() - stage, BigInt(2 * 5 + 2 * 7)) << "both manufactures delivered";
}

TEST_F(EconomyTickTest, AJumpFarForwardBackAndForwardAgainPaysTheMonthOnce) {
    NewGame();
    Tick();
    Automate(101);
    Tick();
    std::vector<BigInt> snapshot = Owned(player());
    Advance(30 * 86'400.0);
    Tick();
    ExpectNothingShrank("forward", player(), snapshot);
    // 2,592,000 s hold 1,728,000 cycles of 1.5 s, which gives 8,640,000 on top of the 100 the
    // stage starts with. Multiplying by 2 before dividing by 3 keeps the sum in whole numbers.
    const BigInt month = BigInt(100 + 5 * 30 * 86'400 * 2 / 3);
    EXPECT_EQ(Stage(1).Value(), month);
    snapshot = Owned(player());
    // Each step goes back from where the last one left the clock, so together they come to 30
    // days, 3600 s and half a second, which the single advance after the loop undoes.
    for (double back : {-30 * 86'400.0, -0.5, -3600.0}) {
        Advance(back);
        Tick();
        ExpectNothingShrank("back", player(), snapshot);
        snapshot = Owned(player());
    }
    // The clock put right again: the month was paid already.
    Advance(30 * 86'400.0 + 0.5 + 3600.0);
    Tick();
    EXPECT_EQ(Stage(1).Value(), month);
    Advance(3);
    Tick();
    EXPECT_EQ(Stage(1).Value() - month, BigInt(10)) << "production runs on from the paid time";
}

TEST_F(EconomyTickTest, TheSameInputsGiveTheSameSaveBytes) {
    // Plays one whole game from a seed and returns its saves as text. The seed feeds both the
    // context's generator and the frame lengths. Time is kept in a local variable and the device
    // clock is not moved, so each run starts at the same moment.
    auto run = [this](uint64_t seed) {
        Core::Context().random.Seed(seed);  // mission ids are drawn from it
        PlayerData p(&Core::Context());
        p.DefaultStart();
        PlanetSave& pl = *p.PlanetsSave.CurrentPlanet();
        engine::Random random(seed);
        int64_t now = Now();
        std::string trace;
        for (int frame = 0; frame < 3000; ++frame) {
            now += T / 60 + random.Range(0, 4 * int(T));  // irregular frames, up to 4 s
            if (frame == 5) Automate(p, 101);
            // Brings the stage above the 1000 that manufacture 102 needs to unlock, ten frames
            // before that one is automated.
            if (frame == 40) pl.GetStageResources(1)->SetValue(pl.GetStageResources(1)->Value() + BigInt(2000));
            if (frame == 50) Automate(p, 102);
            if (frame == 700) pl.GetCardSaveById(13)->SetValue(2);
            if (frame == 900) pl.GetStageResources(1)->UpgradeExchange();
            if (frame == 1500) now -= 600 * T;  // the clock goes back
            tick_.Update(p, *data_, now);
            // Saves along the way are kept too, so two runs that differ for a while and then meet
            // again would still be told apart.
            if (frame % 500 == 0) trace += SaveDocument::Write(p) + "\n";
        }
        return trace + SaveDocument::Write(p);
    };
    std::string a = run(42), b = run(42);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, run(43)) << "the schedule matters, so the comparison is not vacuous";
}
