/*
 * Checks the free chest's cool-down, the ways to pay for a chest, the unfolding of chest entries
 * in a reward list, and the granting of a mixed list. The inventory links two of these: granted
 * chests go into it unopened, and paying for a chest uses up held ones before any money. The
 * cool-down functions take the current time as an argument, so the tests move time by passing a
 * later value instead of waiting.
 */
#include "game/rules/cards/ChestRules.h"

#include <gtest/gtest.h>

#include "game/config/ChestsData.h"
#include "game/config/RewardSettings.h"
#include "game/model/PlanetSave.h"
#include "game/rules/cards/InventoryRules.h"
#include "game/rules/cards/RewardGrant.h"
#include "tests/support/EconomyFixture.h"

using namespace zaridid;

namespace {

// Times are counted in ticks, so the seconds in the cases are multiplied by this.
constexpr int64_t T = PlayerTimers::kTicksInSecond;

class ChestRulesTest : public testing_support::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        InstallGameData(testing_support::MakeGameData([](GameData& d) {
            d.Gameplay.freeChestTimerInSec = 600;
            ChestData five;
            five.id = 5;
            five.storePrice = testing_support::MakePrice(ProductType::MoneyHard, 0, 40);
            // Chest 5 holds chest 6, which gives the unfolding test a nested chest to leave
            // closed.
            five.rewards = {std::make_shared<Reward>(RewardType::MoneySoft, BigInt(100)),
                            std::make_shared<Reward>(6, RewardType::Chest, BigInt(1))};
            ChestData six;
            six.id = 6;
            six.rewards = {std::make_shared<Reward>(RewardType::MoneyHard, BigInt(2))};
            d.Chests.chests = {five, six};
        }));
        NewGame();
    }
    // The lookup result is dereferenced unchecked, so id must be 5 or 6.
    const ChestData& Chest(int id) { return *data_->Chests.GetChestById(id); }
};

TEST_F(ChestRulesTest, TheFreeChestIsReadyStrictlyAfterItsCoolDown) {
    const int64_t taken = Now();
    ChestRules::TakeFreeChest(planet(), taken);
    struct Case {
        int64_t cooldown, after;
        bool ready;
        const char* shown;
    };
    // The shown time is what is left, never below zero: 7200 - 3477 = 3723 s gives 1:02:03, and
    // 3599 s drops the hours and gives 59:59. At exactly 600 s the countdown already reads 0:00,
    // but the chest is ready only from the next second tested, 601.
    const Case cases[] = {
        {600, 0, false, "10:00"},  {600, 599, false, "0:01"}, {600, 600, false, "0:00"},
        {600, 601, true, "0:00"},  {7200, 3477, false, "1:02:03"}, {7200, 3600, false, "1:00:00"},
        {7200, 3601, false, "59:59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.after << " s after, cool-down " << c.cooldown);
        // The cool-down is read at each call, not fixed when the chest is taken, so a change here
        // also applies to the chest taken above.
        data_->Gameplay.freeChestTimerInSec = c.cooldown;
        const int64_t now = taken + c.after * T;
        EXPECT_EQ(ChestRules::FreeChestReady(planet(), data_->Gameplay, now), c.ready);
        EXPECT_EQ(ChestRules::FreeChestCountdown(planet(), data_->Gameplay, now), c.shown);
    }
}

TEST_F(ChestRulesTest, HeldChestsOpenFirstThenThePriceIsPaidOnce) {
    AddItem(player().PlayerInventory, Reward(5, RewardType::Chest, BigInt(2)));
    player().SetMoneyHard(BigInt(50), false);
    using R = ChestRules::Payment;
    // The 50 hard money would cover the price of 40, yet a held chest goes first. Each call uses
    // up one of the two.
    EXPECT_EQ(ChestRules::PayForChest(player(), Chest(5), Chest(5).storePrice), R::FromInventory);
    EXPECT_EQ(ChestRules::PayForChest(player(), Chest(5), Chest(5).storePrice), R::FromInventory);
    EXPECT_EQ(player().MoneyHard(), BigInt(50)) << "held chests cost nothing";
    EXPECT_TRUE(GetItemCount(player().PlayerInventory, 5, RewardType::Chest).IsZero());
    // With no chest left the price is charged, 50 - 40 = 10, which is too little for the next
    // call.
    EXPECT_EQ(ChestRules::PayForChest(player(), Chest(5), Chest(5).storePrice), R::Paid);
    EXPECT_EQ(player().MoneyHard(), BigInt(10));
    EXPECT_EQ(ChestRules::PayForChest(player(), Chest(5), Chest(5).storePrice), R::NotEnough);
    EXPECT_EQ(player().MoneyHard(), BigInt(10)) << "nothing is spent when the price cannot be paid";

    EXPECT_EQ(ChestRules::PayForChest(player(), Chest(5), testing_support::MakePrice(ProductType::Ads, 0, 0)),
              R::NeedsVideo);
    // A price of zero counts as free whatever its currency, and is reported apart from Paid.
    EXPECT_EQ(ChestRules::PayForChest(player(), Chest(5), testing_support::MakePrice(ProductType::MoneyHard, 0, 0)),
              R::Free);
}

TEST_F(ChestRulesTest, ChestEntriesOpenOneLevelDeep) {
    RewardList list = {std::make_shared<Reward>(RewardType::MoneyHard, BigInt(1)),
                       std::make_shared<Reward>(5, RewardType::Chest, BigInt(1)),
                       std::make_shared<Reward>(404, RewardType::Chest, BigInt(1))};
    RewardList shown = ExpandChestEntries(list, data_->Chests);
    // Three entries become four: the money stays, chest 5 gives way to its two rewards, and the
    // unknown 404 stays as it was.
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0], list[0]) << "entries are shared, not copied";
    EXPECT_EQ(shown[1]->GetRewardType(), RewardType::MoneySoft);
    EXPECT_EQ(shown[2]->GetRewardType(), RewardType::Chest) << "chest 5's own chest entry stays one";
    EXPECT_EQ(shown[2]->GetId(), 6);
    EXPECT_EQ(shown[3]->GetId(), 404) << "an unknown chest keeps its entry";
    // The money entry ahead of it is passed over.
    EXPECT_EQ(FirstChestId(list), 5);
}

