// The timed-offer popup in the real game on its own data: presented a few seconds into the
// first session, not again while the offer it presented is on sale, after the money box when
// the box shows, and bought through the test-purchase dialog: the product and the offer's
// contents granted once (also over a restart), the popup gone, the offer rescheduled.
#include <gtest/gtest.h>

#include "game/config/OffersConfig.h"
#include "game/model/PlayerData.h"
#include "game/rules/cards/InventoryRules.h"
#include "game/rules/offers/OffersManager.h"
#include "game/rules/offers/OffersSchedule.h"
#include "game/ui/UICore.h"
#include "game/ui/moneybox/UIMoneyBox.h"
#include "game/ui/store/UIEventOfferPopup.h"
#include "game/ui/store/UIStoreOfferCell.h"
#include "tests/game/save/SaveTestSupport.h"
#include "tests/support/FolderGameFixture.h"
#include "tests/support/GameFixture.h"

using namespace zaridid;

namespace {

const std::string kPopup = "UI/EventOffer";
const std::string kCard = kPopup + "/Frame/Offer";
const std::string kDialog = "UI/TestPurchase/Frame/Content";

class EventOfferPopupTest : public testing_support::FolderGameTest {
protected:
    void SetUp() override {
        FolderGameTest::SetUp();
        declineFirstOffer_ = false;  // the offer is what this test looks at
    }
    // Plays until `what` holds, at most `seconds`.
    bool PlayUntil(const std::function<bool()>& what, double seconds) {
        for (int i = 0; i < int(seconds * 60); ++i) {
            if (what()) return true;
            Frames(1);
        }
        return what();
    }
    static bool PopupShown() { return Shown(kPopup); }
    UIEventOfferPopup& popup() { return *Core::UI()->eventOfferPopup.Get(); }
    std::string Presented() { return popup().offerCell->Offer().Uid; }
    BigInt Items(RewardType type, int id) { return GetItemCount(player()->PlayerInventory, id, type); }
};

}  // namespace

TEST_F(EventOfferPopupTest, PresentedAtTheStartAfterTheMoneyBoxAndBoughtOnce) {
    StartGame();
    if (IsSkipped() || HasFatalFailure()) return;
    // A copy: every start reads the configuration anew.
    const OffersConfig config = *Core::OffersConfig();
    ASSERT_GE(config.Offers().size(), 2u);
    const OfferInfo& first = config.Offers()[0];
    const OfferInfo& second = config.Offers()[1];

    // A new player: the popup presents the first offer once the game clock runs, its close
    // button a moment later.
    ASSERT_TRUE(PlayUntil(PopupShown, 8));
    EXPECT_EQ(Presented(), first.uid);
    EXPECT_FALSE(Shown(kCard + "/Close"));
    Frames(20);
    ASSERT_TRUE(TapAsPlayer(kCard + "/Close"));
    Frames(2);
    EXPECT_FALSE(PopupShown());
    ASSERT_EQ(Core::OffersManager()->GetActiveOffers(false).size(), 1u) << "presented: the store lists it";

    // Back half a day later: that offer is still on sale, so nothing new is pushed (the money
    // box may show first).
    StopGame();
    const double halfDay = 12 * 3600;
    Away(halfDay);
    StartGame();
    if (PlayUntil([] { return Shown("UI/MoneyBox"); }, 8)) {
        Frames(40);
        ASSERT_TRUE(TapAsPlayer("UI/MoneyBox/Frame/Content/Take"));
    }
    EXPECT_FALSE(PlayUntil(PopupShown, 5));

    // Back once its window has closed and the next has opened (within the day the money box
    // pays for): the money box first, the offer as soon as it hides.
    StopGame();
    Away(double(first.LifeTimeSec + config.NextOfferTime()) - halfDay + 1800);
    StartGame();
    ASSERT_TRUE(PlayUntil([] { return Shown("UI/MoneyBox"); }, 10)) << "the absence pays";
    Frames(60);
    EXPECT_FALSE(PopupShown()) << "one popup at a time";
    ASSERT_TRUE(TapAsPlayer("UI/MoneyBox/Frame/Content/Take"));
    ASSERT_TRUE(PlayUntil(PopupShown, 2));
    ASSERT_EQ(Presented(), second.uid);

    // Bought through the test-purchase dialog: granted with its receipt, once.
    const BigInt gems = player()->MoneyHard();
    std::vector<BigInt> items;
    for (const RewardInfo& row : second.Rewards) items.push_back(Items(row.RewardType, row.Uid));
    Frames(30);
    ASSERT_TRUE(TapAsPlayer(kCard + "/Buy"));
    Frames(30);
    ASSERT_TRUE(TapAsPlayer(kDialog + "/Buy"));
    Frames(2);
    EXPECT_FALSE(PopupShown());
    const AppStoreProduct* product = Core::GameData()->GetAppStoreProductById(second.uid);
    ASSERT_NE(product, nullptr);
    const BigInt paid = product->rewards.front().Count();
    auto granted = [&] {
        EXPECT_EQ(player()->MoneyHard(), gems + paid);
        for (size_t i = 0; i < second.Rewards.size(); ++i)
            EXPECT_EQ(Items(second.Rewards[i].RewardType, second.Rewards[i].Uid), items[i] + second.Rewards[i].ToReward().Count())
                << second.Rewards[i].editorName;
    };
    granted();
    const QfferQueueData* entry = OffersSchedule::Find(player()->OffersQueue, second.uid);
    ASSERT_NE(entry, nullptr) << "a rotatable offer stays in the queue";
    EXPECT_FALSE(entry->IsVisible);
    EXPECT_GT(entry->TimeToStarShow, engine::Clock::UnixSeconds() + config.CooldownAfterBuyTime() - 60);
    EXPECT_TRUE(Core::OffersManager()->GetActiveOffers(false).empty());

    // A restart grants nothing more.
    StopGame();
    StartGame();
    Frames(60);
    granted();
}
