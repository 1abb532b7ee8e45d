// Cost components built in code, the hard-money exchange for missing experience, and the
// consumables inventory.
#include <gtest/gtest.h>

#include "game/config/RewardSettings.h"
#include "game/rules/cards/InventoryRules.h"
#include "game/rules/economy/Prices.h"
#include "tests/support/EconomyFixture.h"

using namespace zaridid;

// The same id 7 goes in on each row, and types that draw on no numbered resource must drop it to
// 0. The text form is filled along with the number, so the two agree.
TEST(PricesTest, CodeBuiltComponentsNameAResourceOnlyWhereOneIsDrawnOn) {
    struct Case {
        ProductType type;
        int resourceId;
    } cases[] = {{ProductType::Manufacture, 7},      {ProductType::StageResource, 7}, {ProductType::MoneySoft, 0},
                 {ProductType::MoneyExperience, 0}, {ProductType::MoneyHard, 0},      {ProductType::Ads, 0},
                 {ProductType::Card, 7}};
    for (const Case& c : cases) {
        InGamePrice p = MakeInGamePrice(7, c.type, BigInt(250));
        EXPECT_EQ(p.resourceId, c.resourceId) << int(c.type);
        EXPECT_EQ(p.type, c.type);
        EXPECT_EQ(p.value, BigInt(250));
        EXPECT_EQ(p.valueStr, "250");
    }
}

TEST(PricesTest, ExchangePriceIsTheCeilingOfRateTimesAmount) {
    struct Case {
        double rate;
        int64_t amount;
        int64_t price;
    } cases[] = {
        {2.5, 3, 8},   {0.5, 3, 2},      {250, 1, 250},   {250, 7, 1750}, {1.0 / 3, 3, 1},
        {0.1, 30, 3},  // 0.1 × 30 is 3.0000000000000004 in doubles; a plain ceiling says 4
        {0.7, 10, 7},  {0.01, 1, 1},     {2.5, 0, 0},     {2.5, -4, 0},   {0, 5, 0},
        {1.1, 1000000000, 1100000000},
    };
    for (const Case& c : cases) EXPECT_EQ(ExchangePrice(c.rate, c.amount), c.price) << c.rate << " x " << c.amount;
}

class ExchangeTest : public testing_support::EconomyTest {};

// The configured rate applies only to the pair of types it names, so experience costs 2.5 × 3
// rounded up to 8, while soft money falls back to a rate of 1.
TEST_F(ExchangeTest, OfferPricesExperienceByTheRateAndOtherTypesOneForOne) {
    data_->Gameplay.hardToExpExchangeRate = {ProductType::MoneyHard, ProductType::MoneyExperience, 2.5};
    EXPECT_EQ(ResourceExchange::For(ProductType::MoneyExperience, 3, data_->Gameplay).price, BigInt(8));
    EXPECT_EQ(ResourceExchange::For(ProductType::MoneySoft, 3, data_->Gameplay).price, BigInt(3));
    // Between equal types the rate is 1 whatever is configured.
    data_->Gameplay.hardToExpExchangeRate = {ProductType::MoneyExperience, ProductType::MoneyExperience, 2.5};
    EXPECT_EQ(ResourceExchange::For(ProductType::MoneyExperience, 3, data_->Gameplay).price, BigInt(3));
}

TEST_F(ExchangeTest, PayingTakesThePriceAndAddsTheShortfallDisplayedBalanceIncluded) {
    PlayerData& p = NewGame();
    data_->Gameplay.hardToExpExchangeRate = {ProductType::MoneyHard, ProductType::MoneyExperience, 2.5};
    p.SetMoneyHard(BigInt(10), true);
    p.AddMoney(MoneyType::Experience, BigInt(5), true);
    // The price is worked out here, before paying: 8 gems for 3 experience. Paying leaves 10 - 8 =
    // 2 gems and 5 + 3 = 8 experience, and the 2 left no longer cover the same offer.
    const ResourceExchange ex = ResourceExchange::For(ProductType::MoneyExperience, 3, data_->Gameplay);
    EXPECT_TRUE(ex.Affordable(p));
    ex.Pay(p);
    EXPECT_EQ(p.MoneyHard(), BigInt(2));
    EXPECT_EQ(p.MoneyExperience(), BigInt(8));
    EXPECT_EQ(p.TempMoneyExperience(), BigInt(8));
    EXPECT_FALSE(ex.Affordable(p));
}

