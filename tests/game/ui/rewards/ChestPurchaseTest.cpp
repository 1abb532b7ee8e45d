// The chest details window selling a chest, in the real game: a gem or experience price paid
// once, a held chest opened first, gems short, a gem price of nothing taken, and the free chest
// behind a video with its cool-down. With ZARIDID_UI_SHOTS naming a folder, the window in
// purchase mode is also drawn in English, Japanese and Thai.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/UIDriver.h"
#include "game/config/ChestsData.h"
#include "game/config/GameData.h"
#include "game/config/GameplayData.h"
#include "game/model/PlayerData.h"
#include "game/rules/ads/RewardedVideoStandIn.h"
#include "game/rules/cards/ChestRules.h"
#include "game/rules/cards/InventoryRules.h"
#include "game/services/TimeManager.h"
#include "game/ui/UICore.h"
#include "game/ui/popups/PopupText.h"
#include "game/ui/popups/UINotEnoughMoney.h"
#include "game/ui/rewards/UIRewardDetails.h"
#include "game/ui/rewards/UIRewardPopup.h"
#include "tests/support/GameFixture.h"
#include "tests/support/HandVideo.h"

using namespace zaridid;
namespace UI = engine::UIDriver;

namespace {

using FakeVideo = testing_support::HandVideo;

// Sets the type and value and leaves the rest of the price at its defaults. Zero and negative
// values pass through unchanged, which the test of a price of nothing depends on.
InGamePrice PriceOf(ProductType type, int64_t value) {
    InGamePrice p;
    p.type = type;
    p.value = BigInt(value);
    return p;
}

// The chest that is held, bought and taken for free in these tests. Paths such as kBuy start at
// the details window's own object.
constexpr int kChest = 5;
constexpr const char* kBuy = "Frame/Content/Buy";

// Runs the whole game and works on the windows its UICore holds: details_ sells the chest and
// popup_ hands out what was in it. Each test opens details_ with a price, presses Buy or Take, and
// then compares balances, held chests, open windows and the taken_ count.
class ChestPurchaseTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartGame();
        // A skip or a fatal failure inside StartGame only returns from StartGame, so it is checked
        // here before the UI is dereferenced.
        if (IsSkipped() || HasFatalFailure()) return;
        details_ = Core::UI()->rewardDetailsPopup.Get();
        popup_ = Core::UI()->rewardPopup.Get();
        ASSERT_NE(details_, nullptr);
        ASSERT_NE(popup_, nullptr);
        // The window keeps the address of video_, so a test decides when a video ends and how by
        // calling End on it.
        details_->rewardedVideo = &video_;
        details_->OnGetRewardButtonClicked.Add([this] { ++taken_; });
        WaitForTheClock();
        PastTheFirstOffer();
    }
    // The game clock takes its first sample a few seconds into the game; the free chest's
    // cool-down means nothing before it.
    void WaitForTheClock() {
        // The wait is capped at 600 frames, so a clock that does not start fails the test instead
        // of hanging it.
        for (int i = 0; i < 600 && !Core::Time()->Initialized(); ++i) Frames(1);
        ASSERT_TRUE(Core::Time()->Initialized());
    }
    const ChestData& Chest() const { return *Core::GameData()->Chests.GetChestById(kChest); }
    BigInt Held() const { return GetItemCount(player()->PlayerInventory, kChest, RewardType::Chest); }
    // The frames after ShowChest let the window finish appearing before anything is read or
    // pressed.
    void Open(const InGamePrice& price) {
        details_->ShowChest(Chest(), price);
        Frames(40);
    }
    // A missing path is reported as a failure, and the window's own object is returned in its
    // place so that the test can go on without a null reference.
    engine::GameObject& At(const std::string& path) {
        engine::GameObject* obj = details_->gameObject().Find(path);
        EXPECT_NE(obj, nullptr) << path;
        return obj ? *obj : details_->gameObject();
    }
    // A missing object counts as not shown and reports nothing, unlike At.
    bool ShownHere(const std::string& path) {
        engine::GameObject* obj = details_->gameObject().Find(path);
        return obj && UI::IsShown(*obj);
    }
    std::string TextHere(const std::string& path) { return std::string(UI::TextOf(At(path))); }
    // Gives an empty string when the button shows no icon, so a test can expect "" for a held
    // chest or a running countdown.
    std::string IconHere() {
        if (!ShownHere(std::string(kBuy) + "/Icon")) return "";
        return At(std::string(kBuy) + "/Icon").GetComponent<engine::Image>()->sprite;
    }
    // Presses Buy as the player: only when it can be tapped.
    bool PressBuy() {
        // A hidden or disabled button gives false and no click, leaving the caller to decide
        // whether that is a failure.
        engine::GameObject& buy = At(kBuy);
        if (!UI::IsShown(buy) || !UI::IsInteractable(buy)) return false;
        UI::Click(buy);
        Frames(1);
        return true;
    }
    void CloseEverything() {
        popup_->Hide();
        details_->Hide();
        if (UINotEnoughMoney* w = Core::UI()->notEnoughHardMoney.Get()) w->Hide();
        Frames(40);
    }
    // What the popup granted of some kinds.
    BigInt Granted(std::initializer_list<RewardType> kinds) const {
        BigInt sum;
        if (!popup_->Active()) return sum;
        for (const Reward& r : popup_->Rewards())
            for (RewardType kind : kinds)
                if (r.GetRewardType() == kind) sum = sum + r.Count();
        return sum;
    }
    BigInt GemsGranted() const { return Granted({RewardType::MoneyHard}); }
    // Experience can come as a fixed or as a random reward, and both kinds raise the same balance.
    BigInt ExperienceGranted() const {
        return Granted({RewardType::MoneyExperience, RewardType::MoneyExperienceRandom});
    }
    // Now() is in clock ticks and CoolDown() in seconds, so seconds are multiplied by kSecond
    // before the two are combined.
    int64_t Now() const { return Core::Time()->serverTime(); }
    int64_t CoolDown() const { return Core::GameData()->Gameplay.freeChestTimerInSec; }

    UIRewardDetails* details_ = nullptr;
    UIRewardPopup* popup_ = nullptr;
    FakeVideo video_;
    // Counts how often the details window reported a chest as taken. Tests that run several cases
    // set it back to 0 for each one.
    int taken_ = 0;
};

}  // namespace

