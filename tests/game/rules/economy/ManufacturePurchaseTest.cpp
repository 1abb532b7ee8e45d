// The manufacture cell's rules on the two-stage fixture: quantity choices, paying for units,
// starting a cycle by hand, collecting experience and the numbers the cell shows.
#include <gtest/gtest.h>

#include "game/rules/economy/ManufacturePurchase.h"
#include "tests/support/EconomyFixture.h"

using namespace zaridid;
using MP = ManufacturePurchase::PriceColour;

namespace {

// The number is a percent of what is affordable, so Share(100) is the MAX choice; in Fixed it is
// an exact count, bought whole or not at all.
PercentageItem Share(int percent) { return {percent, true, false, ""}; }
PercentageItem Fixed(int count) { return {count, false, false, ""}; }

class ManufacturePurchaseTest : public testing_support::EconomyTest {
protected:
    // Seven experience per reached level is what the collecting test counts with: two unpaid
    // levels give 14. Unlocking comes after NewGame because it changes the save, and a locked
    // manufacture cannot start production.
    void SetUp() override {
        EconomyTest::SetUp();
        InstallGameData(testing_support::MakeGameData(
            [](GameData& d) { d.StageResources.resources[0].experienceRewardPerGoal = 7; }));
        NewGame();
        Manufacture(101).isLocked = false;
    }
    const ManufactureData& Data(int id) { return *data_->Manufactures.GetManufactureById(id); }
};

}  // namespace

// A share is max × percent / 100 rounded down, then raised to 1 if anything is affordable: 7 × 50
// / 100 = 3.5 gives 3, and 3 × 25 / 100 = 0.75 gives 1. A fixed count gives itself or 0, not a
// smaller count.
TEST(ManufactureQuantity, ShareOrFixedCountOfWhatIsAffordable) {
    struct Case {
        int64_t max;
        PercentageItem item;
        int64_t expected;
    } cases[] = {
        {3, Share(25), 1},      // 0.75 truncates to 0, then at least one
        {0, Share(25), 0},      // nothing affordable
        {7, Share(50), 3},      // truncated
        {7, Share(100), 7},     // MAX
        {9, Fixed(10), 0},      // not all of x10 affordable: nothing
        {10, Fixed(10), 10},
        {250, Fixed(100), 100},
        {-1, Share(100), 0},    // "no limit" never reaches the buy button as a count
    };
    for (const Case& c : cases)
        EXPECT_EQ(ManufacturePurchase::Quantity(BigInt(c.max), &c.item), BigInt(c.expected))
            << "max " << c.max << " value " << c.item._value << (c.item._isPercentage ? "%" : "");
    EXPECT_EQ(ManufacturePurchase::Quantity(BigInt(50), nullptr), BigInt(0)) << "no choice";
}

TEST(ManufactureQuantity, TheSharedButtonStartsAtOneAndStepsUpThenWraps) {
    QuantityChoice q;
    ASSERT_GE(q.Items().size(), 4u) << "the first choice is index 3";
    q.Init();
    std::vector<std::string> seen;
    // Next runs after each read, so five reads make five steps and leave the choice on x10. One
    // more step reaches x100, so Init has something to undo.
    for (int i = 0; i < 5; ++i, q.Next()) seen.push_back(q.Current()->_name);
    EXPECT_EQ(seen, (std::vector<std::string>{"x1", "x10", "x100", "ui_max", "x1"}));
    q.Next();
    q.Init();
    EXPECT_EQ(q.Current()->_name, "x1") << "Init returns to the start";

    // With an empty list Next must leave the index alone, as there is no length to wrap by, and
    // Current gives null, which Quantity takes as no choice.
    QuantityChoice none(std::vector<PercentageItem>{});
    none.Next();
    EXPECT_EQ(none.Current(), nullptr);
    EXPECT_EQ(none.currentIndex, QuantityChoice::kStartIndex);
}

