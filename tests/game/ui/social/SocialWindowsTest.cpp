// The windows at the edges of the game, in the real game: the consent popup of a first start,
// the rating popup, the social buttons with their one-time bonus, and the quit confirmation
// behind the back key. Links go to a recorder, never to a browser.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Url.h"
#include "game/config/GameSettings.h"
#include "game/rules/ads/AdsMediationManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/Localization.h"
#include "game/ui/UICore.h"
#include "game/ui/social/AppLinks.h"
#include "game/ui/social/UIGDPR.h"
#include "game/ui/social/UIInstagramReward.h"
#include "game/ui/social/UIQuit.h"
#include "game/ui/social/UIRateUs.h"
#include "tests/game/save/SaveTestSupport.h"
#include "tests/support/GameFixture.h"

using namespace zaridid;

namespace {

// Replaces the browser and the analytics service with recorders, so a test can check which links
// were opened and which events were sent.
class SocialWindowsTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Returning true tells the caller that the page was opened. The lambda holds this fixture,
        // so it must not stay installed after it.
        engine::Url::SetOpener([this](const std::string& url) {
            opened_.push_back(url);
            return true;
        });
    }
    // The game is torn down first, so a link opened while it ends still goes to the recorder. Then
    // the opener, which is static and points into this fixture, is taken out.
    void TearDown() override {
        GameTest::TearDown();
        engine::Url::SetOpener({});
    }
    void Start() {
        StartGame();
        // A fatal failure inside StartGame ends only that call, so it is checked here before Core
        // is used.
        if (HasFatalFailure() || IsSkipped()) return;
        // Each start gets an empty sink, so Events counts only what the current run has sent.
        analytics_ = std::make_shared<MemoryAnalyticsSink>();
        Core::Analytics()->SetSink(analytics_);
    }
    UICore& ui() { return *Core::UI(); }
    void Back() {
        engine::Input::Get().OnBack();
        Frames(1);
    }
    // Returns the parameters of the matching events as JSON text, in the order they were sent; the
    // tests search it for pieces such as "network":"Instagram".
    std::vector<std::string> Events(const std::string& name) const {
        std::vector<std::string> out;
        for (const AnalyticsEvent& e : analytics_->events)
            if (e.name == name) out.push_back(e.parameters.dump());
        return out;
    }

    std::vector<std::string> opened_;
    std::shared_ptr<MemoryAnalyticsSink> analytics_;
};

}  // namespace

TEST_F(SocialWindowsTest, TheConsentPopupAsksOnEveryStartUntilAccepted) {
    save_test::TempDataFolder folder;  // the save of the first start is loaded by the later ones
    // Has to be set before Start, so that the game comes up with the question still open.
    consentAnswered_ = false;
    Start();
    ASSERT_NE(ui().gdpr.Get(), nullptr);
    EXPECT_TRUE(ui().gdpr->Active()) << "a first start asks";
    Back();
    EXPECT_FALSE(ui().gdpr->Active()) << "the back key puts it off";
    StopGame();

    Start();
    ASSERT_TRUE(ui().gdpr->Active()) << "not accepted: asked again";
    Frames(40);  // past the show clip
    // Opening the privacy policy is not an answer: the popup stays up and its OK button is tapped
    // next.
    EXPECT_TRUE(TapAsPlayer("UI/GDPR/Frame/Content/LinkButton"));
    EXPECT_EQ(opened_, std::vector<std::string>{AppLinks::kPrivacyPolicy});
    EXPECT_TRUE(TapAsPlayer("UI/GDPR/Frame/Content/OkButton"));
    EXPECT_EQ(engine::Prefs::GetInt("gdpr"), 1);
    EXPECT_TRUE(Core::Ads()->HasUserConsent());
    EXPECT_TRUE(ui().gdpr->Active()) << "it goes half a second later";
    // Half a second is 30 frames, so 31 is just past it.
    Frames(31);
    EXPECT_FALSE(ui().gdpr->Active());
    StopGame();

    Start();
    EXPECT_FALSE(ui().gdpr->Active()) << "accepted: never asked again";
}

TEST_F(SocialWindowsTest, TheRatingStoresTheStarsAndOnlyFiveOpenTheStorePage) {
    // The stars count from 0 and the stored rating from 1: tapping star 3 stores 4, and star 4
    // stores 5 and opens the store page. OK without a star stores 1, the same as tapping star 0.
    const struct {
        int tap;  // -1: OK without a star
        int stored;
        bool store;
    } cases[] = {{-1, 1, false}, {0, 1, false}, {3, 4, false}, {4, 5, true}, {2, 3, false}};
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tap);
        // Makes each case start as if the player had never been asked. With the last case's rating
        // still stored, Trigger would not bring the popup up.
        for (const char* key : {"rateValue", "rateus", "isRateIsShown"}) engine::Prefs::DeleteKey(key);
        opened_.clear();
        UIRateUs::Trigger();
        Frames(30);
        ASSERT_FALSE(ui().rateus->Active()) << "a second later";
        // 30 and 31 frames make 61, just past the one-second delay; the check between them shows
        // that it does not come early.
        Frames(31);
        ASSERT_TRUE(ui().rateus->Active());
        EXPECT_EQ(UIRateUs::showNumber(), 1);
        EXPECT_TRUE(UIRateUs::IsRateUsShown());
        Frames(40);
        if (c.tap >= 0) {
            EXPECT_TRUE(TapAsPlayer("UI/RateUs/Frame/Content/Stars/Star" + std::to_string(c.tap)));
        }
        EXPECT_TRUE(TapAsPlayer("UI/RateUs/Frame/Content/OkButton"));
        EXPECT_FALSE(ui().rateus->Active());
        EXPECT_EQ(UIRateUs::rateValue(), c.stored);
        EXPECT_EQ(opened_, c.store ? std::vector<std::string>{AppLinks::StorePage()} : std::vector<std::string>{});
        UIRateUs::Trigger();
        // Longer than the one-second delay, so a popup that was still on its way would be up by
        // now.
        Frames(90);
        EXPECT_FALSE(ui().rateus->Active()) << "rated: never asked again";
        // The window object lives on from case to case, so the chosen star is cleared by hand,
        // both the value and what the window shows.
        ui().rateus->selectedRating = 0;
        ui().rateus->SelectStar(-1);
    }
}