TEST_F(ExchangeTest, AFreeExchangeTakesNoGem) {
    PlayerData& p = NewGame();
    p.SetMoneyHard(BigInt(10), true);
    const ResourceExchange ex = ResourceExchange::For(ProductType::MoneyExperience, 0, data_->Gameplay);
    ex.Pay(p);
    EXPECT_EQ(p.MoneyHard(), BigInt(10)) << "a zero cost component would otherwise cost 1";
    // A negative shortfall is cut to a price of 0, so paying does not hand gems back.
    const ResourceExchange negative = ResourceExchange::For(ProductType::MoneySoft, -5, data_->Gameplay);
    EXPECT_EQ(negative.price, BigInt(0));
    negative.Pay(p);
    EXPECT_EQ(p.MoneyHard(), BigInt(10));
    EXPECT_EQ(p.MoneyExperience(), BigInt(0));
}

// Counts the change events of one inventory. The event lives outside the fixture and the handler
// captures this, so it has to be removed in TearDown, which GoogleTest runs even after a failed
// ASSERT; otherwise a later change would call into a destroyed fixture.
class InventoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        token_ = InventoryChanged().Add([this](PlayerInventory& inv) {
            EXPECT_EQ(&inv, &inv_);
            ++events_;
        });
    }
    void TearDown() override { InventoryChanged().Remove(token_); }
    BigInt Count(int id, RewardType type) const { return GetItemCount(inv_, id, type); }

    PlayerInventory inv_;
    int events_ = 0;
    engine::EventToken token_ = 0;
};

// An entry is identified by id and type together: 1 + 2 chests with id 4 merge into 3, while
// another id or type gets its own entry. Four adds raise four events though only three entries
// result, and an absent pair counts as 0.
TEST_F(InventoryTest, AddingStacksByTypeAndId) {
    AddItem(inv_, Reward(4, RewardType::Chest, BigInt(1)));
    AddItem(inv_, Reward(4, RewardType::Chest, BigInt(2)));
    AddItem(inv_, Reward(5, RewardType::Chest, BigInt(1)));
    AddItem(inv_, Reward(4, RewardType::RewindTimeGold, BigInt(6)));
    EXPECT_EQ(inv_._consumables.size(), 3u);
    EXPECT_EQ(Count(4, RewardType::Chest), BigInt(3));
    EXPECT_EQ(Count(5, RewardType::Chest), BigInt(1));
    EXPECT_EQ(Count(4, RewardType::RewindTimeGold), BigInt(6));
    EXPECT_EQ(Count(9, RewardType::Chest), BigInt(0));
    EXPECT_EQ(events_, 4);
}

TEST_F(InventoryTest, ExperienceIsNeverStoredAndTemplatesDoNotStack) {
    AddItem(inv_, Reward(0, RewardType::MoneyExperience, BigInt(50)));
    EXPECT_TRUE(inv_._consumables.empty());
    EXPECT_EQ(events_, 0);
    // Settings objects are kept as separate entries even with the same id, and each add raises its
    // own event.
    ExperienceRewardSettings xp;
    xp.id = 3;
    AddItem(inv_, xp);
    AddItem(inv_, xp);
    ASSERT_EQ(inv_._consumables.size(), 2u);
    EXPECT_EQ(inv_._consumables[0].Count(), BigInt(1));
    EXPECT_EQ(events_, 2);
}