TEST_F(ManufacturePurchaseTest, BuyingPaysThePriceForTheChosenQuantity) {
    // Stage 1 starts at 100 and a unit of 101 costs 10 of it.
    struct Case {
        const char* name;
        PercentageItem item;
        int64_t bought, stageLeft;
        // Tells whether at least one unit could be paid for, whatever the choice: x100 buys
        // nothing here, yet 10 units are within reach, so it stays true.
        bool anyAffordable;
    } cases[] = {
        {"x1", Fixed(1), 1, 90, true},
        {"x10", Fixed(10), 10, 0, true},
        {"x100 not affordable", Fixed(100), 0, 100, true},
        {"max", Share(100), 10, 0, true},
        {"half", Share(50), 5, 50, true},
    };
    for (const Case& c : cases) {
        // Buy changes both balances, so each row starts again from 100 of the stage and 1 unit.
        // The unit already held shows that a purchase adds to the count instead of replacing it.
        Stage(1).SetValue(BigInt(100));
        Manufacture(101).SetValue(BigInt(1));
        BuyResult r = ManufacturePurchase::Buy(player(), Data(101), Manufacture(101), planet(), &c.item);
        EXPECT_EQ(r.bought, BigInt(c.bought)) << c.name;
        EXPECT_EQ(r.anyAffordable, c.anyAffordable) << c.name;
        EXPECT_EQ(Stage(1).Value(), BigInt(c.stageLeft)) << c.name;
        EXPECT_EQ(Manufacture(101).Value(), BigInt(1 + c.bought)) << c.name;
    }
}

TEST_F(ManufacturePurchaseTest, BuyingWithNothingAffordableOrNoChoiceChangesNothing) {
    Stage(1).SetValue(BigInt(9));
    PercentageItem max = Share(100);
    BuyResult r = ManufacturePurchase::Buy(player(), Data(101), Manufacture(101), planet(), &max);
    EXPECT_EQ(r.bought, BigInt(0));
    EXPECT_FALSE(r.anyAffordable);
    EXPECT_EQ(Stage(1).Value(), BigInt(9));
    EXPECT_EQ(Manufacture(101).Value(), BigInt(1));

    // Ten units are affordable again, so only the missing choice can stop this purchase.
    Stage(1).SetValue(BigInt(100));
    r = ManufacturePurchase::Buy(player(), Data(101), Manufacture(101), planet(), nullptr);
    EXPECT_EQ(r.bought, BigInt(0));
    EXPECT_EQ(Stage(1).Value(), BigInt(100));
}

// The unit price falls from 10 to 10 / 10 = 1, so the starting 100 of stage 1 buys 100 units. The
// listener gets the change in the count, not the new total.
TEST_F(ManufacturePurchaseTest, TheDiscountCardDividesThePriceAndTheCountReportsTheDifference) {
    Card(14).SetValue(1);  // PriceDiscount on stage 1: ×10 at level 0 with a copy
    ASSERT_EQ(ManufacturePurchase::Discount(Data(101), planet()), BigInt(10));
    BigInt reported;
    Manufacture(101).OnProductValueChanged.AddListener(GoalType::Own,
        [&](GoalType, ProductType, int, const BigInt& diff) { reported = diff; });
    PercentageItem max = Share(100);
    EXPECT_EQ(ManufacturePurchase::AvailableCount(player(), Data(101), planet(), &max), BigInt(100));
    BuyResult r = ManufacturePurchase::Buy(player(), Data(101), Manufacture(101), planet(), &max);
    EXPECT_EQ(r.bought, BigInt(100));
    EXPECT_EQ(Stage(1).Value(), BigInt(0));
    EXPECT_EQ(reported, BigInt(100));
}

// With no price part there is nothing to bound the count, so the answer has to be 0 and not
// unlimited. The data is swapped without NewGame, so the save from SetUp stays in use.
TEST_F(ManufacturePurchaseTest, AManufactureWithoutAPriceIsNotForSale) {
    InstallGameData(testing_support::MakeGameData([](GameData& d) { d.Manufactures.manufactures[0].price.clear(); }));
    PercentageItem max = Share(100);
    EXPECT_EQ(ManufacturePurchase::AvailableCount(player(), Data(101), planet(), &max), BigInt(0));
}

