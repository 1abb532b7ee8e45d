// The store's card block in the real game, on a plain page of its own: a slot bought with
// experience (through the exchange when short), with a video, through its product, the sold-out
// panel, the countdown, and the new cards of the next period. With ZARIDID_UI_SHOTS naming a
// folder, the block is also drawn in English, Japanese and Thai.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Clock.h"
#include "engine/ui/UIDriver.h"
#include "game/config/GameData.h"
#include "game/model/CardSave.h"
#include "game/model/PlayerData.h"
#include "game/rules/ads/RewardedVideoStandIn.h"
#include "game/ui/UICore.h"
#include "game/ui/ads/UIAdsLoading.h"
#include "game/ui/Widgets.h"
#include "game/ui/popups/PopupText.h"
#include "game/ui/rewards/UIRewardPopup.h"
#include "game/ui/store/UICardStoreBlock.h"
#include "game/ui/store/UIStoreCardCell.h"
#include "tests/game/save/SaveTestSupport.h"
#include "tests/support/FolderGameFixture.h"
#include "tests/support/GameFixture.h"
#include "tests/support/HandVideo.h"

using namespace zaridid;
namespace UI = engine::UIDriver;

namespace {

using FakeVideo = testing_support::HandVideo;

// The slots of Data/CardsStoreBlock: 1 for 60 experience, 2 for a video, 3 for a product.
constexpr int kXpSlot = 1, kVideoSlot = 2, kProductSlot = 3;
// Follows the object names made in BuildOnPage and the block's own; the slots and the title are
// found below it.
constexpr const char* kPage = "UI/CardStorePage/List/Content/CardStore/";
constexpr const char* kExchange = "UI/ResourceExchange";

// The block on a plain page over the game screen and under the popups, as the store's list
// would hold it.
UICardStoreBlock& BuildOnPage(IRewardedVideo* video) {
    engine::GameObject& root = *UI::Find("UI");
    engine::GameObject& page = Widgets::Panel(root, "CardStorePage", Skin::PanelInner);
    page.rect.Stretch(0, 200, 0, 300);
    // Siblings are drawn in order, so the place right after the game screen puts the page above it
    // but below the popups, which have to cover it when they open.
    if (engine::GameObject* game = UI::Find("UI/Game")) page.SetSiblingIndex(game->SiblingIndex() + 1);
    auto list = Widgets::VerticalList(page, "List", 16);
    list.scroll->gameObject().rect.Stretch(24, 24, 24, 24);
    return UICardStoreBlock::Build(*list.content, video);
}

// Builds the block on its own page with video_ as its video service, so a test decides by hand how
// each video ends.
class CardStoreBlockTest : public testing_support::FolderGameTest {
protected:
    void SetUp() override {
        FolderGameTest::SetUp();
        StartGame();
        // Without a running game there is nothing to build on, and a failed assert in StartGame
        // would not stop this method by itself.
        if (IsSkipped() || HasFatalFailure()) return;
        PastTheFirstOffer();
        // Every slot has open cards from level 3 on (its Epic ones).
        planet()->currentLevel = 6;
        // The level is raised before this because the cards on offer are chosen by level when the
        // block is updated.
        block_ = &BuildOnPage(&video_);
        block_->SetupTime();
        block_->UpdateUI();
        Frames(40);
    }
    static std::string Slot(int id) { return std::string(kPage) + "Slots/Slot_" + std::to_string(id); }
    // Refers to the live save item, so changes made through it are seen by the game. It must not
    // be called for a slot without a card, where the lookup gives null.
    CardStoreItemSave& Save(int id) { return *planet()->GetCardSaveItemById(id); }
    int Copies(int cardId) { return planet()->GetCardSaveById(cardId)->Value(); }
    // The player's experience is held in two amounts, the real one and a temporary one; both are
    // set so that they agree.
    void SetExperience(int64_t xp) {
        player()->SetMoneyExperience(BigInt(xp));
        player()->SetTempMoneyExperience(BigInt(xp));
    }
    static std::string TextAt(const std::string& path) {
        engine::GameObject* obj = UI::Find(path);
        return obj ? std::string(UI::TextOf(*obj)) : "<none>";
    }
    void Tap(const std::string& path) {
        // Waits before the tap, not after it, so a popup opened or closed by the step before has
        // finished moving.
        Frames(40);
        ASSERT_TRUE(TapAsPlayer(path)) << path << " cannot be tapped";
        Frames(1);
    }
    // The one button or panel the slot's cell shows under its card.
    std::string Offer(int id) {
        // The names of all visible parts are joined, so a cell that wrongly shows two gives
        // "Buy+Video" and fails the comparison with a single name.
        std::string shown;
        for (const char* part : {"Buy", "Video", "Product", "Bought"})
            if (Shown(Slot(id) + "/" + part)) shown += shown.empty() ? part : std::string("+") + part;
        return shown;
    }
    // The popup hands out exactly the slot's card and copies.
    void ExpectHandedOut(int cardId, int count) {
        // Expects exactly one reward, given by card id; a second reward or another kind fails even
        // when the card is right.
        UIRewardPopup* popup = Core::UI()->rewardPopup.Get();
        ASSERT_TRUE(popup->Active());
        ASSERT_EQ(popup->Rewards().size(), 1u);
        EXPECT_EQ(popup->Rewards()[0].GetRewardType(), RewardType::CardById);
        EXPECT_EQ(popup->Rewards()[0].GetId(), cardId);
        EXPECT_EQ(popup->Rewards()[0].Count(), BigInt(count));
    }
    // Being a set, it counts a card offered in two slots once, so a size of 3 means three
    // different cards.
    std::set<int> Offered() {
        std::set<int> ids;
        for (const auto& item : planet()->cardStoreItems) ids.insert(item->cardId);
        return ids;
    }

