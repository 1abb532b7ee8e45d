// The first-interstitial popup, and the test-purchase dialog that sells its product: the
// popup counts as the planet's interstitial, every way out but buying plays the interstitial,
// and buying grants the product once, on disk at once. On the economy fixture with an
// "interstitialoffer" of 250 gems.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/ui/UIDriver.h"
#include "game/config/AppStoreData.h"
#include "game/model/PlanetSave.h"
#include "game/ui/UICore.h"
#include "game/ui/ads/UIFirstInterstitialPopup.h"
#include "game/ui/store/UITestPurchase.h"
#include "tests/support/EconomyUiFixture.h"

using namespace zaridid;
namespace UI = engine::UIDriver;

namespace {

const std::string kPopup = "UI/FirstInterstitial";
const std::string kDialog = "UI/TestPurchase";

// Runs the real popup against the real purchase dialog. Only the interstitial and the save are
// replaced, by counters, so a test can tell which way out was taken and whether it saved.
class FirstInterstitialPopupTest : public testing_support::EconomyUiTest {
protected:
    void SetUp() override {
        EconomyUiTest::SetUp();
        // The product has to be in the game data before NewGame and before the popup is built,
        // since the popup shows its reward and sells it by this id.
        InstallGameData(testing_support::MakeGameData([](GameData& d) {
            AppStoreProduct offer;
            offer.id = "interstitialoffer";
            Reward gems(RewardType::MoneyHard, BigInt(250));
            // The shown text and the granted amount are separate fields: the popup's count prints
            // valueStr, while the purchase adds the BigInt. Change both together.
            gems.valueStr = "250";
            offer.rewards = {gems};
            d.AppStore.inAppProducts = {offer};
        }));
        NewGame();
        zaridid::Core::Context().saveNow = [this] { ++saves_; };
        popup_ = &UIFirstInterstitialPopup::Build(*ui_);
        popup_->showInterstitial = [this] { ++interstitials_; };
        dialog_ = &UITestPurchase::Build(*ui_);
        core_ = &ui_->AddComponent<UICore>();
        core_->PreInit(&dispatcher_);
        core_->Init();
        zaridid::Core::SetUI(core_);
        Frames(1);
    }
    // Once the show clip has ended, so the button is where it stays.
    void Tap(const std::string& path) {
        Frames(40);
        // The click must succeed, or the test stops in this helper with the path. The frame after
        // it lets windows close before the caller checks them.
        ASSERT_TRUE(UI::Click(path)) << path;
        Frames(1);
    }
    static bool Shown(const std::string& path) {
        engine::GameObject* obj = UI::Find(path);
        return obj && UI::IsShown(*obj);
    }

    UIFirstInterstitialPopup* popup_ = nullptr;
    UITestPurchase* dialog_ = nullptr;
    UIDispatcher dispatcher_;
    UICore* core_ = nullptr;
    int interstitials_ = 0;
    int saves_ = 0;
};

}  // namespace

TEST_F(FirstInterstitialPopupTest, ShowingCountsAsThePlanetsInterstitialAndOffersTheGems) {
    EXPECT_EQ(core_->firstInterstitialOfferPopup.Get(), popup_);
    EXPECT_EQ(core_->testPurchase.Get(), dialog_);
    core_->OpenFirstInterstitialPopup();
    EXPECT_TRUE(popup_->Active());
    EXPECT_EQ(planet().numberOfInterstitialsShown, 1);
    EXPECT_EQ(UI::TextOf(*UI::Find(kPopup + "/Frame/Content/Reward/Count")), "<size=72>x</size>250");
    // rfind from position 0 equal to 0 means the text starts with the key; whatever follows it on
    // the button is left open.
    EXPECT_EQ(UI::TextOf(*UI::Find(kPopup + "/Frame/Content/Buy")).rfind("offer_noads_accept_btn", 0), 0u);
    EXPECT_EQ(interstitials_, 0) << "the popup stands in for the interstitial";
    // The multiplication sign is drawn at three quarters of the given size: 50 × 0.75 = 37.5. The
    // 72 checked above fits a size of 96.
    EXPECT_EQ(UIFirstInterstitialPopup::RewardText(50, "7"), "<size=37.5>x</size>7");
}