TEST_F(ChestPurchaseTest, AStoreChestIsPaidOnceOrOpenedFromTheInventoryFirst) {
    // gems, xp and held are what the player has before the press, text and icon what Buy shows,
    // and the After values what is left, not counting what came out of the chest.
    struct Case {
        const char* name;
        InGamePrice price;
        int64_t gems, xp, held;
        std::string text, icon;
        bool handedOut;
        int64_t gemsAfter, xpAfter, heldAfter;
    };
    const std::string use = popups::Localized("offer_use_item");
    // Held chests come before any price: with 2 held and 100 gems, Buy offers to use one, the gems
    // stay at 100 and 1 chest is left. With none held, 100 gems pay the price of 30 and leave 70,
    // while 29 gems leave everything as it was.
    const Case cases[] = {
        {"gems enough", PriceOf(ProductType::MoneyHard, 30), 100, 0, 0, "30", "Sprites/Icons/hard_small", true, 70, 0, 0},
        {"gems short", PriceOf(ProductType::MoneyHard, 30), 29, 0, 0, "30", "Sprites/Icons/hard_small", false, 29, 0, 0},
        {"experience", PriceOf(ProductType::MoneyExperience, 1500), 0, 2000, 0, "1500", "Sprites/Icons/experience", true,
         0, 500, 0},
        {"held chests open before any price", PriceOf(ProductType::MoneyHard, 30), 100, 0, 2, use + " (2)", "", true,
         100, 0, 1},
        {"the last held chest", PriceOf(ProductType::MoneyHard, 30), 100, 0, 1, use + " (1)", "", true, 100, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player()->SetMoneyHard(BigInt(c.gems), true);
        player()->SetMoneyExperience(BigInt(c.xp));
        player()->SetTempMoneyExperience(BigInt(c.xp));
        // AddItem adds to what is there, and the fourth case leaves one chest behind. Without this
        // reset the last case would start with 2 chests instead of 1.
        UpdateItemCount(player()->PlayerInventory, kChest, RewardType::Chest, BigInt(0));
        if (c.held > 0) AddItem(player()->PlayerInventory, Reward(kChest, RewardType::Chest, BigInt(c.held)));
        taken_ = 0;
        Open(c.price);
        EXPECT_TRUE(ShownHere(kBuy));
        EXPECT_FALSE(ShownHere("Frame/Content/Ok"));
        EXPECT_FALSE(ShownHere("Frame/Content/Take"));
        EXPECT_EQ(TextHere(std::string(kBuy) + "/Label"), c.text);
        EXPECT_EQ(IconHere(), c.icon);
        const engine::Vec2 hand = details_->GetRewardButtonPoint();
        EXPECT_TRUE(hand.x > 0 && hand.y > 0) << "the tutorial's hand finds Buy";

        ASSERT_TRUE(PressBuy());
        // When gems are short the popup stays closed, GemsGranted() is zero and the balance must
        // be exactly what it was.
        EXPECT_EQ(player()->MoneyHard(), BigInt(c.gemsAfter) + GemsGranted());
        EXPECT_EQ(player()->MoneyExperience(), BigInt(c.xpAfter) + ExperienceGranted());
        EXPECT_EQ(Held(), BigInt(c.heldAfter));
        EXPECT_EQ(popup_->Active(), c.handedOut);
        // Exactly one of the two windows is open afterwards: the popup once the chest is handed
        // out, or the details window if the purchase did not go through.
        EXPECT_EQ(details_->Active(), !c.handedOut);
        EXPECT_EQ(taken_, c.handedOut ? 1 : 0);
        if (c.handedOut) EXPECT_FALSE(popup_->Rewards().empty()) << "the popup granted the chest";
        else EXPECT_TRUE(Shown("UI/NotEnoughMoney")) << "gems short: the not-enough window";
        CloseEverything();
    }
}

// The same priced window is opened three times. The two held chests go first and leave 100 gems
// untouched, and the third press pays the store price and leaves 70.
TEST_F(ChestPurchaseTest, TwoHeldChestsOpenTwiceWithoutPayingThenThePriceIsAsked) {
    player()->SetMoneyHard(BigInt(100), true);
    AddItem(player()->PlayerInventory, Reward(kChest, RewardType::Chest, BigInt(2)));
    const int64_t expected[] = {100, 100, 70};
    for (int64_t gems : expected) {
        Open(Chest().storePrice);
        ASSERT_TRUE(PressBuy());
        // Compared without GemsGranted(), so the expected numbers rely on this chest giving out no
        // gems.
        EXPECT_EQ(player()->MoneyHard(), BigInt(gems));
        CloseEverything();
    }
    EXPECT_EQ(Held(), BigInt(0));
    EXPECT_EQ(taken_, 3);
}

// With a gem price of 0 or below the window offers Take instead of Buy. The negative value checks
// that a price of -3 does not add gems: 5 must stay 5 and not become 8, apart from what the chest
// grants.
TEST_F(ChestPurchaseTest, AGemPriceOfNothingIsTakenNotBought) {
    player()->SetMoneyHard(BigInt(5), true);
    for (int64_t value : {0, -3}) {
        SCOPED_TRACE(value);
        taken_ = 0;
        Open(PriceOf(ProductType::MoneyHard, value));
        EXPECT_FALSE(ShownHere(kBuy));
        ASSERT_TRUE(ShownHere("Frame/Content/Take"));
        UI::Click(At("Frame/Content/Take"));
        Frames(1);
        EXPECT_TRUE(popup_->Active());
        EXPECT_FALSE(details_->Active());
        EXPECT_EQ(taken_, 1);
        EXPECT_EQ(player()->MoneyHard(), BigInt(5) + GemsGranted()) << "nothing paid";
        // The chest may have granted gems, so the balance goes back to 5 for the next value.
        player()->SetMoneyHard(BigInt(5), true);
        CloseEverything();
    }
    // The chest's own view keeps its OK button and no price.
    details_->ShowChest(Chest());
    Frames(40);
    EXPECT_TRUE(ShownHere("Frame/Content/Ok"));
    EXPECT_FALSE(ShownHere(kBuy));
    EXPECT_FALSE(ShownHere("Frame/Content/Take"));
}

TEST_F(ChestPurchaseTest, TheFreeChestPlaysAVideoWhenReadyAndCountsDownOtherwise) {
    // The value is 0 here too, but the type decides: a price in videos keeps the Buy button and
    // does not turn into Take.
    const InGamePrice video = PriceOf(ProductType::Ads, 0);
    const int64_t T = kSecond;
    struct Case {
        const char* name;
        int64_t takenAgo;  // seconds since the free chest was last taken
        RewardedOutcome outcome;
        bool ready, handedOut;
    };
    // The edge lies just past the cool-down: a chest taken exactly CoolDown() seconds ago still
    // counts down, and one taken a second earlier than that is ready. Of the ready cases, only a
    // video watched to its end hands the chest out.
    const Case cases[] = {
        {"ready, watched", CoolDown() + 1, RewardedOutcome::Rewarded, true, true},
        {"ready, closed early", CoolDown() + 1, RewardedOutcome::Skipped, true, false},
        {"ready, no video", CoolDown() + 1, RewardedOutcome::Failed, true, false},
        {"the cool-down's last second", CoolDown(), RewardedOutcome::Rewarded, false, false},
        {"just taken", 0, RewardedOutcome::Rewarded, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int64_t stamp = Now() - c.takenAgo * T;
        planet()->lastFreeChestTakenTicks = stamp;
        taken_ = 0;
        // Assigning a fresh value clears the request count while the object keeps its address,
        // which the details window still holds.
        video_ = FakeVideo{};
        Open(video);
        ASSERT_TRUE(ShownHere(kBuy));
        if (c.ready) {
            EXPECT_EQ(TextHere(std::string(kBuy) + "/Label"), popups::Localized("ad_watch_text"));
            EXPECT_EQ(IconHere(), "Sprites/Icons/ads");
        } else {
            EXPECT_EQ(TextHere(std::string(kBuy) + "/Label"),
                      ChestRules::FreeChestCountdown(*planet(), Core::GameData()->Gameplay, Now()));
            EXPECT_EQ(IconHere(), "");
        }
        int64_t ended = 0;
        // The result is ignored because the button refuses the press during the cool-down. The
        // direct OnBuy call then gets past the button: it must ask for no video while the chest is
        // locked, and for no second one while a video is running.
        PressBuy();
        details_->OnBuy();  // a press that reaches it anyway
        EXPECT_EQ(video_.requests, c.ready ? 1 : 0) << "one video, only when ready";
        if (c.ready) {
            EXPECT_EQ(video_.placement, AdsPlacement::free_chest);
            // Read just before End with no frame in between, so the new stamp can be compared for
            // equality.
            ended = Now();
            video_.End(c.outcome);
            Frames(1);
        }
        EXPECT_EQ(popup_->Active(), c.handedOut);
        EXPECT_EQ(taken_, c.handedOut ? 1 : 0);
        if (c.handedOut) {
            EXPECT_EQ(planet()->lastFreeChestTakenTicks, ended) << "the cool-down restarts when the video ends";
            EXPECT_FALSE(details_->Active());
        } else {
            // A video closed early or not available must not cost the player the free chest: the
            // stamp stays, and the window remains open for another try.
            EXPECT_EQ(planet()->lastFreeChestTakenTicks, stamp) << "the cool-down is left as it was";
            EXPECT_TRUE(details_->Active());
        }
        CloseEverything();
    }
}

// The chest was taken two seconds short of the cool-down, so the label starts at 0:02. The window
// stays open throughout: the label has to count down and turn into the video offer by itself, and
// Buy has to become pressable without reopening.
TEST_F(ChestPurchaseTest, TheCountdownFollowsTheClockUntilTheChestIsReady) {
    planet()->lastFreeChestTakenTicks = Now() - (CoolDown() - 2) * kSecond;
    Open(PriceOf(ProductType::Ads, 0));
    EXPECT_EQ(TextHere(std::string(kBuy) + "/Label"), "0:02");
    EXPECT_FALSE(UI::IsInteractable(At(kBuy)));
    Frames(60);
    EXPECT_EQ(TextHere(std::string(kBuy) + "/Label"), "0:01");
    Frames(130);
    EXPECT_EQ(TextHere(std::string(kBuy) + "/Label"), popups::Localized("ad_watch_text"));
    EXPECT_EQ(IconHere(), "Sprites/Icons/ads");
    EXPECT_TRUE(PressBuy());
    EXPECT_EQ(video_.requests, 1);
}

TEST_F(ChestPurchaseTest, AVideoThatPaysAfterTheWindowClosedStillHandsTheChestOut) {
    // A stamp of 0 lies far enough back for the cool-down to be over, so the chest is ready at
    // once.
    planet()->lastFreeChestTakenTicks = 0;
    Open(PriceOf(ProductType::Ads, 0));
    ASSERT_TRUE(PressBuy());
    // The window closes while the video is still running. The reward must not depend on it: the
    // popup still opens and the cool-down still restarts, but the closed window does not raise its
    // taken event.
    details_->Hide();
    Frames(5);
    const int64_t ended = Now();
    video_.End(RewardedOutcome::Rewarded);
    EXPECT_TRUE(popup_->Active()) << "watched for the chest";
    EXPECT_EQ(planet()->lastFreeChestTakenTicks, ended);
    EXPECT_EQ(taken_, 0) << "the window that was closed reports nothing";
}

// ---- pictures for people to look at ----

namespace {

class ChestPurchaseShotsTest : public testing_support::ShotsTest {};

}  // namespace

TEST_F(ChestPurchaseShotsTest, PurchaseModeInThreeLanguages) {
    // The game is started and stopped once per language, so the window and the chest are looked up
    // again in each round and not kept from the one before.
    for (const char* lang : {"en", "ja", "th"}) {
        SCOPED_TRACE(lang);
        StartIn(lang);
        if (HasFatalFailure() || IsSkipped()) return;
        for (int i = 0; i < 600 && !Core::Time()->Initialized(); ++i) Frames(1);
        UIRewardDetails& details = *Core::UI()->rewardDetailsPopup.Get();
        const ChestData& chest = *Core::GameData()->Chests.GetChestById(9);
        details.ShowChest(chest, chest.storePrice);
        Shoot("chest-buy-gems");
        details.Hide();
        planet()->lastFreeChestTakenTicks = 0;
        InGamePrice video;
        video.type = ProductType::Ads;
        details.ShowChest(*Core::GameData()->Chests.GetChestById(kChest), video);
        Shoot("chest-free-ready");
        // The stamp is moved while the window is open. Its label follows the clock, so the same
        // window changes from the video offer to a countdown that began 20 min 34 s ago.
        planet()->lastFreeChestTakenTicks = Core::Time()->serverTime() - 1234 * kSecond;
        Shoot("chest-free-countdown");
        details.Hide();
        StopGame();
    }
}