    FakeVideo video_;
    UICardStoreBlock* block_ = nullptr;
};

}  // namespace

TEST_F(CardStoreBlockTest, EverySlotShowsItsCardCopiesAndOneWayToPay) {
    ASSERT_EQ(planet()->cardStoreItems.size(), 3u);
    const struct {
        int id;
        const char* offer;
        std::string caption;
    } slots[] = {{kXpSlot, "Buy", "60"}, {kVideoSlot, "Video", popups::Localized("ad_watch_text")},
                 {kProductSlot, "Product", "2"}};
    for (const auto& s : slots) {
        SCOPED_TRACE(s.id);
        const CardStoreItemSave& save = Save(s.id);
        EXPECT_TRUE(Shown(Slot(s.id) + "/Card"));
        // The cell and the save must name the same card, otherwise a player would pay for one and
        // get another.
        EXPECT_EQ(block_->Cell(s.id)->GetRewards().front()->GetId(), save.cardId);
        EXPECT_EQ(TextAt(Slot(s.id) + "/Count"), "x" + std::to_string(save.count));
        EXPECT_EQ(Offer(s.id), s.offer);
        EXPECT_EQ(TextAt(Slot(s.id) + "/" + s.offer + "/Label"), s.caption);
        EXPECT_FALSE(Shown(Slot(s.id) + "/Card/Lock"));
        EXPECT_FALSE(Shown(Slot(s.id) + "/Card/Level"));
        EXPECT_FALSE(Shown(Slot(s.id) + "/Card/New"));
    }
    // The row reads in the slots' order.
    EXPECT_EQ(UI::Find(Slot(kXpSlot))->SiblingIndex(), 0u);
    EXPECT_EQ(UI::Find(Slot(kProductSlot))->SiblingIndex(), 2u);
    // The sibling indexes above prove the order on screen, while this proves that no card fills
    // two slots of one offer.
    EXPECT_EQ(Offered().size(), 3u) << "one build's slots avoid each other's cards";
}

