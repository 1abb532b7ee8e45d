// A returning player as the screen shows it, for people to look at: a short first session
// with a few taps and purchases, three hours away, then the start of the next session with
// the money box, and the top panel once it is closed. With ZARIDID_UI_SHOTS naming a folder
// each language writes <lang>-welcome-back-box.png and <lang>-welcome-back-top.png there.
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/UIDriver.h"
#include "game/model/PlayerData.h"
#include "tests/game/save/SaveTestSupport.h"
#include "tests/support/GameFixture.h"

using namespace zaridid;

namespace {

const std::string kCell1 = "UI/Game/Main/Stages/Stage1/List/Content/Cell_1";

class WelcomeBackShotsTest : public testing_support::ShotsTest {
protected:
    void SetUp() override {
        ShotsTest::SetUp();
        folder_ = std::make_unique<save_test::TempDataFolder>();
    }
    void TearDown() override {
        ShotsTest::TearDown();
        folder_.reset();
    }
    void ComeBackIn(const std::string& lang) {
        StartIn(lang);
        if (HasFatalFailure() || IsSkipped()) return;
        PastTheFirstOffer();
        // A few taps and purchases, so the planet earns and the cells produce.
        for (int i = 0; i < 40; ++i) {
            TapAsPlayer(kCell1 + "/Produce");
            TapAsPlayer(kCell1 + "/Buy");
            Frames(30);
        }
        StopGame();
        Away(3 * 3600 + 17 * 60);
        StartGame();
        if (HasFatalFailure()) return;
        for (int i = 0; i < 600 && !Shown("UI/MoneyBox"); ++i) Frames(1);
        ASSERT_TRUE(Shown("UI/MoneyBox"));
        Shoot("welcome-back-box");
        ASSERT_TRUE(TapAsPlayer("UI/MoneyBox/Frame/Content/Take"));
        Frames(40);
        DeclineOffer();
        Frames(25);  // the coin bar part way
        Shoot("welcome-back-top", 0);
    }

    std::unique_ptr<save_test::TempDataFolder> folder_;
};

}  // namespace

TEST_F(WelcomeBackShotsTest, English) { ComeBackIn("en"); }
TEST_F(WelcomeBackShotsTest, Thai) { ComeBackIn("th"); }
