/*
 * Covers the planet's part of a save: filling it from the configuration, repairing it after an
 * update, finding products, granting income and rewards, and timing the card offer and the ads
 * booster. Most tests call NewGame first and then read the same state through the planet and the
 * player. Init builds on the saved lists, so it has to run again after a test edits a list by
 * hand. The card offer follows the device clock, the booster follows the sampled game clock, and
 * the daily counter at the end compares only days of the year.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "game/config/Reward.h"
#include "tests/support/EconomyFixture.h"

using namespace zaridid;
using testing_support::EconomyTest;

namespace {
class PlanetTest : public EconomyTest {};
}  // namespace

TEST_F(PlanetTest, ANewGameFillsPlanetOneFromTheConfiguration) {
    NewGame();
    PlanetSave& p = planet();
    EXPECT_EQ(p.planetId, 1);
    EXPECT_EQ(p.currentLevel, 1);
    EXPECT_EQ(p.currentSoftPerSecond, 1);
    EXPECT_EQ(p.MoneySoft, BigInt(0));
    EXPECT_EQ(p.MoneyExperience(), BigInt(0));
    ASSERT_EQ(p.manufactures->size(), 3u);
    // Planet and player point to the same list, so an entry added through one is seen through the
    // other.
    EXPECT_EQ(p.manufactures.get(), player().ManufacturesSave.manufactures.get()) << "one list, two names";
    EXPECT_EQ(Manufacture(101).Value(), BigInt(1));
    // A manufacture the player has none of still has an entry, so lookups by id find it from the
    // start.
    EXPECT_EQ(Manufacture(102).Value(), BigInt(0)) << "configured default count 0";
    for (int id : {101, 102, 201}) {
        EXPECT_TRUE(Manufacture(id).isLocked);
        EXPECT_EQ(Manufacture(id).experienceLevel, 1);
    }
    EXPECT_FALSE(Stage(1).isLocked);
    EXPECT_EQ(Stage(1).Value(), BigInt(100));
    EXPECT_TRUE(Stage(2).isLocked);
    EXPECT_EQ(Stage(2).currentGoalIndex, 1);
    EXPECT_EQ(p.cards.size(), data_->Cards.cards.size());
    EXPECT_EQ(Card(10).currentUpgradePrice, 100) << "Rare, level 0";
    ASSERT_EQ(p.regions.size(), 10u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(p.regions[i]->id, i + 1);
    EXPECT_EQ(p.GetFreeRegionId(), 1);
    EXPECT_EQ(player().GlobalVersion, PlayerData::GLOBAL_VERSION_VALUE);
    EXPECT_TRUE(player().DefaultData);
}

TEST_F(PlanetTest, RepairAddsOnlyWhatTheSaveLacks) {
    NewGame();
    // Both values differ from the configured defaults, so a repair that overwrote existing entries
    // would show.
    Manufacture(101).SetValue(BigInt(77));
    Stage(2).isLocked = false;
    // A later version of the game adds a manufacture, a stage and a card.
    InstallGameData(testing_support::MakeGameData([](GameData& d) {
        d.Manufactures.manufactures.push_back(testing_support::MakeManufacture(301, 5.0f, 3, 1, 1));
        d.Manufactures.manufactures.back().defaultCountStr = "4";
        d.Manufactures.manufactures.back().defaultCount = BigInt(4);
        StageResourceData s3;
        s3.id = 3;
        s3.manufactures = {301};
        s3.defaultCountStr = "9";
        s3.defaultCount = BigInt(9);
        d.StageResources.resources.push_back(s3);
        d.Cards.cards.push_back(testing_support::MakeCard(30, ProductType::Manufacture, 301,
                                                          CardUpgradeType::Automatization));
    }));
    // Entries missing from the save are added with their configured amount and locked, as in a new
    // game. Existing ones keep what the player has.
    planet().DefaultResources(false);
    EXPECT_EQ(Manufacture(101).Value(), BigInt(77));
    EXPECT_FALSE(Stage(2).isLocked);
    EXPECT_EQ(Manufacture(301).Value(), BigInt(4));
    EXPECT_TRUE(Manufacture(301).isLocked);
    EXPECT_EQ(Stage(3).Value(), BigInt(9));
    EXPECT_TRUE(Stage(3).isLocked);
    EXPECT_NE(planet().GetCardSaveById(30), nullptr);
    EXPECT_EQ(planet().regions.size(), 10u) << "regions and missions are left alone";
    EXPECT_EQ(planet().manufactures->size(), 4u);
}

TEST_F(PlanetTest, ASavedListWithOneIdTwiceFailsTheInitialisation) {
    NewGame();
    // Stage 1 is already in the list. Two entries with one id would make a lookup ambiguous, so
    // Init refuses the save.
    planet().stageResources.push_back(std::make_unique<StageResourceSave>(1));
    EXPECT_THROW(planet().Init(), std::runtime_error);
}

TEST_F(PlanetTest, ProductLookupPrefersTheAskedType) {
    NewGame();
    // A stage resource and a manufacture sharing id 2.
    player().ManufacturesSave.manufactures->push_back(std::make_unique<ManufactureSave>(2));
    planet().Init();
    EXPECT_EQ(planet().GetProduct(2, ProductType::StageResource)->Type(), ProductType::StageResource);
    EXPECT_EQ(planet().GetProduct(2, ProductType::Manufacture)->Type(), ProductType::Manufacture);
    // The asked type is only a preference. If it has no such id, another type may answer, the
    // manufacture before the stage resource, so callers that need a certain type must check the
    // result. Only an id known to neither gives null.
    EXPECT_EQ(planet().GetProduct(2, ProductType::MoneySoft)->Type(), ProductType::Manufacture);
    EXPECT_EQ(planet().GetProduct(101, ProductType::StageResource)->Type(), ProductType::Manufacture);
    EXPECT_EQ(planet().GetProduct(999, ProductType::StageResource), nullptr);
}

TEST_F(PlanetTest, ProductsGoToTheirItemsAndSoftMoneyToTheRealAmountOnly) {
    NewGame();
    EXPECT_EQ(player().TempMoneySoft(), BigInt(0));
    planet().SoftSyncHoldersCount = 1;  // an effect is flying
    std::vector<ProductIncome> products{
        testing_support::MakeIncome(ProductType::StageResource, 1, 5),
        testing_support::MakeIncome(ProductType::Manufacture, 101, 2),
        testing_support::MakeIncome(ProductType::MoneySoft, 0, 10),
        testing_support::MakeIncome(ProductType::MoneyHard, 0, 10),  // not production output
    };
    // The factor applies to each entry: 100 + 5 × 3 = 115 for the stage, 1 + 2 × 3 = 7 for the
    // manufacture and 10 × 3 = 30 for soft money.
    planet().GiveProducts(products, BigInt(3));
    EXPECT_EQ(Stage(1).Value(), BigInt(115));
    EXPECT_EQ(Manufacture(101).Value(), BigInt(7));
    EXPECT_EQ(player().MoneySoft(), BigInt(30));
    EXPECT_EQ(player().MoneyHard(), BigInt(0));
    EXPECT_EQ(player().TempMoneySoft(), BigInt(0)) << "the displayed amount waits for the effect";
    // Once the last holder is gone the displayed amount equals the real one, with no further call
    // needed.
    planet().SoftSyncHoldersCount = 0;
    EXPECT_EQ(player().TempMoneySoft(), BigInt(30));
}

TEST_F(PlanetTest, RewardsAreGrantedByTheirType) {
    struct Case {
        RewardType type;
        int id;
        int64_t count;
        const char* what;
    };
    const Case cases[] = {
        {RewardType::Manufacture, 102, 3, "manufacture 102"}, {RewardType::Resource, 1, 40, "stage 1"},
        {RewardType::MoneySoft, 0, 500, "soft"},             {RewardType::MoneyExperienceRandom, 0, 7, "experience"},
        {RewardType::MoneyExperience, 0, 8, "experience"},   {RewardType::MoneyHard, 0, 25, "hard"},
        {RewardType::CardsRangeByRarity, 11, 2, "card 11"},  {RewardType::CardById, 12, 4, "card 12"},
        {RewardType::Chest, 3, 1, "nothing"},                {RewardType::RewindTimeGold, 3, 1, "nothing"},
    };
    // Each case starts a new game and then checks every holder, so a reward that lands in the
    // wrong place fails as surely as one that is lost. A stage reward adds to the initial 100,
    // giving 140 for 40.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewGame();
        int changed = 0;
        // Subscribed after NewGame, so the setup cannot be counted as a change.
        player().OnChanged.Add([&] { ++changed; });
        planet().GiveReward(Reward(c.id, c.type, BigInt(c.count)), false);
        BigInt expected(c.count);
        std::string what = c.what;
        EXPECT_EQ(Manufacture(102).Value(), what == "manufacture 102" ? expected : BigInt(0));
        EXPECT_EQ(Stage(1).Value(), what == "stage 1" ? BigInt(140) : BigInt(100));
        EXPECT_EQ(player().MoneySoft(), what == "soft" ? expected : BigInt(0));
        EXPECT_EQ(player().MoneyExperience(), what == "experience" ? expected : BigInt(0));
        EXPECT_EQ(player().MoneyHard(), what == "hard" ? expected : BigInt(0));
        EXPECT_EQ(Card(11).Value(), what == "card 11" ? c.count : 0);
        EXPECT_EQ(Card(12).Value(), what == "card 12" ? c.count : 0);
        EXPECT_EQ(changed, 0) << "a hard-money reward neither saves nor raises OnChanged";
    }
}

TEST_F(PlanetTest, HugeRewardCountsNeitherThrowNorWrap) {
    NewGame();
    BigInt huge = BigInt::Parse("99999999999999999999999");
    planet().GiveReward(Reward(12, RewardType::CardById, huge), false);
    // The second grant lands on a count that is already at its limit, where a plain addition would
    // overflow.
    planet().GiveReward(Reward(12, RewardType::CardById, huge), false);
    EXPECT_EQ(Card(12).Value(), std::numeric_limits<int32_t>::max());
    planet().GiveReward(Reward(1, RewardType::Resource, huge), false);
    // Stage amounts are big integers and stay exact, while card copies are capped at the 32-bit
    // maximum.
    EXPECT_EQ(Stage(1).Value(), huge + BigInt(100));
}

TEST_F(PlanetTest, NoFreeRegionReadsZero) {
    NewGame();
    for (auto& r : planet().regions) r->isFree = false;
    // Region ids start at 1, so 0 cannot be mistaken for a region.
    EXPECT_EQ(planet().GetFreeRegionId(), 0);
    // Index 6 holds id 7. DefaultStart frees the region again.
    planet().regions[6]->DefaultStart();
    EXPECT_EQ(planet().GetFreeRegionId(), 7);
}

TEST_F(PlanetTest, TheCardOfferPeriodMovesForwardByWholePeriods) {
    data_->CardsStoreBlockSettings.updatePeriodSec = 100;
    NewGame();
    PlanetSave& p = planet();
    // An offer that was never started counts as over, so the first visit can start one.
    EXPECT_TRUE(p.IsCurrentCardOfferOver());
    p.ResetCardOfferStartTime();
    int64_t start = engine::Clock::UnixSeconds();
    EXPECT_EQ(p.cardOfferTimerStartSec, start);
    EXPECT_FALSE(p.IsCurrentCardOfferOver());

    Advance(40);
    // A reset in the middle of a period is reported and ignored, so the running offer keeps its
    // start.
    p.ResetCardOfferStartTime();
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "[STORE] Check cards time!"));
    EXPECT_EQ(p.cardOfferTimerStartSec, start);

    Advance(210);  // 2.5 periods after the start
    EXPECT_TRUE(p.IsCurrentCardOfferOver());
    p.ResetCardOfferStartTime();
    // 250 seconds have passed since the start. Two whole periods are added and not the current
    // time, which keeps the rhythm and leaves 50 seconds of the third period.
    EXPECT_EQ(p.cardOfferTimerStartSec, start + 200);
    EXPECT_NE(p.GetCardOfferTimeLeft().find("0 infection_acceleration_hours : 00 infection_acceleration_minutes : 50"),
              std::string::npos)
        << p.GetCardOfferTimeLeft();
}

TEST_F(PlanetTest, TheCardOfferRestartsWhenTheClockWentBackPastItsStart) {
    data_->CardsStoreBlockSettings.updatePeriodSec = 100;
    NewGame();
    planet().ResetCardOfferStartTime();
    int64_t start = planet().cardOfferTimerStartSec;
    Advance(-86'400.0 * 365);  // the device clock is set back a year
    planet().ResetCardOfferStartTime();
    // The stored start now lies a year ahead, and whole periods cannot move it back, so the start
    // becomes the current time.
    EXPECT_EQ(planet().cardOfferTimerStartSec, start - 86'400 * 365);
    Advance(101);
    EXPECT_TRUE(planet().IsCurrentCardOfferOver()) << "the card store turns over after one period, not one year";
}

TEST_F(PlanetTest, TheAdsBoosterRunsForItsLengthOnTheSampledGameClock) {
    NewGame();
    PlanetSave& p = planet();
    TimeManager& clock = SampledGameClock();
    EXPECT_FALSE(p.isAdsWindowBoosterReady()) << "never started";
    // Stamps the booster's start with the present game time, from which the offsets in the table
    // count.
    p.InitLastAdsBoosterTick();
    struct Case {
        double at;
        bool ready, active, finished;
    };
    // The booster holds at 300 seconds and is gone at 301. The timer shows as active only from
    // second 1, and it already reads as finished at 291, so active and finished overlap near the
    // end and are not opposites.
    const Case cases[] = {{0, true, false, false},   {0.5, true, false, false}, {1, true, true, false},
                          {290, true, true, false},  {291, true, true, true},   {300, true, true, true},
                          {301, false, false, true}, {5000, false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        // Setting the offset moves the game clock alone; the device clock stands still.
        clock.secondsFromRequest = c.at;
        EXPECT_EQ(p.isAdsWindowBoosterReady(), c.ready);
        EXPECT_EQ(p.IsAdsTimerActive(), c.active);
        EXPECT_EQ(p.IsAdsTimerFinished(), c.finished);
    }
    player().PlayerConfig.DoubleIncome = 1;
    // The last case left the clock at 5000 seconds, far past the end, so only the double income
    // can account for this.
    EXPECT_TRUE(p.isAdsWindowBoosterReady()) << "the double income keeps it in force";
}

TEST_F(PlanetTest, TheAdsBoosterIsNotInForceBeforeTheGameClockIsSampled) {
    NewGame();
    // The booster ran out long ago, in an earlier session.
    planet().lastAdsBoosterTick = Now() - 1000 * T;
    TimeManager& clock = GameClock();
    clock.secondsFromRequest = 2;  // the first seconds of a run: the clock reads a date near year 1
    // Makes sure that the case really is set up. Measured against a date near year 1 the start
    // lies far in the future, which must not pass for a booster that has yet to run out.
    ASSERT_FALSE(clock.Initialized());
    EXPECT_FALSE(planet().isAdsWindowBoosterReady());
    EXPECT_FALSE(planet().IsAdsTimerActive());
    clock.requestTime();
    // With a proper time the 1000 seconds since the start are measured, and they exceed the
    // booster's length.
    EXPECT_FALSE(planet().isAdsWindowBoosterReady());

    // A booster started ahead of the clock (the device clock went back since) is not in force.
    planet().lastAdsBoosterTick = Now() + 3600 * T;
    EXPECT_FALSE(planet().isAdsWindowBoosterReady());
    planet().lastAdsBoosterTick = Now() - 100 * T;
    EXPECT_TRUE(planet().isAdsWindowBoosterReady());

    // The game clock lives in a scene and goes with it. The booster started 100 seconds ago and
    // was in force a moment before, so only the lost clock explains the change.
    engine_->Scenes().UnloadAll();
    EXPECT_FALSE(planet().isAdsWindowBoosterReady()) << "no game clock at all";
}

TEST(DailyCounterTest, TheDayOfTheYearIgnoresTheYear) {
    constexpr int64_t kDay = 86'400 * engine::Clock::TICKS_IN_SECOND;
    struct Case {
        int64_t daysSinceYear1;
        int expected;
    };
    // 0001-01-01 is day 0; 1970-01-01 is day 719162; 2024 is a leap year starting on day 738885.
    const Case cases[] = {{0, 1},          {30, 31},          {31, 32},           {364, 365},
                          {719'162, 1},    {738'885, 1},      {738'885 + 59, 60}, {738'885 + 60, 61},
                          {738'885 + 365, 366}, {738'885 + 366, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.daysSinceYear1);
        // Half a day is added so that the time of day has to be cut off. In the leap year, offset
        // 59 is 29 February, day 60, and offset 365 is 31 December, day 366.
        EXPECT_EQ(DayOfYear(c.daysSinceYear1 * kDay + kDay / 2), c.expected);
    }
    engine::ManualClock clock(738'885 * kDay + 10 * kDay);
    // The installed clock is global and this one lives on the stack, so it has to be removed
    // before the test returns.
    engine::Clock::Install(&clock);
    DailyCounter counter;
    counter.Increment();
    counter.Increment();
    EXPECT_EQ(counter.Count, 2);
    // 366 days on, because 2024 is a leap year: both dates are day 11 of their year, and the count
    // of 2 is kept.
    clock.Set((738'885 + 366 + 10) * kDay);  // the same day of the next year: still today
    EXPECT_TRUE(counter.UpdateDate());
    EXPECT_EQ(counter.Count, 2);
    clock.Advance(kDay);
    // Increment checks the date before it counts, so the first use on another day starts again at
    // 1.
    counter.Increment();
    EXPECT_EQ(counter.Count, 1);
    engine::Clock::Install(nullptr);
}