// Everything is granted before anything is shown: what GrantRewards returns is already the
// player's, and the kinds a planet does not hold wait in the inventory.
TEST_F(ChestRulesTest, EveryRewardIsGrantedBeforeItIsShown) {
    auto xp = std::make_shared<ExperienceRewardSettings>();
    // Equal bounds pin the random amount to 10, so the gain can be checked exactly.
    xp->min = 10;
    xp->max = 10;
    auto cards = std::make_shared<CardRewardSettings>();
    cards->value = 2;
    cards->rarity = Rarity::Common;
    // Both copies go to one card, so the list yields a single card entry and eight results in all.
    cards->maxDifferentCardsCount = 1;
    RewardList list = {std::make_shared<Reward>(RewardType::MoneySoft, BigInt(30)),
                       std::make_shared<Reward>(RewardType::MoneyHard, BigInt(4)),
                       xp,
                       std::make_shared<Reward>(1, RewardType::Resource, BigInt(7)),
                       std::make_shared<Reward>(6, RewardType::Chest, BigInt(2)),
                       std::make_shared<Reward>(2, RewardType::RewindTimeSilver, BigInt(1)),
                       std::make_shared<Reward>(RewardType::Exchange, BigInt(1)),
                       cards};
    // The balances before the grant are kept, as a new game need not start from zero.
    const BigInt soft = player().MoneySoft(), hard = player().MoneyHard(), exp = player().MoneyExperience();
    const BigInt stage = Stage(1).Value();
    // Which Common is drawn is random, so copies are summed over all the planet's cards.
    int copies = 0;
    for (const auto& c : planet().cards) copies += c->Value();

    std::vector<Reward> got = GrantRewards(player(), list);
    ASSERT_EQ(got.size(), 8u);
    EXPECT_EQ(got.back().GetRewardType(), RewardType::CardsRangeByRarity) << "cards are drawn last";
    EXPECT_EQ(player().MoneySoft(), soft + BigInt(30));
    // Chest 6 holds 2 hard money, but the two granted chests stay closed: the gain is 4, not 8.
    EXPECT_EQ(player().MoneyHard(), hard + BigInt(4));
    EXPECT_EQ(player().MoneyExperience(), exp + BigInt(10));
    EXPECT_EQ(Stage(1).Value(), stage + BigInt(7));
    EXPECT_EQ(GetItemCount(player().PlayerInventory, 6, RewardType::Chest), BigInt(2));
    EXPECT_EQ(GetItemCount(player().PlayerInventory, 2, RewardType::RewindTimeSilver), BigInt(1));
    int after = 0;
    for (const auto& c : planet().cards) after += c->Value();
    EXPECT_EQ(after, copies + 2);
}

}  // namespace
