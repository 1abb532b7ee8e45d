// The Ads tab in the real game: its page and popups are built and bound, a rewarded video
// watched to its end through the ads loading window and the simulated network restarts the
// booster, and the double income bought through the test-purchase dialog is saved at once
// and still there after a quit.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/UIDriver.h"
#include "game/rules/ads/AdsMediationManager.h"
#include "game/save/UserDataManager.h"
#include "game/ui/UICore.h"
#include "game/ui/ads/UIAdWindow.h"
#include "game/ui/ads/UIAdsBoosterWindow.h"
#include "game/ui/ads/UIFirstInterstitialPopup.h"
#include "game/ui/store/UITestPurchase.h"
#include "tests/game/save/SaveTestSupport.h"
#include "tests/support/GameFixture.h"

using namespace zaridid;
namespace UI = engine::UIDriver;

namespace {

constexpr const char* kAdsTab = "UI/Game/TabBar/Ads";
constexpr const char* kWatch = "UI/Game/AdsPage/AdsBooster/Watch";
constexpr const char* kOffer = "UI/Game/AdsPage/AdsBooster/Offer/Button";

class AdsTabGameTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        folder_ = std::make_unique<save_test::TempDataFolder>();
    }
    void TearDown() override {
        StopGame();
        folder_.reset();
        GameTest::TearDown();
    }
    // Taps once the show clips have ended, as a player would.
    void Tap(const char* path) {
        Frames(40);
        DeclineOffer();
        ASSERT_TRUE(TapAsPlayer(path)) << path << " cannot be tapped";
        Frames(1);
    }

    std::unique_ptr<save_test::TempDataFolder> folder_;
};

}  // namespace

TEST_F(AdsTabGameTest, TheAdsWindowsAreBuiltAndTheirTabLeadsTheBar) {
    StartGame();
    if (IsSkipped() || HasFatalFailure()) return;
    UICore& ui = *Core::UI();
    EXPECT_NE(ui.adsBoosterWindow.Get(), nullptr);
    EXPECT_NE(ui.firstInterstitialOfferPopup.Get(), nullptr);
    EXPECT_NE(ui.testPurchase.Get(), nullptr);
    const auto layout = engine::CanvasLayout::Current();
    EXPECT_LT(engine::Canvas::ResolveRect(*UI::Find(kAdsTab), layout).x,
              engine::Canvas::ResolveRect(*UI::Find("UI/Game/TabBar/Upgrade"), layout).x);
    Tap(kAdsTab);
    EXPECT_TRUE(Shown("UI/Game/AdsPage/AdsBooster"));
}

TEST_F(AdsTabGameTest, AWatchedVideoRestartsTheBoosterAndTheBoughtDoubleIncomeIsKept) {
    StartGame();
    if (IsSkipped() || HasFatalFailure()) return;
    Tap(kAdsTab);
    planet()->lastAdsBoosterTick = 0;  // long run out
    Frames(180);                       // the network has a video by now
    ASSERT_FALSE(planet()->isAdsWindowBoosterReady());
    Tap(kWatch);
    for (int i = 0; i < 600 && !Shown("UI/AdWindow"); ++i) Frames(1);
    ASSERT_TRUE(Shown("UI/AdWindow")) << "no video played";
    EXPECT_EQ(Core::Ads()->placement, AdsPlacement::ads_window_booster);
    EXPECT_EQ(Core::Ads()->objectId, "");
    UIAdWindow& ad = *Core::UI()->adWindow.Get();
    for (int i = 0; i < 120 && ad.Remaining() > 0; ++i) Frames(30);
    Tap("UI/AdWindow/Close");
    Frames(30);
    EXPECT_TRUE(planet()->isAdsWindowBoosterReady()) << "the watched video starts the booster";

    const int saves = Core::UserDataManager()->SavesWritten();
    Tap(kOffer);
    ASSERT_TRUE(Shown("UI/TestPurchase"));
    Tap("UI/TestPurchase/Frame/Content/Buy");
    EXPECT_EQ(player()->PlayerConfig.DoubleIncome, 1);
    EXPECT_GT(Core::UserDataManager()->SavesWritten(), saves);
    EXPECT_NE(folder_->Get("save").find("\"DoubleIncome\":1"), std::string::npos) << "on disk before the game goes on";

    StopGame();
    StartGame();
    EXPECT_EQ(player()->PlayerConfig.DoubleIncome, 1);
}