TEST_F(CardStoreBlockTest, ExperienceBuysTheCardOnceAndTheSlotShowsSoldOut) {
    SetExperience(100);
    // Taken before the purchase, as the checks need the card and count that were on offer when the
    // player tapped.
    const int card = Save(kXpSlot).cardId, count = Save(kXpSlot).count, before = Copies(card);
    Tap(Slot(kXpSlot) + "/Buy");
    // 100 experience less the price of 60 leaves 40.
    EXPECT_EQ(player()->MoneyExperience(), BigInt(40));
    EXPECT_TRUE(Save(kXpSlot).isBought);
    ExpectHandedOut(card, count);
    EXPECT_EQ(Copies(card), before + count) << "the popup granted the copies";
    Frames(2);
    EXPECT_EQ(Offer(kXpSlot), "Bought");
    EXPECT_EQ(TextAt(Slot(kXpSlot) + "/Bought/Label"), popups::Localized("store_sold_out"));
    // Called on the cell directly, because the button is hidden by now and could not be tapped.
    // The rule has to hold in the cell itself.
    block_->Cell(kXpSlot)->OnBuy();
    EXPECT_EQ(player()->MoneyExperience(), BigInt(40)) << "a bought slot sells nothing more";
}

// With 20 of the 60 experience the exchange is asked for the missing 40. If the slot still has the
// same card, the 60 are spent at once and 0 remain; if the card has changed, nothing is bought and
// the player keeps the 60.
TEST_F(CardStoreBlockTest, ShortOfExperienceTheExchangeBuysOnlyTheCardStillOffered) {
    struct Case {
        const char* name;
        bool cardChanges;  // the period ends while the exchange window is open
    };
    for (const Case c : {Case{"the same card", false}, Case{"the slot offers another card", true}}) {
        SCOPED_TRACE(c.name);
        SetExperience(20);
        player()->SetMoneyHard(BigInt(100000), true);
        // The first case leaves the slot sold, so it is put back on offer for the second. The cell
        // must be refreshed to show its Buy button again.
        Save(kXpSlot).isBought = false;
        block_->Cell(kXpSlot)->Refresh();
        const int card = Save(kXpSlot).cardId, before = Copies(card);
        Tap(Slot(kXpSlot) + "/Buy");
        ASSERT_TRUE(Shown(kExchange));
        EXPECT_EQ(TextAt(std::string(kExchange) + "/Frame/Content/Lacking/Amount"), "40");
        EXPECT_FALSE(Save(kXpSlot).isBought) << "nothing before the exchange";
        if (c.cardChanges) {
            const auto& cards = Core::GameData()->Cards.cards;
            // Takes the first configured card unless that is the one on offer, and then the
            // second, so the new id surely differs from the old one.
            Save(kXpSlot).cardId = cards[0].id == card ? cards[1].id : cards[0].id;
        }
        Tap(std::string(kExchange) + "/Frame/Content/Exchange/ExchangeButton");
        if (c.cardChanges) {
            EXPECT_FALSE(Save(kXpSlot).isBought);
            EXPECT_EQ(player()->MoneyExperience(), BigInt(60)) << "the exchanged experience is kept";
            EXPECT_FALSE(Core::UI()->rewardPopup->Active());
            EXPECT_EQ(Copies(card), before);
        } else {
            EXPECT_TRUE(Save(kXpSlot).isBought);
            EXPECT_EQ(player()->MoneyExperience(), BigInt(0));
            ExpectHandedOut(card, Save(kXpSlot).count);
        }
        // The reward popup of a successful purchase would cover the slot in the next round.
        Core::UI()->rewardPopup->Hide();
        Frames(40);
    }
}

TEST_F(CardStoreBlockTest, OnlyAWatchedVideoGivesTheSlot) {
    // Rewarded comes last because it leaves the slot sold, while the two other outcomes leave it
    // on offer for the next round.
    for (RewardedOutcome outcome : {RewardedOutcome::Skipped, RewardedOutcome::Failed, RewardedOutcome::Rewarded}) {
        SCOPED_TRACE(int(outcome));
        // Assigned in place, so the block's pointer to video_ stays good while the request count
        // starts again at 0.
        video_ = FakeVideo{};
        const int card = Save(kVideoSlot).cardId, count = Save(kVideoSlot).count, before = Copies(card);
        Tap(Slot(kVideoSlot) + "/Video");
        ASSERT_EQ(video_.requests, 1);
        EXPECT_EQ(video_.placement, AdsPlacement::free_card);
        EXPECT_EQ(video_.objectId, std::to_string(kVideoSlot));
        // The first video has not ended yet, so this second request has to be dropped without
        // reaching the video service.
        block_->Cell(kVideoSlot)->OnVideo();
        EXPECT_EQ(video_.requests, 1) << "one video at a time";
        video_.End(outcome);
        Frames(1);
        const bool paid = outcome == RewardedOutcome::Rewarded;
        EXPECT_EQ(Save(kVideoSlot).isBought, paid);
        EXPECT_EQ(Copies(card), before + (paid ? count : 0));
        EXPECT_EQ(Offer(kVideoSlot), paid ? "Bought" : "Video");
        if (paid) ExpectHandedOut(card, count);
        else EXPECT_FALSE(Core::UI()->rewardPopup->Active());
    }
}

