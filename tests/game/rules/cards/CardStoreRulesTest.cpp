// The card store's draw: which cards a slot may offer, how many copies, the order slots fill
// in, and buying a slot with experience.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "game/config/CardsStoreBlockSettings.h"
#include "game/model/PlayerData.h"
#include "game/rules/cards/CardStoreRules.h"
#include "tests/support/EconomyFixture.h"

using namespace zaridid;

namespace {

// Builds a store slot. Each entry of counts belongs to the rarity at the same position, so both
// lists need the same length. The order follows the id, which leaves priority as the one sorting
// value a test picks freely, and each slot costs 40 experience.
CardStoreItemData Slot(int id, int priority, std::vector<Rarity> rarities, std::vector<int> counts,
                       bool onlyMissing = false) {
    CardStoreItemData s;
    s.id = id;
    s.priority = priority;
    s.order = id;
    s.possibleRarity = std::move(rarities);
    s.count = std::move(counts);
    s.onlyMissingCards = onlyMissing;
    s.price.type = ProductType::MoneyExperience;
    s.price.value = BigInt(40);
    return s;
}

class CardStoreRulesTest : public testing_support::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // Commons 1, 2, 11–15 (3 opens on level 2), Rare 10, Epic 20.
        InstallGameData(testing_support::MakeGameData([](GameData& d) {
            // Index 2 is a position in the table, not an id: it holds card 3.
            d.Cards.cards[2].openOnLevel = 2;
            d.Cards.cards.push_back(testing_support::MakeCard(20, ProductType::StageResource, 1,
                                                              CardUpgradeType::IncreasedProductIncome, Rarity::Epic));
        }));
        NewGame();
    }
    // Every card a slot may draw, over many draws.
    std::set<int> Draws(const CardStoreItemData& slot, int times = 200) {
        std::set<int> ids;
        // Each draw starts from a fresh save, so only rng_ carries over from one to the next. With
        // eight candidates and even odds, 200 draws miss a given card with a chance of about 3 in
        // 10^12, so the set can be compared exactly.
        for (int i = 0; i < times; ++i) {
            CardStoreItemSave save(slot.id);
            if (CardStoreRules::GenerateNewCardId(save, slot, planet(), data_->Cards, rng_)) ids.insert(save.cardId);
        }
        return ids;
    }
    void Own(std::initializer_list<int> ids) {
        for (int id : ids) Card(id).SetValue(1);
    }
    // The fixed seed makes each test repeat the same draws, as every test gets its own fixture
    // object.
    engine::Random rng_{7};
};