TEST_F(SocialWindowsTest, ASocialButtonOpensItsPageReportsItAndGrantsItsBonusOnce) {
    Start();
    UIInstagramReward* w = ui().instagramReward.Get();
    ASSERT_NE(w, nullptr);
    const std::string instagram = "UI/SocialReward/Frame/Content/Buttons/SocialInstagram";
    // The balance before the tap; the later checks compare with it, so the test does not depend on
    // what a new game starts with.
    const BigInt gems = player()->MoneyHard();
    w->Show();
    Frames(1);
    EXPECT_NE(w->rewardField->GetText().find("10"), std::string::npos) << w->rewardField->GetText();
    EXPECT_TRUE(Shown(instagram)) << "offered in every language";
    EXPECT_TRUE(Shown("UI/SocialReward/Frame/Content/Buttons/SocialFB")) << "offered in English";
    EXPECT_FALSE(Shown("UI/SocialReward/Frame/Content/Buttons/SocialVK")) << "not offered in English";
    EXPECT_FALSE(Shown("UI/SocialReward/Frame/Content/Buttons/SocialNaver"));

    w->button->Click();
    // The second click reaches the button directly, although the popup is already closing, and
    // must add no event, no page and no gems.
    w->button->Click();
    EXPECT_FALSE(w->Active()) << "a tap closes the popup";
    EXPECT_EQ(Events("social_link").size(), 1u) << "a second quick tap does nothing";
    EXPECT_NE(Events("social_link")[0].find("\"source\":\"SocialReward\""), std::string::npos) << Events("social_link")[0];
    EXPECT_NE(Events("social_link")[0].find("\"network\":\"Instagram\""), std::string::npos);
    EXPECT_NE(Events("social_link")[0].find("ab_group"), std::string::npos);
    Frames(30);
    EXPECT_TRUE(opened_.empty()) << "the page opens a second later";
    // Now 61 frames after the tap: the page has opened but the gems, due at 120 frames, have not
    // come. The 61 frames after that bring the total to 122.
    Frames(31);
    EXPECT_EQ(opened_, std::vector<std::string>{Core::GameSettings()->Links.instagram});
    EXPECT_EQ(player()->MoneyHard(), gems) << "the gems come two seconds after the tap";
    Frames(61);
    EXPECT_EQ(player()->MoneyHard(), gems + BigInt(10));
    EXPECT_TRUE(player()->Timers.IsInstagramRewardTaken());
    // The two rewards are remembered separately, so taking this one must leave the other on offer.
    EXPECT_FALSE(player()->Timers.IsSocialRewardTaken());

    // Shown again, the button acts again, but the bonus was a one-time one.
    w->Show();
    Frames(1);
    EXPECT_TRUE(TapAsPlayer(instagram));
    // Three seconds, past the delays of both the page and the gems. The event and the page come a
    // second time, so only the bonus is held back.
    Frames(180);
    EXPECT_EQ(Events("social_link").size(), 2u);
    EXPECT_EQ(opened_.size(), 2u);
    EXPECT_EQ(player()->MoneyHard(), gems + BigInt(10));
}

TEST_F(SocialWindowsTest, TheBackKeyWithNothingOpenAsksToQuitAndYesEndsTheRunWithASave) {
    save_test::TempDataFolder folder;
    Start();
    // An offer still open would take the back key for itself, and the quit confirmation would not
    // come.
    PastTheFirstOffer();
    ASSERT_FALSE(ui().IsPopupShowing());
    Back();
    ASSERT_TRUE(ui().quit->Active()) << "nothing open: the quit confirmation";
    Back();
    EXPECT_FALSE(ui().quit->Active()) << "the back key closes it again";
    Back();
    Frames(40);
    EXPECT_TRUE(TapAsPlayer("UI/Quit/Frame/Content/NoButton"));
    Frames(1);
    EXPECT_FALSE(ui().quit->Active());
    EXPECT_FALSE(engine_->QuitRequested()) << "No keeps playing";
    // Changed just before the quit, so this amount can be in the save only if the quit itself
    // writes one.
    const BigInt gems = player()->MoneyHard() + BigInt(7);
    player()->SetMoneyHard(gems, true);

    Back();
    Frames(40);
    EXPECT_TRUE(TapAsPlayer("UI/Quit/Frame/Content/YesButton"));
    EXPECT_TRUE(engine_->QuitRequested());
    // The condition never becomes true, so it cannot be what ends the run; the quit request has
    // to.
    EXPECT_EQ(run_->RunUntil([] { return false; }, 10), 0) << "the frame loop ends";
    StopGame();
    const std::string save = folder.Get("save");
    ASSERT_FALSE(save.empty()) << "the quit saved";
    EXPECT_NE(save.find(gems.ToString()), std::string::npos) << "with the gems of the last frame";
}
