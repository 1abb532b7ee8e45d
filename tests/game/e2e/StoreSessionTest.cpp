// A mid-game player spends in the store, through the screen only: from a saved game at level
// 4 it buys a chest with gems, takes the card store's video slot, buys a timed offer through
// the test purchase, and upgrades two cards in the collection, one through the exchange
// window. Every step is checked against the balances, the inventory and the cards, and the
// game is quit and started again at the end to check that the save holds all of it.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/ui/UIDriver.h"
#include "game/config/ChestsData.h"
#include "game/config/GameData.h"
#include "game/config/OffersConfig.h"
#include "game/model/CardSave.h"
#include "game/model/PlanetSave.h"
#include "game/model/PlayerData.h"
#include "game/rules/ads/SimulatedAdNetwork.h"
#include "game/rules/cards/InventoryRules.h"
#include "game/rules/offers/OffersManager.h"
#include "game/startup/Core.h"
#include "game/ui/UICore.h"
#include "game/ui/store/UIStore.h"
#include "tests/game/save/SaveTestSupport.h"
#include "tests/support/FolderGameFixture.h"
#include "tests/support/GameFixture.h"

using namespace zaridid;
namespace UI = engine::UIDriver;

namespace {

constexpr const char* kList = "UI/Game/StorePage/Store/List/Content/";
constexpr const char* kDetails = "UI/CardDetails/Frame/Content/";
constexpr const char* kGrid = "UI/Game/CardsPage/Cards/List/Content/Owned/Grid/Card_";
constexpr int kVideoSlot = 2;
constexpr int kBoughtChest = 7;   // 60 gems
constexpr int kReadyCard = 101;   // enough copies and experience
constexpr int kShortCard = 102;   // enough copies, experience short

class StoreSessionTest : public testing_support::FolderGameTest {
protected:
    void SetUp() override {
        FolderGameTest::SetUp();
        if (!HasGameData()) GTEST_SKIP() << "no game data";
        seed_ = 5;
        // The saved game it starts from: level 4, gems and a little experience, two cards
        // with the copies for their next level.
        StartGame();
        planet()->currentLevel = 4;
        player()->SetMoneyHard(BigInt(400), true);
        SetExperience(25);
        for (auto& c : planet()->cards) {
            c->SetValue(0);
            c->isNew = false;
        }
        Card(kReadyCard).SetValue(2);
        Card(kShortCard).SetValue(2);
        StopGame();
        StartGame();
        Frames(6, 1.0f);  // the game clock's first sample; the ad network is up
        DeclinePopups();
    }
    CardSave& Card(int id) { return *planet()->GetCardSaveById(id); }
    void SetExperience(int64_t xp) {
        player()->SetMoneyExperience(BigInt(xp));
        player()->SetTempMoneyExperience(BigInt(xp));
    }
    std::map<int, int> Copies() {
        std::map<int, int> out;
        for (auto& c : planet()->cards) out[c->id] = c->Value();
        return out;
    }
    int CopiesAdded(const std::map<int, int>& before) {
        int added = 0;
        for (auto& [id, n] : Copies()) added += n - before.at(id);
        return added;
    }
    BigInt Held(int id, RewardType type) { return GetItemCount(player()->PlayerInventory, id, type); }

