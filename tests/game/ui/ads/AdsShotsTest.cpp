// Pictures of a rewarded video as the player meets it, for people to look at: with
// ZARIDID_UI_SHOTS naming a folder each language writes <lang>-ads-<n>-<what>.png there:
//   1 loading     the loading window waiting for a video (its close button offered)
//   2 rewarded    the advertisement playing, its reward counting down
//   3 earned      the advertisement at its end, the reward earned
#include <gtest/gtest.h>

#include "game/rules/ads/AdsMediationManager.h"
#include "game/rules/ads/SimulatedAdNetwork.h"
#include "game/ui/UICore.h"
#include "game/ui/ads/UIAdsLoading.h"
#include "tests/game/save/SaveTestSupport.h"
#include "tests/support/GameFixture.h"

using namespace zaridid;

namespace {

class AdsShotsTest : public testing_support::ShotsTest {
protected:
    void ShootAll(const std::string& lang) {
        save_test::TempDataFolder folder;
        StartIn(lang);
        if (HasFatalFailure() || IsSkipped()) return;
        // No video at first: the loading window waits.
        Core::AdNetwork()->settings.fillRate = 0;
        Frames(4, 1.0f);
        Core::UI()->adsLoading->ShowAds([] {}, AdsPlacement::money_box, "");
        Frames(40, 0.1f);
        ASSERT_TRUE(Shown("UI/AdsLoading/Frame/Close"));
        Shoot("ads-1-loading", 0);
        // A video comes: it plays over everything.
        Core::AdNetwork()->settings.fillRate = 1;
        for (int i = 0; i < 100 && !Shown("UI/AdWindow"); ++i) Frame(0.1f);
        ASSERT_TRUE(Shown("UI/AdWindow"));
        Frames(15, 0.1f);
        Shoot("ads-2-rewarded", 0);
        Frames(50, 0.1f);
        Shoot("ads-3-earned", 0);
    }
};

TEST_F(AdsShotsTest, English) { ShootAll("en"); }
TEST_F(AdsShotsTest, Thai) { ShootAll("th"); }

}  // namespace