// Cancels the purchase window first and then confirms it, so the second half also shows that a
// cancelled purchase leaves the slot usable.
TEST_F(CardStoreBlockTest, TheProductGivesItsGemsAndTheSlotOnlyWhenConfirmed) {
    const int card = Save(kProductSlot).cardId, count = Save(kProductSlot).count, before = Copies(card);
    const BigInt gems = player()->MoneyHard();
    Tap(Slot(kProductSlot) + "/Product");
    ASSERT_TRUE(Shown("UI/TestPurchase"));
    Tap("UI/TestPurchase/Frame/Content/Cancel");
    EXPECT_FALSE(Save(kProductSlot).isBought);
    EXPECT_EQ(player()->MoneyHard(), gems);
    EXPECT_EQ(Copies(card), before);
    EXPECT_FALSE(Core::UI()->rewardPopup->Active());

    Tap(Slot(kProductSlot) + "/Product");
    Tap("UI/TestPurchase/Frame/Content/Buy");
    EXPECT_TRUE(Save(kProductSlot).isBought);
    EXPECT_EQ(player()->MoneyHard(), gems + BigInt(30)) << "the catalogue product, granted once";
    ExpectHandedOut(card, count);
    EXPECT_EQ(Copies(card), before + count);
    Frames(2);
    EXPECT_EQ(Offer(kProductSlot), "Bought");
    // Read while the game is still running, so the purchase must have been saved on its own and
    // not by a later quit.
    EXPECT_NE(folder_->Get("save").find("\"isBought\":true"), std::string::npos) << "on disk before the game goes on";
}

TEST_F(CardStoreBlockTest, TheNextPeriodOffersNewCardsAndTheTitleCountsDown) {
    const int64_t period = Core::GameData()->CardsStoreBlockSettings.updatePeriodSec;
    const std::string prefix = popups::Localized("shop_microbes_appear_after") + " ";
    const std::string h = popups::Localized("infection_acceleration_hours"),
                      m = popups::Localized("infection_acceleration_minutes"),
                      s = popups::Localized("infection_acceleration_seconds");
    // The time left is the start of the period plus its length less the current time. It is worked
    // out anew at each call, so the expected title moves with the clock.
    auto left = [&] { return planet()->cardOfferTimerStartSec + period - engine::Clock::UnixSeconds(); };
    auto title = [&] { return prefix + UICardStoreBlock::FormatTimeLeft(left(), h, m, s); };
    // Updates the block right before the comparison, so that the shown title and the expected one
    // come from the same second.
    block_->UpdateUI();
    EXPECT_EQ(TextAt(std::string(kPage) + "Title"), title());
    const std::string before = title();
    // A little over two seconds, so at least one whole second has gone by wherever in a second the
    // test began.
    Frames(130);
    EXPECT_NE(TextAt(std::string(kPage) + "Title"), before) << "it counts down once a second";
    block_->UpdateUI();
    EXPECT_EQ(TextAt(std::string(kPage) + "Title"), title());

    SetExperience(100);
    // Sells one slot, so that the new period has a sold state to clear.
    Tap(Slot(kXpSlot) + "/Buy");
    Core::UI()->rewardPopup->Hide();
    const std::set<int> first = Offered();
    const int64_t start = planet()->cardOfferTimerStartSec;
    // Goes five seconds past the end of the period. The 70 frames after it are more than a second,
    // enough for the block's once-a-second check to notice.
    Away(double(period) + 5);
    Frames(70);
    EXPECT_FALSE(Save(kXpSlot).isBought) << "a new period, nothing bought yet";
    EXPECT_EQ(Offer(kXpSlot), "Buy");
    std::set<int> repeated;
    for (int id : Offered())
        if (first.count(id)) repeated.insert(id);
    EXPECT_TRUE(repeated.empty()) << "the last period's cards are avoided while others remain";
    // Three cards from each of the two periods, all different, make 6; any repeat would make the
    // set smaller.
    EXPECT_EQ(std::set<int>(planet()->oldCardsOfferIds.begin(), planet()->oldCardsOfferIds.end()).size(), 6u)
        << "the ended period's cards, then this one's";
    for (const auto& item : planet()->cardStoreItems)
        EXPECT_EQ(block_->Cell(item->id)->GetRewards().front()->GetId(), item->cardId) << "the cells show them";
    // The new start is the old one plus one period and not the moment of return, so the five
    // seconds of delay are not added to the next period.
    EXPECT_EQ(planet()->cardOfferTimerStartSec, start + period) << "periods stay aligned to the first start";
}