// A successful start returns the cycle length in ticks and a refused one returns 0, so a caller
// can tell them apart without reading the save.
TEST_F(ManufacturePurchaseTest, ProductionStartsOnlyWhenTheProduceButtonWouldShow) {
    ManufactureSave& m = Manufacture(101);
    EXPECT_EQ(ManufacturePurchase::StartProduction(Data(101), m, planet(), Now()), 3 * T);
    EXPECT_EQ(m.productCreationStartTime, Now());
    EXPECT_EQ(m.productCreationEndTime, Now() + 3 * T);

    Advance(1);
    EXPECT_EQ(ManufacturePurchase::StartProduction(Data(101), m, planet(), Now()), 0) << "already running";
    EXPECT_EQ(m.productCreationEndTime, Now() - T + 3 * T) << "the running cycle is not restarted";

    struct Case {
        const char* name;
        int64_t count;
        bool locked;
        // The level reached is the number of digits in the count: 10 has two, so level 2 is
        // reached with 1 collected, and production is blocked until the reward is taken.
        int experienceLevel;
    } blocked[] = {
        {"none owned", 0, false, 1},
        {"locked", 1, true, 1},
        {"experience waiting", 10, false, 1},  // reached level 2, collected 1
    };
    for (const Case& c : blocked) {
        // Any running cycle is cleared first, so that each refusal comes from the condition its
        // row sets.
        m.StopProductCreation();
        m.SetValue(BigInt(c.count));
        m.isLocked = c.locked;
        m.experienceLevel = c.experienceLevel;
        EXPECT_FALSE(ManufacturePurchase::CanStartProduction(m)) << c.name;
        EXPECT_EQ(ManufacturePurchase::StartProduction(Data(101), m, planet(), Now()), 0) << c.name;
        EXPECT_FALSE(m.IsProducing()) << c.name;
    }
}

// The two factors multiply, so the cycle is 3 s / (2 × 2) = 0.75 s. CycleTicks gets no
// ManufactureSave, yet must agree with the length StartProduction used.
TEST_F(ManufacturePurchaseTest, SpeedCardsShortenTheManualCycle) {
    Card(1).SetValue(1);   // Automatization of 101: ×2
    Card(13).SetValue(1);  // AllIndustriesAutomatization on stage 1: ×2
    EXPECT_EQ(ManufacturePurchase::StartProduction(Data(101), Manufacture(101), planet(), Now()), 3 * T / 4);
    EXPECT_EQ(ManufacturePurchase::CycleTicks(Data(101), planet()), 3 * T / 4);
}

// Levels 2 and 3 are unpaid, so (3 - 1) × 7 = 14 is due. Collecting moves experienceLevel up to
// the reached level, and that is what makes the second call pay 0.
TEST_F(ManufacturePurchaseTest, CollectingExperiencePaysEveryReachedLevelOnce) {
    ManufactureSave& m = Manufacture(101);
    m.SetValue(BigInt(150));  // three digits: level 3 reached, 1 collected
    BigInt shownBefore = player().TempMoneyExperience();
    EXPECT_EQ(ManufacturePurchase::PendingExperience(Data(101), m), 14);
    EXPECT_EQ(ManufacturePurchase::CollectExperience(player(), Data(101), m, planet()), 14);
    EXPECT_EQ(m.experienceLevel, 3);
    EXPECT_EQ(player().MoneyExperience(), BigInt(14));
    EXPECT_EQ(player().TempMoneyExperience(), shownBefore) << "the flying effect counts it up";
    // A collection that pays raises this count by one, and the empty one below must leave it
    // alone.
    EXPECT_EQ(planet().ExpSyncHoldersCount, 1);
    EXPECT_TRUE(ManufacturePurchase::CanStartProduction(m));

    EXPECT_EQ(ManufacturePurchase::CollectExperience(player(), Data(101), m, planet()), 0) << "nothing left";
    EXPECT_EQ(player().MoneyExperience(), BigInt(14));
    EXPECT_EQ(planet().ExpSyncHoldersCount, 1);
}

