// Exchange levels bought with stage resources: price, income before and after, refusals.
#include <gtest/gtest.h>

#include "game/rules/economy/SoftUpgrades.h"
#include "tests/support/EconomyFixture.h"

using namespace zaridid;

namespace {

// Checks the purchase of exchange levels: a test writes a stage's level into currentGoalIndex and
// its amount through SetValue, then compares what Offer announces with what Buy does. The helpers
// use one id for both the static data and the saved state. Offer describes the state afresh on
// each call, so an offer taken before a purchase keeps the old figures and can be set against one
// taken after it. NewGame comes first in each test, before any stage or card is touched.
class SoftUpgradesTest : public testing_support::EconomyTest {
protected:
    const StageResourceData& Data(int id) { return *data_->StageResources.GetStageResourceById(id); }
    SoftUpgradeOffer Offer(int id) { return SoftUpgrades::Describe(Data(id), Stage(id), planet()); }
    SoftUpgradeResult Buy(int id) { return SoftUpgrades::Buy(player(), Data(id), Stage(id)); }
};

// The price is 5 x 1000^level: level 1 costs 5000 and level 7 costs 5 x 10^21. The last is beyond
// a 64-bit integer, so the cases hold prices as text.
TEST_F(SoftUpgradesTest, PriceGrowsAThousandfoldPerLevel) {
    NewGame();
    struct Case {
        int level;
        const char* price;
    } cases[] = {{1, "5000"}, {2, "5000000"}, {3, "5000000000"}, {7, "5000000000000000000000"}};
    for (const Case& c : cases) {
        Stage(1).currentGoalIndex = c.level;
        EXPECT_EQ(Offer(1).price.ToString(), c.price) << "level " << c.level;
    }
}

// Counting starts at the current level's goal and stops at the first one the amount is not above.
// From level 1, 5000001 is above 5000 and 5000000 but not 5 x 10^9, which gives 2; from level 3
// the first goal is already 5 x 10^9, which gives 0.
TEST_F(SoftUpgradesTest, TheBadgeCountsTheGoalsTheAmountIsAboveInARow) {
    NewGame();
    struct Case {
        int level;
        const char* amount;
        int exceeded;
    } cases[] = {
        {1, "4999", 0},
        {1, "5000", 0},  // equal is not above
        {1, "5001", 1},
        {1, "5000001", 2},
        {3, "5000001", 0},
        {2, "5000000000000000000001", 6},  // levels 2 to 7
        {-7, "5001", 1},  // a damaged level counts from 1
        {2000, "5", 0},   // past the cached goals
        {2'000'000'000, "5000000000000000000001", 0},  // a damaged level costs no huge number
    };
    for (const Case& c : cases) {
        Stage(1).currentGoalIndex = c.level;
        Stage(1).SetValue(BigInt::Parse(c.amount));
        EXPECT_EQ(SoftUpgrades::ExceededGoals(Data(1), Stage(1)), c.exceeded) << c.level << " " << c.amount;
    }
    // Past the cached goals, with amounts of thousands of digits: goal 2000 is 5 x 10^6000.
    const std::pair<std::string, int> huge[] = {
        {"5" + std::string(6000, '0'), 0},
        {"5" + std::string(5999, '0') + "1", 1},
        {"6" + std::string(6003, '0'), 2},
        {"4" + std::string(6003, '9'), 1},
    };
    // Against goal 2000 the four amounts are: equal, so 0; one more, so 1; 6 x 10^6003, also above
    // goal 2001 (5 x 10^6003), so 2; and one short of goal 2001, so 1.
    Stage(1).currentGoalIndex = 2000;
    for (const auto& [amount, exceeded] : huge) {
        Stage(1).SetValue(BigInt::Parse(amount));
        EXPECT_EQ(SoftUpgrades::ExceededGoals(Data(1), Stage(1)), exceeded) << amount.size() << " digits";
    }
}

TEST_F(SoftUpgradesTest, BuyingSpendsThePriceAndRaisesTheLevel) {
    NewGame();
    int upgrades = 0;
    // The event carries the levels gained, 1, and not the new level. The counter also shows that a
    // refused purchase raises no event.
    Stage(1).OnExchangeUpgraded.AddListener(GoalType::Upgrade, [&](GoalType, ProductType t, int id, const BigInt& d) {
        EXPECT_EQ(t, ProductType::Exchange);
        EXPECT_EQ(id, 1);
        EXPECT_EQ(d, BigInt(1));
        ++upgrades;
    });
    Stage(1).SetValue(BigInt(4999));
    SoftUpgradeOffer before = Offer(1);
    EXPECT_FALSE(before.affordable);
    // 4999 / 5000 = 0.9998: progress is the share of the price already held.
    EXPECT_FLOAT_EQ(before.progress, 0.9998f);
    EXPECT_EQ(Buy(1), SoftUpgradeResult::NotEnough);
    EXPECT_EQ(Stage(1).Value(), BigInt(4999));
    EXPECT_EQ(Stage(1).currentGoalIndex, 1);

    Stage(1).SetValue(BigInt(5000));
    SoftUpgradeOffer ready = Offer(1);
    EXPECT_TRUE(ready.affordable);
    EXPECT_EQ(ready.incomeNow, BigInt(3));
    EXPECT_EQ(ready.incomeNext, BigInt(6));
    EXPECT_EQ(ready.addedIncome, BigInt(3));
    EXPECT_EQ(Buy(1), SoftUpgradeResult::Bought);
    EXPECT_EQ(Stage(1).Value(), BigInt(0));
    EXPECT_EQ(Stage(1).currentGoalIndex, 2);
    EXPECT_EQ(upgrades, 1);

    SoftUpgradeOffer after = Offer(1);
    EXPECT_EQ(after.price, BigInt(5'000'000));
    EXPECT_EQ(after.incomeNow, ready.incomeNext);
    EXPECT_EQ(Buy(1), SoftUpgradeResult::NotEnough);
    EXPECT_EQ(upgrades, 1);
}

TEST_F(SoftUpgradesTest, TheTickPaysTheIncomeTheCellPromised) {
    NewGame();
    Stage(1).SetValue(BigInt(5000));
    BigInt promised = Offer(1).incomeNext;
    ASSERT_EQ(Buy(1), SoftUpgradeResult::Bought);
    // The balance is read only after this tick, so the difference below holds one second of income
    // and nothing paid earlier.
    Tick();  // starts the income period
    BigInt soft = player().MoneySoft();
    Advance(1.0);
    Tick();
    EXPECT_EQ(player().MoneySoft() - soft, promised);
}

// The card factors multiply each other: the base of 3 becomes 12 with card 11 at level 1 (x4), and
// 24 when card 12 at level 0 (x2) joins it.
TEST_F(SoftUpgradesTest, ExchangeCardsMultiplyWhatALevelAdds) {
    NewGame();
    struct Case {
        int boostLevel;     // ExchangeBoost card 11, -1: no copy
        int allBoostLevel;  // AllExchangeBoost card 12
        int64_t added;
    } cases[] = {{-1, -1, 3}, {1, -1, 12}, {0, -1, 6}, {1, 0, 24}};
    for (const Case& c : cases) {
        for (auto [id, level] : {std::pair{11, c.boostLevel}, std::pair{12, c.allBoostLevel}}) {
            // Owning a copy is what counts, not the level: level 0 with one copy doubles the
            // income, while no copy leaves it at 3. Both cards are written in each case, so
            // nothing carries over from the one before.
            Card(id).SetValue(level < 0 ? 0 : 1);
            Card(id).currentLevel = std::max(0, level);
        }
        SoftUpgradeOffer o = Offer(1);
        EXPECT_EQ(o.addedIncome, BigInt(c.added)) << c.boostLevel << "/" << c.allBoostLevel;
        EXPECT_EQ(o.incomeNow, BigInt(c.added));  // level 1
        EXPECT_EQ(o.incomeNext, BigInt(2 * c.added));
    }
}

TEST_F(SoftUpgradesTest, DamagedAndExtremeLevelsAreNeverFreeNorWrap) {
    NewGame();
    for (int damaged : {0, -4}) {
        Stage(1).currentGoalIndex = damaged;
        Stage(1).SetValue(BigInt(4999));
        EXPECT_EQ(Offer(1).price, BigInt(5000)) << damaged;
        EXPECT_EQ(Buy(1), SoftUpgradeResult::NotEnough) << damaged;
        Stage(1).SetValue(BigInt(5000));
        EXPECT_EQ(Buy(1), SoftUpgradeResult::Bought) << damaged;
        // A level of 0 or -4 is bought as level 1, so the result is 2 and not 1 or -3.
        EXPECT_EQ(Stage(1).currentGoalIndex, 2) << damaged;
    }
    Stage(1).currentGoalIndex = SoftUpgrades::kMaxLevel;
    BigInt huge = BigInt(10);
    // Squaring 10 twelve times gives 10^4096.
    for (int i = 0; i < 12; ++i) huge *= huge;  // far beyond any price
    Stage(1).SetValue(huge);
    SoftUpgradeOffer top = Offer(1);
    EXPECT_TRUE(top.maxed);
    EXPECT_FALSE(top.affordable);
    // At the top level the refusal is MaxLevel and not NotEnough, and neither level nor amount
    // changes.
    EXPECT_EQ(Buy(1), SoftUpgradeResult::MaxLevel);
    EXPECT_EQ(Stage(1).currentGoalIndex, SoftUpgrades::kMaxLevel);
    EXPECT_EQ(Stage(1).Value(), huge);
}

TEST_F(SoftUpgradesTest, ALockedStageEarnsNothingYetButKeepsItsLevel) {
    NewGame();
    ASSERT_TRUE(Stage(2).isLocked);
    Stage(2).SetValue(BigInt(5000));
    SoftUpgradeOffer o = Offer(2);
    EXPECT_EQ(o.incomeNow, BigInt());
    EXPECT_EQ(o.incomeNext, BigInt());
    // The lock stops the income, not the purchase: the level bought here counts as soon as the
    // stage is unlocked.
    EXPECT_EQ(Buy(2), SoftUpgradeResult::Bought);
    Stage(2).UnlockStageResource();
    EXPECT_EQ(Offer(2).incomeNow, BigInt(2));  // defaultUpgradeIncome 1 × level 2
}

}  // namespace