TEST_F(CardStoreBlockTest, ASlotWithNoOpenCardStopsTheBuildForItselfAndTheSlotsBelow) {
    // Level 1: no Epic card is open, so the product slot (Epic or Legendary) stays empty.
    planet()->ClearCardStoreItems();
    // The items are cleared and the level lowered before the update, so the slots are filled anew
    // by the rules of level 1 and not kept from SetUp.
    planet()->currentLevel = 1;
    block_->UpdateUI();
    Frames(2);
    EXPECT_TRUE(Shown(Slot(kXpSlot)));
    EXPECT_TRUE(Shown(Slot(kVideoSlot)));
    EXPECT_FALSE(Shown(Slot(kProductSlot)));
    // The slot has no save item at all, rather than one with an empty card, so code that looks it
    // up must expect null.
    EXPECT_EQ(planet()->GetCardSaveItemById(kProductSlot), nullptr);
}

TEST(CardStoreTitleTest, TheCountdownDropsTheDayAndPadsMinutesAndSeconds) {
    // 25 h and 5 s is a day, 1 h and 5 s; the day is dropped and "1 h : 00 min : 05 sec" remains.
    // Hours are not padded, and a time already past reads as zero.
    const struct {
        int64_t seconds;
        const char* text;
    } cases[] = {
        {25 * 3600 + 5, "1 h : 00 min : 05 sec"},
        {3 * 3600 + 5 * 60 + 9, "3 h : 05 min : 09 sec"},
        {59, "0 h : 00 min : 59 sec"},
        {0, "0 h : 00 min : 00 sec"},
        {-30, "0 h : 00 min : 00 sec"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UICardStoreBlock::FormatTimeLeft(c.seconds, "h", "min", "sec"), c.text) << c.seconds;
}

// ---- pictures for people to look at ----

namespace {

class CardStoreShotsTest : public testing_support::ShotsTest {};

}  // namespace

TEST_F(CardStoreShotsTest, TheBlockInThreeLanguages) {
    for (const char* lang : {"en", "ja", "th"}) {
        SCOPED_TRACE(lang);
        StartIn(lang);
        // Leaves the whole test and not just this language, since a start that failed or was
        // skipped gives nothing to draw.
        if (HasFatalFailure() || IsSkipped()) return;
        planet()->currentLevel = 6;
        // Here the block gets the game's own ad window as its video service, as no video is played
        // in the pictures.
        UICardStoreBlock& block = BuildOnPage(Core::UI()->adsLoading.Get());
        block.SetupTime();
        block.UpdateUI();
        // One slot sold, to see the panel.
        planet()->GetCardSaveItemById(kXpSlot)->isBought = true;
        // The sale is written straight into the save without a purchase, so the cell has to be
        // told to show it.
        block.Cell(kXpSlot)->Refresh();
        Shoot("card-store");
        // Each language needs its own start, so the game is stopped before the next round. The
        // block belongs to this run and must not be used after it.
        StopGame();
    }
}