// Each case compares the whole set of cards a slot can reach, so a card wrongly let in fails as
// surely as one left out. The cases also show the fallbacks: when avoiding old offers or owned
// cards would leave nothing, that filter gives way rather than leaving the slot empty.
TEST_F(CardStoreRulesTest, ASlotDrawsFromItsOpenCardsAvoidingTheLastPeriodAndPreferringMissingOnes) {
    const auto common = Slot(1, 1, {Rarity::Common}, {4});
    const auto missingCommon = Slot(1, 1, {Rarity::Common}, {4}, true);
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const CardStoreItemData& slot;
        std::set<int> expected;
    };
    const Case cases[] = {
        {"first show: every open card of the rarity (3 not yet open)", [] {}, common, {1, 2, 11, 12, 13, 14, 15}},
        {"the last period's cards are avoided", [&] { planet().oldCardsOfferIds = {1, 2, 11, 12}; }, common, {13, 14, 15}},
        {"all were offered last time: those no slot offers now",
         [&] {
             planet().oldCardsOfferIds = {1, 2, 11, 12, 13, 14, 15};
             CardStoreRules::CreateCardStoreSave(planet(), Slot(9, 1, {Rarity::Rare}, {1}), data_->Cards, rng_);
             // The Rare slot drew card 10, which no Common slot could offer. Putting 14 in its
             // place makes a Common card already on offer, so 14 is the one missing from the
             // expected set.
             planet().cardStoreItems.back()->cardId = 14;
         },
         common, {1, 2, 11, 12, 13, 15}},
        {"only missing: the owned are left out", [&] { Own({1, 2, 11, 12, 13}); }, missingCommon, {14, 15}},
        {"only missing, all owned: an owned card still", [&] { Own({1, 2, 11, 12, 13, 14, 15}); }, missingCommon,
         {1, 2, 11, 12, 13, 14, 15}},
        {"level 2 opens card 3", [&] { planet().currentLevel = 2; }, common, {1, 2, 3, 11, 12, 13, 14, 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game clears the old offers, owned cards and level of the case before. It must come
        // before arrange, which changes the current planet.
        NewGame();
        c.arrange();
        EXPECT_EQ(Draws(c.slot), c.expected);
    }
}

TEST_F(CardStoreRulesTest, TheCopiesFollowTheDrawnRarityAndASlotWithNoOpenCardDrawsNothing) {
    const auto rareOrEpic = Slot(1, 1, {Rarity::Rare, Rarity::Epic}, {5, 2});
    for (int i = 0; i < 50; ++i) {
        CardStoreItemSave save(1);
        ASSERT_TRUE(CardStoreRules::GenerateNewCardId(save, rareOrEpic, planet(), data_->Cards, rng_));
        // Card 20 is the only Epic and card 10 the only Rare, so the id alone tells which count
        // applies: 2 for the Epic, 5 for the Rare.
        EXPECT_EQ(save.count, save.cardId == 20 ? 2 : 5) << save.cardId;
    }
    CardStoreItemSave none(2);
    EXPECT_FALSE(CardStoreRules::GenerateNewCardId(none, Slot(2, 1, {Rarity::Legendary}, {1}), planet(), data_->Cards, rng_));
    // Card 1 is a real card too, so only the returned false tells a failed draw from a drawn card.
    EXPECT_EQ(none.cardId, 1);
}

TEST_F(CardStoreRulesTest, SlotsFillFromTheHighestPriorityAvoidEachOtherAndStopAtOneWithNoCard) {
    CardsStoreBlockSettings block;
    block.updatePeriodSec = 3600;
    // By falling priority the slots come as 4 (9), 2 (5), 3 (3), 1 (1). Slot 3 finds no Legendary
    // and ends the filling, although slot 1 could have drawn a Common.
    block.items = {Slot(1, 1, {Rarity::Common}, {4}), Slot(2, 5, {Rarity::Common}, {4}),
                   Slot(3, 3, {Rarity::Legendary}, {1}), Slot(4, 9, {Rarity::Rare}, {2})};
    std::vector<CardStoreItemSave*> filled = CardStoreRules::FillSlots(planet(), block, data_->Cards, rng_);
    ASSERT_EQ(filled.size(), 2u) << "slot 3 has no card, so it and slot 1 below it stay empty";
    EXPECT_EQ(filled[0]->id, 4);
    EXPECT_EQ(filled[0]->cardId, 10);
    EXPECT_EQ(filled[1]->id, 2);
    EXPECT_EQ(planet().oldCardsOfferIds, std::vector<int>({10, filled[1]->cardId})) << "drawn cards join the old list";
    // Within the period the saves stay as they are.
    const int card = filled[1]->cardId;
    filled = CardStoreRules::FillSlots(planet(), block, data_->Cards, rng_);
    EXPECT_EQ(filled[1]->cardId, card);
    // The second call reuses the two saves instead of adding new ones.
    EXPECT_EQ(planet().cardStoreItems.size(), 2u);

    // Two common slots of one build never offer the same card while others remain.
    for (int run = 0; run < 30; ++run) {
        NewGame();
        block.items = {Slot(1, 1, {Rarity::Common}, {4}), Slot(2, 2, {Rarity::Common}, {4})};
        // The pointers left in filled belong to the game before, so they are replaced before
        // anything reads them.
        filled = CardStoreRules::FillSlots(planet(), block, data_->Cards, rng_);
        ASSERT_EQ(filled.size(), 2u);
        EXPECT_NE(filled[0]->cardId, filled[1]->cardId);
    }
}

TEST_F(CardStoreRulesTest, BuyingWithExperiencePaysOnceAndHandsOutTheSlotsCopies) {
    CardStoreItemSave& save = *CardStoreRules::CreateCardStoreSave(planet(), Slot(1, 1, {Rarity::Rare}, {3}), data_->Cards, rng_);
    InGamePrice price;
    price.type = ProductType::MoneyExperience;
    price.value = BigInt(40);
    // One below the price of 40: a refused purchase must leave both the money and isBought alone.
    player().SetMoneyExperience(BigInt(39));
    EXPECT_FALSE(CardStoreRules::BuyWithExperience(player(), save, price)) << "one short";
    EXPECT_EQ(player().MoneyExperience(), BigInt(39));
    EXPECT_FALSE(save.isBought);
    player().SetMoneyExperience(BigInt(100));
    EXPECT_TRUE(CardStoreRules::BuyWithExperience(player(), save, price));
    EXPECT_EQ(player().MoneyExperience(), BigInt(60));
    EXPECT_TRUE(save.isBought);
    // The 60 left would cover another 40, so it is isBought that refuses here, not the balance.
    EXPECT_FALSE(CardStoreRules::BuyWithExperience(player(), save, price)) << "a bought slot is not sold again";
    EXPECT_EQ(player().MoneyExperience(), BigInt(60));
    // The reward is built from the save alone: its drawn card, 10 as the only Rare, and the slot's
    // count of 3.
    const RewardList rewards = CardStoreRules::GetRewards(save);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]->GetRewardType(), RewardType::CardById);
    EXPECT_EQ(rewards[0]->GetId(), 10);
    EXPECT_EQ(rewards[0]->Count(), BigInt(3));
}

}  // namespace
