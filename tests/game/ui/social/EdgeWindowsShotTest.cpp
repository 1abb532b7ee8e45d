// The consent, rating, quit and social reward popups and the slot machine mid-spin, drawn
// over the real game in English, Japanese and Thai for people to look at: with
// ZARIDID_UI_SHOTS naming a folder each writes <lang>-edge-<what>.png there.
#include <gtest/gtest.h>

#include "engine/platform/Prefs.h"
#include "engine/platform/Url.h"
#include "engine/ui/UIDriver.h"
#include "game/ui/UICore.h"
#include "game/ui/slots/UISlotMachine.h"
#include "game/ui/social/UIGDPR.h"
#include "game/ui/social/UIInstagramReward.h"
#include "game/ui/social/UIQuit.h"
#include "game/ui/social/UIRateUs.h"
#include "tests/support/GameFixture.h"

using namespace zaridid;

namespace {

class EdgeWindowsShotTest : public testing_support::ShotsTest, public testing::WithParamInterface<const char*> {};

}  // namespace

TEST_P(EdgeWindowsShotTest, EdgeWindows) {
    engine::Url::SetOpener([](const std::string&) { return true; });
    consentAnswered_ = false;
    StartIn(GetParam());
    if (HasFatalFailure() || IsSkipped()) return;
    UICore& ui = *Core::UI();
    ASSERT_TRUE(ui.gdpr->Active());
    Shoot("edge-consent");
    ui.gdpr->Hide();
    PastTheFirstOffer();

    ui.rateus->Show();
    ui.rateus->SelectStar(3);
    Shoot("edge-rating");
    ui.rateus->Hide();

    ui.instagramReward->Show();
    Shoot("edge-social-reward");
    ui.instagramReward->Hide();

    ui.BackKey();
    ASSERT_TRUE(ui.quit->Active());
    Shoot("edge-quit");
    ui.quit->Hide();

    UISlotMachine* slots = UISlotMachine::Instance();
    ASSERT_NE(slots, nullptr);
    slots->Show();
    Frames(40);
    ASSERT_TRUE(slots->Spin());
    Shoot("edge-slots-spinning", 50);
    EXPECT_TRUE(slots->Spinning()) << "still turning in the picture";
    Frames(240);
    EXPECT_FALSE(slots->Spinning());
    Shoot("edge-slots-landed", 10);
    engine::Url::SetOpener({});
}

INSTANTIATE_TEST_SUITE_P(Languages, EdgeWindowsShotTest, testing::Values("en", "ja", "th"));