TEST_F(FirstInterstitialPopupTest, EveryWayOutButBuyingPlaysTheInterstitialOnce) {
    // The back key has no object to tap, so its entry waits 40 frames by itself, as Tap does for
    // the other two.
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"watch", [this] { Tap(kPopup + "/Frame/Content/Watch"); }},
        {"close", [this] { Tap(kPopup + "/Frame/Close"); }},
        {"back key", [this] {
             Frames(40);
             engine::Input::Get().OnBack();
             Frames(1);
         }},
    };
    for (const auto& [what, leave] : ways) {
        SCOPED_TRACE(what);
        // The counter and the log are emptied for each way, so one way out cannot pass on what the
        // previous one left behind.
        interstitials_ = 0;
        log_->entries.clear();
        popup_->Show();
        leave();
        EXPECT_FALSE(popup_->Active());
        // Exactly one: leaving by the watch button also closes the popup, and that must not play a
        // second interstitial.
        EXPECT_EQ(interstitials_, 1);
        EXPECT_TRUE(log_->Contains("Removing all listeners!"));
        EXPECT_EQ(player().NoAds, 0);
    }
}

TEST_F(FirstInterstitialPopupTest, BuyingGrantsTheProductOnceAndSavesAtOnce) {
    popup_->Show();
    Tap(kPopup + "/Frame/Content/Buy");
    ASSERT_TRUE(dialog_->Active());
    EXPECT_EQ(dialog_->ProductId(), "interstitialoffer");
    EXPECT_EQ(UI::TextOf(*UI::Find(kDialog + "/Frame/Content/Product")), "interstitialoffer");

    // Cancelled: the offer stays, nothing is granted, no interstitial yet.
    Tap(kDialog + "/Frame/Content/Cancel");
    EXPECT_FALSE(dialog_->Active());
    EXPECT_TRUE(popup_->Active());
    EXPECT_EQ(player().NoAds, 0);
    EXPECT_EQ(player().MoneyHard(), BigInt(0));

    Tap(kPopup + "/Frame/Content/Buy");
    ASSERT_TRUE(dialog_->Active());
    // Only a rise in the count is asked for, so the purchase may save more than once, and earlier
    // saves do not matter.
    const int savesBefore = saves_;
    Tap(kDialog + "/Frame/Content/Buy");
    EXPECT_FALSE(dialog_->Active());
    EXPECT_FALSE(popup_->Active());
    // The purchase brings both parts at once: the advertisements go, and the balance rises from 0
    // to the 250 gems of the reward.
    EXPECT_EQ(player().NoAds, 1);
    EXPECT_EQ(player().MoneyHard(), BigInt(250));
    EXPECT_GT(saves_, savesBefore);
    EXPECT_EQ(interstitials_, 0) << "bought instead";

    // Gone with the offer: buying again from code asks for nothing.
    popup_->OnBuy();
    EXPECT_FALSE(dialog_->Active());
}

TEST_F(FirstInterstitialPopupTest, TheTestPurchaseAnswersEachPurchaseOnceAndOneAtATime) {
    struct Case {
        const char* what;
        std::function<void()> answer;
        bool bought;
    };
    const std::vector<Case> cases = {
        {"buy", [this] { Tap(kDialog + "/Frame/Content/Buy"); }, true},
        {"cancel", [this] { Tap(kDialog + "/Frame/Content/Cancel"); }, false},
        {"close", [this] { Tap(kDialog + "/Frame/Close"); }, false},
        {"back key", [this] {
             Frames(40);
             engine::Input::Get().OnBack();
             Frames(1);
         }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<bool> answers;
        // Starts empty, so the comparison with false below fails if no answer came at all, as well
        // as if the dialog was still open.
        std::optional<bool> shownAtAnswer;
        dialog_->Buy("zaridid.gems_tiny", [&](bool bought) {
            // Collected in a list and not a single flag, so a purchase answered twice would be
            // noticed.
            answers.push_back(bought);
            shownAtAnswer = dialog_->Active();
        });
        std::vector<bool> second;
        // The refusal comes within the call itself and leaves the first purchase open, as the
        // unchanged product id shows.
        dialog_->Buy("zaridid.gems_small", [&](bool bought) { second.push_back(bought); });
        EXPECT_EQ(second, std::vector<bool>{false}) << "one purchase at a time";
        EXPECT_EQ(dialog_->ProductId(), "zaridid.gems_tiny");
        c.answer();
        EXPECT_EQ(answers, std::vector<bool>{c.bought});
        EXPECT_EQ(shownAtAnswer, false) << "the dialog is gone when the answer comes";
        // The next row buys through the same dialog, so each answer has to leave it free for
        // another purchase.
        EXPECT_TRUE(dialog_->ProductId().empty());
    }
}
