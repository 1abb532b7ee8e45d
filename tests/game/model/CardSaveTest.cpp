/*
 * Follows a card from its copies and level to its multipliers, prices and events, and on to the
 * production figures that it changes. The first test works on a bare card; the others start a new
 * game and read the cards through the planet, so that changes reach its event hubs. Copies open
 * the way to an upgrade and are kept afterwards, while the level drives both price and strength.
 * The production rules look the cards up on the planet at each call, so a changed card shows in
 * the next result.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "game/rules/economy/ProductionRules.h"
#include "tests/support/EconomyFixture.h"

using namespace zaridid;
using testing_support::EconomyTest;

namespace {
class CardSaveTest : public EconomyTest {};
}  // namespace

// With neither copies nor levels both multipliers are 1. Otherwise they are 2 and 10 raised to
// level + 1: level 2 gives 8 and 1000. At level 62 the first would be 2 to the 63rd, one more than
// int64_t can hold, so it stays at the maximum.
TEST(CardMultipliersTest, ACardDoesNothingUntilItsFirstCopy) {
    struct Case {
        int count, level;
        int64_t x2;
        const char* x10;
    };
    const Case cases[] = {
        {0, 0, 1, "1"},       {1, 0, 2, "10"},         {7, 0, 2, "10"},
        {3, 1, 4, "100"},     {3, 2, 8, "1000"},       {0, 1, 4, "100"},  // a level without copies still counts
        {9, 61, int64_t(1) << 62, "100000000000000000000000000000000000000000000000000000000000000"},
        {9, 62, std::numeric_limits<int64_t>::max(), nullptr},             // saturates, never wraps
        {9, 500, std::numeric_limits<int64_t>::max(), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " copies, level " << c.level);
        CardSave card;
        // The fields are written directly, since this card belongs to no planet and no event is
        // wanted.
        card._value = c.count;
        card.currentLevel = c.level;
        EXPECT_EQ(card.GetX2Multiplier(), c.x2);
        // A null text means that only the capped multiplier is of interest in that case.
        if (c.x10) {
            EXPECT_EQ(card.GetX10Multiplier(), BigInt::Parse(c.x10));
        }
    }
}

TEST_F(CardSaveTest, GoalsProgressAndPrices) {
    NewGame();
    CardSave& rare = Card(10);
    rare.SetValue(5);
    EXPECT_EQ(rare.GetCurrentGoal(), 2);
    // Progress is copies divided by the current goal and is not capped at 1: 5 / 2 = 2.5. After
    // one upgrade the same 5 copies stand against a goal of 5.
    EXPECT_FLOAT_EQ(rare.GetProgress(), 2.5f);
    rare.UpgradeCard();
    EXPECT_EQ(rare.GetCurrentGoal(), 5);
    EXPECT_FLOAT_EQ(rare.GetProgress(), 1.0f);
    rare.UpgradeCard();
    EXPECT_EQ(rare.GetCurrentGoal(), 5) << "levels past the list use its last goal";
    // The price doubles with each level from the Rare base of 100: 100, 200, 400, and 800 at level
    // 3.
    EXPECT_EQ(rare.currentUpgradePrice, 400);

    const CardData& row = *data_->Cards.GetCardById(10);
    EXPECT_EQ(CardRules::GetUpgradePrice(row, 3, data_->Gameplay), 800);
    EXPECT_EQ(CardRules::GetUpgradePrice(row, 40, data_->Gameplay), std::numeric_limits<int32_t>::max())
        << "a high level must not wrap into a negative price";
    // Level 25 is the telling case for the sign: 100 × 2^25 is 3,355,443,200, which cut to 32 bits
    // would be negative. At level 40 the low 32 bits would be zero instead.
    EXPECT_GT(CardRules::GetUpgradePrice(row, 25, data_->Gameplay), 0);

    data_->Gameplay.cardUpgradeGoals.clear();
    EXPECT_FLOAT_EQ(rare.GetProgress(), 0.0f) << "no goals: nothing to upgrade to";
}

TEST_F(CardSaveTest, CopiesRaiseTheNewCardEventOnceAndReportEveryChange) {
    NewGame();
    std::vector<int> newCards;
    std::vector<BigInt> changes;
    planet().OnNewCard.Add([&](CardSave& c) { newCards.push_back(c.id); });
    // Copy changes are reported under id 0, not the card's own id, so goals on any card can count
    // them. Upgrades below do carry the card's id.
    planet().OnCardsValueChanged.AddListener(GoalType::Collect, [&](GoalType, ProductType t, int id, const BigInt& d) {
        EXPECT_EQ(t, ProductType::Card);
        EXPECT_EQ(id, 0);
        changes.push_back(d);
    });
    int upgraded = 0;
    planet().OnCardUpgraded.AddListener(GoalType::Upgrade, [&](GoalType, ProductType, int id, const BigInt& d) {
        EXPECT_EQ(id, 11);
        EXPECT_EQ(d, BigInt(1));
        ++upgraded;
    });
    Card(11).SetValue(3);
    Card(11).SetValue(5);
    Card(11).isNew = false;  // seen on the main screen
    // With isNew cleared, one more copy must still not announce the card again, because it already
    // had copies.
    Card(11).SetValue(6);
    Card(11).UpgradeCard();
    EXPECT_EQ(newCards, std::vector<int>{11});
    // Listeners get the difference and not the new total: 3 - 0, 5 - 3 and 6 - 5. The upgrade adds
    // no entry here.
    EXPECT_EQ(changes, (std::vector<BigInt>{BigInt(3), BigInt(2), BigInt(1)}));
    EXPECT_EQ(upgraded, 1);
}

TEST_F(CardSaveTest, TheUpgradeRulePaysExperienceOnlyWhenItCan) {
    NewGame();
    CardSave& card = Card(11);  // Common: 10, then 20
    card.SetValue(1);
    player().AddMoney(MoneyType::Experience, BigInt(100), true);
    EXPECT_FALSE(CardRules::UpgradeCardWithExperience(player(), card)) << "1 copy of 2";
    card.SetValue(2);
    // Both conditions now hold: 2 copies meet the first goal and 100 experience covers the price
    // of 10, which leaves 90.
    EXPECT_TRUE(CardRules::UpgradeCardWithExperience(player(), card));
    EXPECT_EQ(card.currentLevel, 1);
    EXPECT_EQ(player().MoneyExperience(), BigInt(90));
    EXPECT_FALSE(CardRules::UpgradeCardWithExperience(player(), card)) << "2 copies of 5";
    card.SetValue(5);
    // One short of the second price of 20, while the 5 copies do meet the goal, so only the money
    // can be the reason for the refusal.
    player().SetMoneyExperience(BigInt(19));
    EXPECT_FALSE(CardRules::UpgradeCardWithExperience(player(), card)) << "not enough experience";
    EXPECT_EQ(player().MoneyExperience(), BigInt(19));
    EXPECT_EQ(card.Value(), 5) << "copies are never spent";
}

TEST_F(CardSaveTest, CardsDriveAutomationSpeedIncomeAndDiscounts) {
    NewGame();
    const ManufactureData& m101 = *data_->Manufactures.GetManufactureById(101);
    const StageResourceData& s1 = *data_->StageResources.GetStageResourceById(1);
    ManufactureSave& save = Manufacture(101);

    save.isAuto = true;
    ManufactureDrive d = ProductionRules::Drive(m101, save, planet());
    EXPECT_FALSE(d.automated) << "the Automatization card decides, and it has no copy";
    EXPECT_EQ(d.cycleTicks, 3 * T);

    Card(1).SetValue(1);           // ×2
    Card(13).SetValue(1);          // all industries ×2 ...
    Card(13).currentLevel = 1;     // ... ×4
    // Speed is the product of the manufacture's own card and the global one, 2 × 4 = 8, and the
    // three-second cycle is divided by it.
    d = ProductionRules::Drive(m101, save, planet());
    EXPECT_TRUE(d.automated);
    EXPECT_EQ(d.speed, 8);
    EXPECT_EQ(d.cycleTicks, 3 * T / 8);

    EXPECT_EQ(ProductionRules::StageSoftIncome(s1, Stage(1), planet()), BigInt(3));
    Card(11).SetValue(1);          // exchange ×2
    Card(12).SetValue(1);
    Card(12).currentLevel = 1;     // all exchange ×4
    EXPECT_EQ(ProductionRules::StageSoftIncome(s1, Stage(1), planet()), BigInt(24)) << "3 × 2 × 4";

    EXPECT_EQ(ProductionRules::StageProductMultiplier(s1, planet()), 1);
    Card(10).SetValue(1);
    Card(10).currentLevel = 2;
    // Level 2 gives 2 to the power of 3.
    EXPECT_EQ(ProductionRules::StageProductMultiplier(s1, planet()), 8);

    EXPECT_EQ(ProductionRules::PriceDiscount(m101, planet()), BigInt(1));
    Card(14).SetValue(1);
    Card(15).SetValue(1);
    Card(15).currentLevel = 1;
    // Discounts multiply the powers of ten, unlike speed and income, which use the powers of two.
    // Without copies the divisor is 1 and the price is unchanged.
    EXPECT_EQ(ProductionRules::PriceDiscount(m101, planet()), BigInt(1000)) << "10 × 100";
}

TEST_F(CardSaveTest, TheDescriptionNamesTheEffectAndItsTarget) {
    NewGame();
    const std::pair<int, const char*> cases[] = {
        {1, "card_desc_automatization <color=lime>manufacture_101</color>"},
        {10, "card_desc_power <color=lime>stage_1</color>"},
        {12, "card_desc_trade <color=lime>card_desc_global_all</color>"},
        {15, "card_desc_discount <color=lime>card_desc_global_all</color>"},
    };
    // Cards 12 and 15 act on everything, so a general key takes the place of a product name.
    for (const auto& [id, expected] : cases) EXPECT_EQ(CardRules::GetCardDescription(*data_->Cards.GetCardById(id), player().Context()), expected);
}
