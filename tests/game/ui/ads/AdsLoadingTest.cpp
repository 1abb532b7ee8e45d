// Rewarded videos in the real game: the loading window waits for one, the advertisement
// window plays it, and a map bubble's popup pays only a video watched to its end.
#include <gtest/gtest.h>

#include "engine/ui/UIDriver.h"
#include "game/rules/ads/AdsMediationManager.h"
#include "game/rules/ads/SimulatedAdNetwork.h"
#include "game/ui/UICore.h"
#include "game/ui/ads/RewardedAdsBtn.h"
#include "game/ui/ads/UIAdWindow.h"
#include "game/ui/ads/UIAdsLoading.h"
#include "tests/game/save/SaveTestSupport.h"
#include "tests/support/GameFixture.h"

using namespace zaridid;
namespace UI = engine::UIDriver;

namespace {

class AdsLoadingTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        folder_ = std::make_unique<save_test::TempDataFolder>();
        StartGame();
    }
    void TearDown() override {
        StopGame();
        folder_.reset();
        GameTest::TearDown();
    }
    SimulatedAdNetwork& Network() { return *Core::AdNetwork(); }
    UIAdsLoading& Loading() { return *Core::UI()->adsLoading.Get(); }
    // Asks for a video as a window would, and records how the request ended.
    void Ask() {
        outcomes_.clear();
        Loading().ShowRewarded(AdsPlacement::map_bubble, "bubble", [this](RewardedOutcome o) { outcomes_.push_back(o); });
    }
    // Plays until the advertisement window shows (or `seconds` pass).
    bool UntilAdShown(double seconds) {
        for (double t = 0; t < seconds; t += 0.1)
            if (Shown("UI/AdWindow")) return true;
            else Frame(0.1f);
        return Shown("UI/AdWindow");
    }
    std::unique_ptr<save_test::TempDataFolder> folder_;
    std::vector<RewardedOutcome> outcomes_;
};

TEST_F(AdsLoadingTest, AVideoReadyAtOncePlaysWithoutTheLoadingWindowAndPaysWhenWatchedToTheEnd) {
    Frames(5, 1.0f);  // the network is up and a video is loaded
    ASSERT_TRUE(Core::Ads()->IsVideoReady(AdsPlacement::map_bubble));
    Ask();
    EXPECT_FALSE(Shown("UI/AdsLoading"));
    ASSERT_TRUE(UntilAdShown(1));
    EXPECT_TRUE(Shown("UI/AdWindow/Close")) << "a rewarded one may be closed at any time";
    // Its whole length, then the close: paid once.
    Frames(int(Network().settings.adSeconds * 10) + 2, 0.1f);
    EXPECT_EQ(UI::TextOf(*UI::Find("UI/AdWindow/Countdown")), "Reward earned!");
    ASSERT_TRUE(TapAsPlayer("UI/AdWindow/Close"));
    Frames(3, 0.1f);
    EXPECT_FALSE(Shown("UI/AdWindow"));
    EXPECT_EQ(outcomes_, std::vector<RewardedOutcome>({RewardedOutcome::Rewarded}));
}

TEST_F(AdsLoadingTest, ClosingTheAdvertisementEarlyPaysNothingAndTheButtonsCoolDown) {
    Frames(5, 1.0f);
    Ask();
    ASSERT_TRUE(UntilAdShown(1));
    Frames(12, 0.1f);
    EXPECT_EQ(UI::TextOf(*UI::Find("UI/AdWindow/Countdown")), "Reward in 4");
    ASSERT_TRUE(TapAsPlayer("UI/AdWindow/Close"));
    Frames(3, 0.1f);
    EXPECT_EQ(outcomes_, std::vector<RewardedOutcome>({RewardedOutcome::Skipped}));
    // The cool-down of the rewarded buttons runs from the start of the video.
    const int left = RewardedAdsBtn::SecondsLeft();
    EXPECT_GT(left, 0);
    EXPECT_LE(left, 30);
}

TEST_F(AdsLoadingTest, TheLoadingWindowWaitsForAVideoAndShowsItWhenOneLoads) {
    Network().settings.loadSeconds = 6;
    Frames(2, 0.5f);  // initialised, the first load still running
    ASSERT_FALSE(Core::Ads()->IsVideoReady(AdsPlacement::map_bubble));
    Ask();
    Frames(20, 0.1f);
    ASSERT_TRUE(Shown("UI/AdsLoading"));
    EXPECT_FALSE(Shown("UI/AdsLoading/Frame/Close")) << "no giving up in the first three seconds";
    EXPECT_LE(Loading().progressVal, 0.8f);
    // A second request while the window is open is not taken.
    std::vector<RewardedOutcome> second;
    Loading().ShowRewarded(AdsPlacement::money_box, "", [&](RewardedOutcome o) { second.push_back(o); });
    EXPECT_EQ(second, std::vector<RewardedOutcome>({RewardedOutcome::Failed}));
    ASSERT_TRUE(UntilAdShown(8));
    EXPECT_FALSE(Shown("UI/AdsLoading"));
    EXPECT_TRUE(outcomes_.empty()) << "nothing until the advertisement ends";
}

TEST_F(AdsLoadingTest, WithNoVideoTheLoadingWindowOffersToGiveUpAfterThreeSecondsAndReportsIt) {
    Network().settings.fillRate = 0;
    Frames(5, 1.0f);
    Ask();
    Frames(20, 0.1f);
    ASSERT_TRUE(Shown("UI/AdsLoading"));
    EXPECT_FALSE(Shown("UI/AdsLoading/Frame/Close"));
    Frames(15, 0.1f);
    ASSERT_TRUE(TapAsPlayer("UI/AdsLoading/Frame/Close"));
    Frames(5, 0.1f);
    EXPECT_FALSE(Shown("UI/AdsLoading"));
    EXPECT_EQ(outcomes_, std::vector<RewardedOutcome>({RewardedOutcome::Skipped}));
    EXPECT_TRUE(log_->Contains("video_ads_cancel"));
}

}  // namespace