// A discounted price is held at 1 or more: 500 / 10 = 50, but 5 / 10 comes out below 1 and is
// shown as 1. A listed price of 0 is shown as 1 too.
TEST_F(ManufacturePurchaseTest, ShownPricesAndTheirColours) {
    using testing_support::MakePrice;
    struct Case {
        InGamePrice price;
        int64_t discount, shown;
    } cases[] = {
        {MakePrice(ProductType::StageResource, 1, 500), 10, 50},
        {MakePrice(ProductType::StageResource, 1, 5), 10, 1},   // never 0
        {MakePrice(ProductType::MoneySoft, 0, 500), 10, 500},   // soft money takes no discount
        {MakePrice(ProductType::StageResource, 1, 0), 1, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ManufacturePurchase::ShownPrice(c.price, BigInt(c.discount)), BigInt(c.shown)) << c.price.value;

    Stage(1).SetValue(BigInt(100));
    // Green needs strictly more than the price, unlike BuyOffer, where holding exactly the price
    // counts as covered. That is also why a price of 0 against a balance of 0 is red.
    EXPECT_EQ(ManufacturePurchase::ColourOf(player(), planet(), MakePrice(ProductType::StageResource, 1, 100)), MP::Red)
        << "equal is not enough for green";
    EXPECT_EQ(ManufacturePurchase::ColourOf(player(), planet(), MakePrice(ProductType::StageResource, 1, 99)), MP::Green);
    EXPECT_EQ(ManufacturePurchase::ColourOf(player(), planet(), MakePrice(ProductType::MoneyExperience, 0, 1)), MP::Black);
    EXPECT_EQ(ManufacturePurchase::ColourOf(player(), planet(), MakePrice(ProductType::Chest, 1, 0)), MP::Red)
        << "no balance reads as 0";
}

TEST_F(ManufacturePurchaseTest, OneCycleYieldsIncomeTimesCount) {
    Manufacture(101).SetValue(BigInt(12));
    EXPECT_EQ(ManufacturePurchase::CycleYield(Data(101), Manufacture(101), planet()), BigInt(60));
    Manufacture(101).SetValue(BigInt(0));
    EXPECT_EQ(ManufacturePurchase::CycleYield(Data(101), Manufacture(101), planet()), BigInt(0));
}

namespace {
// 102 costs 10 of stage 1, one unit of 101 and 5 coins.
class BuyOfferTest : public ManufacturePurchaseTest {
protected:
    // This goes straight to EconomyTest::SetUp, so the parent fixture's experience reward and its
    // unlocking of 101 are skipped. The price has to be in place before NewGame makes the save.
    void SetUp() override {
        EconomyTest::SetUp();
        InstallGameData(testing_support::MakeGameData([](GameData& d) {
            d.Manufactures.manufactures[1].price = {testing_support::MakePrice(ProductType::StageResource, 1, 10),
                                                    testing_support::MakePrice(ProductType::Manufacture, 101, 1),
                                                    testing_support::MakePrice(ProductType::MoneySoft, 0, 5)};
        }));
        NewGame();
    }
    void Hold(int64_t stage, int64_t units, int64_t coins) {
        Stage(1).SetValue(BigInt(stage));
        Manufacture(101).SetValue(BigInt(units));
        player().SetMoneySoft(BigInt(coins));
    }
};
}  // namespace

TEST_F(BuyOfferTest, EveryPartOfThePriceShowsItsAmountAndWhetherItIsCovered) {
    struct Case {
        const char* name;
        int64_t stage, units, coins;
        int64_t amounts[3];
        bool covered[3];
    } cases[] = {
        {"all covered", 30, 3, 15, {10, 1, 5}, {true, true, true}},
        {"exactly the price is enough", 10, 1, 5, {10, 1, 5}, {true, true, true}},
        {"short of the stage resource", 9, 3, 15, {10, 1, 5}, {false, true, true}},
        {"short of units below", 30, 0, 15, {10, 1, 5}, {true, false, true}},
        {"short of coins", 30, 3, 4, {10, 1, 5}, {true, true, false}},
        {"nothing held", 0, 0, 0, {10, 1, 5}, {false, false, false}},
    };
    PercentageItem x1 = Fixed(1);
    // One offer serves all rows, so DescribeBuy has to refill it; parts left from the last row
    // would break the size check.
    ManufacturePurchase::BuyOffer offer;
    for (const Case& c : cases) {
        Hold(c.stage, c.units, c.coins);
        ManufacturePurchase::DescribeBuy(player(), Data(102), planet(), &x1, offer);
        ASSERT_EQ(offer.parts.size(), 3u) << c.name;
        for (size_t i = 0; i < 3; ++i) {
            // Each part points at the price entry in the game data itself, in the same order, so
            // an offer must not outlive the installed data.
            EXPECT_EQ(offer.parts[i].price, &Data(102).price[i]) << c.name << " part " << i;
            EXPECT_EQ(offer.parts[i].amount, BigInt(c.amounts[i])) << c.name << " part " << i;
            EXPECT_EQ(offer.parts[i].affordable, c.covered[i]) << c.name << " part " << i;
        }
        bool all = c.covered[0] && c.covered[1] && c.covered[2];
        EXPECT_EQ(offer.active, all) << c.name << ": the button buys only when every part is covered";
    }
}

// Quantity would give 0 for x10 here, but the offer still shows what ten units cost, 10 × 10 = 100
// of the stage and 10 × 5 = 50 coins, with the button off. Half of 4 units is 2.
TEST_F(BuyOfferTest, AChoiceTooDearShowsTheCountItAsksForAndItsWholePriceDisabled) {
    // Enough for 4 units (40 of the stage, 4 units of 101, 20 coins; the coins allow 5).
    struct Case {
        const char* name;
        PercentageItem item;
        int64_t count;
        bool active;
        int64_t stage, coins;  // the price of that count
    } cases[] = {
        {"x1", Fixed(1), 1, true, 10, 5},
        {"x10", Fixed(10), 10, false, 100, 50},
        {"x100", Fixed(100), 100, false, 1000, 500},
        {"max", Share(100), 4, true, 40, 20},
        {"half", Share(50), 2, true, 20, 10},
    };
    for (const Case& c : cases) {
        Hold(40, 4, 25);
        ManufacturePurchase::BuyOffer offer;
        ManufacturePurchase::DescribeBuy(player(), Data(102), planet(), &c.item, offer);
        EXPECT_EQ(offer.count, BigInt(c.count)) << c.name;
        EXPECT_EQ(offer.active, c.active) << c.name;
        EXPECT_EQ(offer.parts[0].amount, BigInt(c.stage)) << c.name;
        EXPECT_EQ(offer.parts[2].amount, BigInt(c.coins)) << c.name;
        // What an active button shows is what a tap buys.
        BuyResult r = ManufacturePurchase::Buy(player(), Data(102), Manufacture(102), planet(), &c.item);
        EXPECT_EQ(r.bought, c.active ? offer.count : BigInt(0)) << c.name;
        // Hold restores what was paid but not the units bought, so those are cleared separately.
        Manufacture(102).SetValue(BigInt(0));
    }

    // With nothing affordable a share asks for the first unit.
    Hold(0, 0, 0);
    // Quantity gives 0 when nothing is affordable; the offer raises that to 1, so the price shown
    // is the 10 for one unit and not 0.
    PercentageItem max = Share(100);
    ManufacturePurchase::BuyOffer offer;
    ManufacturePurchase::DescribeBuy(player(), Data(102), planet(), &max, offer);
    EXPECT_EQ(offer.count, BigInt(1));
    EXPECT_FALSE(offer.active);
    EXPECT_EQ(offer.parts[0].amount, BigInt(10));
}

// For ten units, 10 / 10 = 1 of the stage each makes 10, the single unit of 101 stays at 1 each
// and makes 10, and 5 coins each make 50. The 10 units held are exactly enough, so the offer is
// active.
TEST_F(BuyOfferTest, TheDiscountDividesEveryPartButTheCoins) {
    Card(14).SetValue(1);  // PriceDiscount: ×10
    Hold(100, 10, 100);
    PercentageItem x10 = Fixed(10);
    ManufacturePurchase::BuyOffer offer;
    ManufacturePurchase::DescribeBuy(player(), Data(102), planet(), &x10, offer);
    EXPECT_EQ(offer.parts[0].amount, BigInt(10)) << "10 ÷ 10 a unit";
    EXPECT_EQ(offer.parts[1].amount, BigInt(10)) << "a unit never costs less than 1";
    EXPECT_EQ(offer.parts[2].amount, BigInt(50)) << "coins take no discount";
    EXPECT_TRUE(offer.active);
}