TEST_F(InventoryTest, UpdatingSetsRemovesAtZeroAndIgnoresUnknownEntries) {
    AddItem(inv_, Reward(4, RewardType::Chest, BigInt(3)));
    AddItem(inv_, Reward(2, RewardType::RewindTimeSilver, BigInt(1)));
    events_ = 0;
    struct Step {
        int id;
        RewardType type;
        int64_t count;
        size_t entries;
        int events;
    } steps[] = {
        {4, RewardType::Chest, 7, 2, 1},
        {4, RewardType::RewindTimeSilver, 5, 2, 1},  // no such pair: nothing, no event
        {9, RewardType::Chest, 5, 2, 1},
        {4, RewardType::Chest, 0, 1, 2},
        {2, RewardType::RewindTimeSilver, -3, 0, 3},
        {2, RewardType::RewindTimeSilver, 1, 0, 3},  // gone: not brought back
    };
    // The steps build on each other and nothing is reset between rows, so their order matters, and
    // entries and events are running totals. The last row works only because the row before it
    // removed the silver rewind.
    for (const Step& s : steps) {
        UpdateItemCount(inv_, s.id, s.type, BigInt(s.count));
        EXPECT_EQ(inv_._consumables.size(), s.entries) << s.id << " " << s.count;
        EXPECT_EQ(events_, s.events) << s.id << " " << s.count;
    }
    // Adding does bring a removed entry back. The update then sets the count to 12 and does not
    // add to the 1 held.
    AddItem(inv_, Reward(4, RewardType::Chest, BigInt(1)));
    UpdateItemCount(inv_, 4, RewardType::Chest, BigInt(12));
    EXPECT_EQ(Count(4, RewardType::Chest), BigInt(12));
}

TEST_F(InventoryTest, RemovingDropsEveryMatchingEntry) {
    // The list is filled directly, because AddItem would merge the two chests with id 4. Both go
    // in one call with one event, and the others keep their order.
    inv_._consumables = {Reward(4, RewardType::Chest, BigInt(1)), Reward(5, RewardType::Chest, BigInt(1)),
                         Reward(4, RewardType::Chest, BigInt(2)), Reward(4, RewardType::RewindTimeGold, BigInt(2))};
    RemoveItem(inv_, 4, RewardType::Chest);
    ASSERT_EQ(inv_._consumables.size(), 2u);
    EXPECT_EQ(inv_._consumables[0].id, 5);
    EXPECT_EQ(inv_._consumables[1].GetRewardType(), RewardType::RewindTimeGold);
    EXPECT_EQ(events_, 1);
}

// Renumbering depends on type as well as id: Gold 2 becomes 3 and Silver 0 becomes 2, while Gold
// 0, Chest 2 and Bronse 1 stay. Silver 0 lands on an id already in use, so 2 + 5 = 7 and six
// entries become five.
TEST_F(InventoryTest, MigrationRenumbersOldRewindsOncePerEntryAndMergesClashes) {
    using R = RewardType;
    inv_._consumables = {Reward(2, R::RewindTimeGold, BigInt(1)),   Reward(0, R::RewindTimeSilver, BigInt(2)),
                         Reward(2, R::RewindTimeSilver, BigInt(5)), Reward(0, R::RewindTimeGold, BigInt(3)),
                         Reward(2, R::Chest, BigInt(4)),            Reward(1, R::RewindTimeBronse, BigInt(6))};
    Migration(inv_);
    ASSERT_EQ(inv_._consumables.size(), 5u);
    EXPECT_EQ(Count(3, R::RewindTimeGold), BigInt(1));
    EXPECT_EQ(Count(2, R::RewindTimeGold), BigInt(0)) << "a renumbered Gold is not renumbered again";
    EXPECT_EQ(Count(2, R::RewindTimeSilver), BigInt(7)) << "old Silver 0 joins the Silver 2 already held";
    EXPECT_EQ(Count(0, R::RewindTimeGold), BigInt(3));
    EXPECT_EQ(Count(2, R::Chest), BigInt(4));
    EXPECT_EQ(Count(1, R::RewindTimeBronse), BigInt(6));
}
