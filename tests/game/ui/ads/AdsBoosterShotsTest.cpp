// Pictures of the Ads tab for people to look at: the real game in English and Thai on the
// software renderer. With ZARIDID_UI_SHOTS naming a folder each language writes
// <lang>-booster-<n>-<what>.png there:
//   1 badge               the main screen with the Ads tab's "1"
//   2 running             the booster page, 2 min 05 s left
//   3 ready               the booster run out: the watch button lit
//   4 free                the tutorial's free start
//   5 forever             the double income owned
//   6 first-interstitial  the advertisement-free offer
//   7 test-purchase       the test-purchase dialog over it
#include <gtest/gtest.h>

#include "engine/ui/UIDriver.h"
#include "game/config/GameData.h"
#include "game/model/PlayerData.h"
#include "game/services/TimeManager.h"
#include "game/ui/UICore.h"
#include "game/ui/ads/UIAdsBoosterWindow.h"
#include "game/ui/ads/UIFirstInterstitialPopup.h"
#include "tests/support/GameFixture.h"

using namespace zaridid;
namespace UI = engine::UIDriver;

namespace {

class AdsBoosterShotsTest : public testing_support::ShotsTest {
protected:
    void Shoot(int n, const std::string& what) { ShotsTest::Shoot("booster-" + std::to_string(n) + "-" + what, 45); }
    // The booster started so long ago that `left` seconds of it remain.
    void LeftOfBooster(int64_t left) {
        const int64_t length = Core::GameData()->Gameplay.adsWindowBoostSec;
        planet()->lastAdsBoosterTick = Core::Time()->serverTime() - (length - left) * kSecond;
    }

    void ShootAll(const std::string& lang) {
        seed_ = 4;
        StartIn(lang);
        if (HasFatalFailure() || IsSkipped()) return;
        // The booster runs on the game clock, sampled a few seconds into the session.
        for (int i = 0; i < 600 && !Core::Time()->Initialized(); ++i) Frames(1);
        ASSERT_TRUE(Core::Time()->Initialized());
        player()->SetMoneyHard(BigInt(85), true);
        planet()->lastAdsBoosterTick = 0;
        Frames(2);
        ASSERT_TRUE(Shown("UI/Game/TabBar/Ads/Badge"));
        Shoot(1, "badge");

        LeftOfBooster(125);
        ASSERT_TRUE(UI::Click("UI/Game/TabBar/Ads"));
        Shoot(2, "running");
        planet()->lastAdsBoosterTick = 0;
        Shoot(3, "ready");
        UIAdsBoosterWindow& booster = *Core::UI()->adsBoosterWindow.Get();
        booster.SetFreeButtonActive(true);
        Shoot(4, "free");
        booster.SetFreeButtonActive(false);
        player()->PlayerConfig.DoubleIncome = 1;
        Shoot(5, "forever");

        Core::UI()->firstInterstitialOfferPopup->Show();
        Shoot(6, "first-interstitial");
        ASSERT_TRUE(UI::Click("UI/FirstInterstitial/Frame/Content/Buy"));
        Shoot(7, "test-purchase");
    }
};

TEST_F(AdsBoosterShotsTest, English) { ShootAll("en"); }
TEST_F(AdsBoosterShotsTest, Thai) { ShootAll("th"); }

}  // namespace