    // The windows a start may bring: the money box, the first offer.
    void DeclinePopups() {
        for (int i = 0; i < 20; ++i) {
            if (Shown("UI/MoneyBox")) TapAsPlayer("UI/MoneyBox/Frame/Close");
            else if (Shown("UI/EventOffer")) break;  // the test takes this one itself
            Frames(6);
        }
    }
    // Walks the reward popup to its end.
    void TakeRewards() {
        for (int i = 0; i < 40 && !Shown("UI/RewardPopup"); ++i) Frames(3);
        for (int i = 0; i < 20 && Shown("UI/RewardPopup"); ++i) {
            if (Shown("UI/RewardPopup/All/Take")) UI::Click("UI/RewardPopup/All/Take");
            else UI::Click("UI/RewardPopup/One/Continue");
            Frames(30);
        }
        ASSERT_FALSE(Shown("UI/RewardPopup"));
        // An interstitial may follow a reward; a player closes it.
        for (int i = 0; i < 200 && (Shown("UI/AdWindow") || Shown("UI/FirstInterstitial")); ++i) {
            if (Shown("UI/FirstInterstitial")) TapAsPlayer("UI/FirstInterstitial/Frame/Close");
            else TapAsPlayer("UI/AdWindow/Close");
            Frames(6, 0.5f);
        }
    }
    bool TapInStore(UIStoreGroups group, const std::string& path) {
        Core::UI()->store->GetStoreScrollView()->SnapTo(group);
        Frames(20);
        return TapAsPlayer(kList + path);
    }
    void WatchVideo() {
        for (int i = 0; i < 50 && !Shown("UI/AdWindow"); ++i) Frame(0.1f);
        ASSERT_TRUE(Shown("UI/AdWindow"));
        Frames(int(Core::AdNetwork()->settings.adSeconds * 10) + 2, 0.1f);
        ASSERT_TRUE(TapAsPlayer("UI/AdWindow/Close"));
        Frames(3, 0.1f);
    }
};

TEST_F(StoreSessionTest, BuysAChestAVideoCardAnOfferAndUpgradesCardsAndTheSaveKeepsIt) {
    // The first timed offer was presented at the start of the first session and declined:
    // it waits in the store and is not pushed again.
    for (int i = 0; i < 10 && !Shown("UI/EventOffer"); ++i) Frames(6);
    ASSERT_FALSE(Shown("UI/EventOffer"));
    const std::vector<OfferData> offers = Core::OffersManager()->GetActiveOffers(false);
    ASSERT_EQ(offers.size(), 1u);
    ASSERT_TRUE(TapAsPlayer("UI/Game/TabBar/Store"));
    Frames(20);

    // 1. A chest for 60 gems: the details window, then its rewards.
    const ChestData& chest = *Core::GameData()->Chests.GetChestById(kBoughtChest);
    ASSERT_EQ(chest.storePrice.value, BigInt(60));
    auto before = Copies();
    const BigInt gems = player()->MoneyHard();
    ASSERT_TRUE(TapInStore(UIStoreGroups::Chests, "Chests/Items/Chest_" + std::to_string(kBoughtChest) + "/Buy"));
    Frames(30);
    ASSERT_TRUE(TapAsPlayer("UI/RewardDetails/Frame/Content/Buy"));
    TakeRewards();
    EXPECT_EQ(player()->MoneyHard(), gems - BigInt(60));
    EXPECT_GE(CopiesAdded(before), chest.CardsInChest()) << "every card the chest holds";

    // 2. The card store's video slot.
    const CardStoreItemSave* slot = planet()->GetCardSaveItemById(kVideoSlot);
    ASSERT_NE(slot, nullptr);
    const int slotCard = slot->cardId, slotCount = slot->count;
    const int cardBefore = Card(slotCard).Value();
    ASSERT_TRUE(TapInStore(UIStoreGroups::Cards, "Cards/Items/CardStore/Slots/Slot_" + std::to_string(kVideoSlot) + "/Video"));
    WatchVideo();
    TakeRewards();
    EXPECT_EQ(Card(slotCard).Value(), cardBefore + slotCount);
    EXPECT_TRUE(planet()->GetCardSaveItemById(kVideoSlot)->isBought);

    // 3. The offer from the carousel, through the test purchase: its product and its contents.
    const OfferInfo& offer = *Core::OffersConfig()->GetOfferByUid(offers[0].Uid);
    std::map<std::pair<int, RewardType>, BigInt> held;
    for (const RewardInfo& r : offer.Rewards) held[{r.Uid, r.RewardType}] = Held(r.Uid, r.RewardType);
    const BigInt xpBeforeOffer = player()->MoneyExperience(), gemsBeforeOffer = player()->MoneyHard();
    ASSERT_TRUE(TapInStore(UIStoreGroups::Offers, "Offers/Items/Carousel/Content/Page_0/Offer_0/Buy"));
    Frames(20);
    ASSERT_TRUE(TapAsPlayer("UI/TestPurchase/Frame/Content/Buy"));
    Frames(60);
    BigInt xpGiven, gemsGiven;
    for (const RewardInfo& r : offer.Rewards) {
        if (r.RewardType == RewardType::MoneyExperience) xpGiven += BigInt::Parse(r.Value);
        else {
            const BigInt expected = held[{r.Uid, r.RewardType}] + BigInt::Parse(r.Value);
            EXPECT_EQ(Held(r.Uid, r.RewardType), expected) << r.editorName;
        }
    }
    for (const Reward& r : Core::GameData()->AppStore.GetAppStoreProductById(offer.uid)->rewards)
        if (r.GetRewardType() == RewardType::MoneyHard) gemsGiven += r.Count();
    EXPECT_EQ(player()->MoneyExperience(), xpBeforeOffer + xpGiven);
    EXPECT_EQ(player()->MoneyHard(), gemsBeforeOffer + gemsGiven);
    EXPECT_TRUE(Core::OffersManager()->GetActiveOffers(true).empty() ||
                Core::OffersManager()->GetActiveOffers(true).front().Uid != offer.uid)
        << "a bought offer leaves the store";
    EXPECT_FALSE(Shown("UI/Game/StorePage/Store/List/Content/Offers"));

    // 4. Two upgrades in the collection: one paid in experience, one through the exchange.
    ASSERT_TRUE(TapAsPlayer("UI/Game/TabBar/Cards"));
    Frames(30);
    SetExperience(25);
    const int readyLevel = Card(kReadyCard).currentLevel, shortLevel = Card(kShortCard).currentLevel;
    ASSERT_TRUE(TapAsPlayer(kGrid + std::to_string(kReadyCard)));
    Frames(30);
    const int readyPrice = Card(kReadyCard).GetCurrentUpgradePrice();
    ASSERT_LE(readyPrice, 25);
    ASSERT_TRUE(TapAsPlayer(std::string(kDetails) + "Upgrade"));
    Frames(30);
    ASSERT_TRUE(TapAsPlayer("UI/CardLevelUp/Frame/Content/Continue"));
    Frames(30);
    EXPECT_EQ(Card(kReadyCard).currentLevel, readyLevel + 1);
    EXPECT_EQ(player()->MoneyExperience(), BigInt(25 - readyPrice));

    const BigInt gemsBeforeExchange = player()->MoneyHard();
    ASSERT_TRUE(TapAsPlayer(kGrid + std::to_string(kShortCard)));
    Frames(30);
    ASSERT_GT(BigInt(Card(kShortCard).GetCurrentUpgradePrice()), player()->MoneyExperience());
    ASSERT_TRUE(TapAsPlayer(std::string(kDetails) + "Upgrade"));
    Frames(30);
    ASSERT_TRUE(Shown("UI/ResourceExchange"));
    ASSERT_TRUE(TapAsPlayer("UI/ResourceExchange/Frame/Content/Exchange/ExchangeButton"));
    Frames(30);
    ASSERT_TRUE(TapAsPlayer("UI/CardLevelUp/Frame/Content/Continue"));
    Frames(30);
    EXPECT_EQ(Card(kShortCard).currentLevel, shortLevel + 1);
    EXPECT_EQ(player()->MoneyExperience(), BigInt(0));
    EXPECT_LT(player()->MoneyHard(), gemsBeforeExchange);

    // 5. What the save holds after a quit and a new start.
    const BigInt gemsNow = player()->MoneyHard(), xpNow = player()->MoneyExperience();
    const auto inventory = player()->PlayerInventory._consumables.size();
    const auto copiesNow = Copies();
    const int readyNow = Card(kReadyCard).currentLevel, shortNow = Card(kShortCard).currentLevel;
    const auto queue = player()->OffersQueue._data;
    StopGame();
    StartGame();
    EXPECT_EQ(player()->MoneyHard(), gemsNow);
    EXPECT_EQ(player()->MoneyExperience(), xpNow);
    EXPECT_EQ(player()->PlayerInventory._consumables.size(), inventory);
    EXPECT_EQ(Copies(), copiesNow);
    EXPECT_EQ(Card(kReadyCard).currentLevel, readyNow);
    EXPECT_EQ(Card(kShortCard).currentLevel, shortNow);
    EXPECT_TRUE(planet()->GetCardSaveItemById(kVideoSlot)->isBought);
    ASSERT_EQ(player()->OffersQueue._data.size(), queue.size());
    for (size_t i = 0; i < queue.size(); ++i) {
        EXPECT_EQ(player()->OffersQueue._data[i].Uid, queue[i].Uid);
        EXPECT_EQ(player()->OffersQueue._data[i].TimeToStarShow, queue[i].TimeToStarShow);
    }
}

}  // namespace
