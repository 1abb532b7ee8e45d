// The settings screens and the main screen under the reading aids, for people to look at:
// with ZARIDID_UI_SHOTS naming a folder each language writes <lang>-<name>.png there:
//   settings-popup   the main screen's settings popup, with the way to the settings window
//   settings         the settings window
//   reset            the reset confirmation
//   export           the save written out as text
//   import           where to put a save text to bring it back
//   main-scientific  a late game's main screen in the scientific notation
//   main-large       the same in large text
//   settings-large   the settings window in large text
// Only cheap checks that each picture shows what it is meant to; no pixel is compared.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/ui/UIDriver.h"
#include "game/config/GameData.h"
#include "game/model/PlayerData.h"
#include "game/services/LocalSettings.h"
#include "game/ui/UICore.h"
#include "tests/game/save/SaveTestSupport.h"
#include "tests/support/GameFixture.h"

using namespace zaridid;
namespace UI = engine::UIDriver;

namespace {

class SettingsShotsTest : public testing_support::ShotsTest {
protected:
    void SetUp() override {
        ShotsTest::SetUp();
        if (IsSkipped()) return;
        folder_ = std::make_unique<save_test::TempDataFolder>();
    }
    void TearDown() override {
        StopGame();
        folder_.reset();
        ShotsTest::TearDown();
    }
    void Open(const std::string& path) {
        ASSERT_TRUE(TapAsPlayer(path)) << path;
        Frames(30);
    }
    // A player some way in: every stage open and amounts far past the short letters.
    void BigNumbers() {
        PlayerData& p = *player();
        PlanetSave& planet = *p.PlanetsSave.CurrentPlanet();
        BigInt amount = BigInt::Parse("487000000000000000000000");
        for (auto& stage : planet.stageResources) {
            stage->UnlockStageResource();
            stage->SetValue(amount);
            amount = amount * BigInt(173400);
        }
        for (auto& m : *planet.manufactures) {
            m->isLocked = false;
            m->SetValue(BigInt(1234567));
        }
        const BigInt soft = BigInt::Parse("1234000000000000000000000000000000000000000000");
        p.SetMoneySoft(soft);
        p.SetTempMoneySoft(soft);
        p.SetMoneyHard(BigInt(12480), true);
        p.SetMoneyExperience(BigInt(4875000));
        p.SetTempMoneyExperience(BigInt(4875000));
        Frames(5);
    }

    void ShootAll(const std::string& lang) {
        StartIn(lang);
        if (HasFatalFailure()) return;
        PastTheFirstOffer();
        Open("UI/Game/TopPanel/Settings");
        EXPECT_TRUE(Shown("UI/Settings/Frame/Content/More"));
        Shoot("settings-popup");
        Open("UI/Settings/Frame/Content/More");
        EXPECT_TRUE(Shown("UI/SettingsWindow/Frame/Content/Reset"));
        Shoot("settings");
        Open("UI/SettingsWindow/Frame/Content/Reset");
        EXPECT_TRUE(Shown("UI/Reset/Frame/Content/Yes"));
        Shoot("reset");
        Open("UI/Reset/Frame/Content/No");
        Open("UI/SettingsWindow/Frame/Content/Save/Export");
        EXPECT_TRUE(Shown("UI/SaveTransfer/Frame/Content/PreviewBox/Preview"));
        Shoot("export");
        Open("UI/SaveTransfer/Frame/Close");
        Open("UI/SettingsWindow/Frame/Content/Save/Import");
        EXPECT_TRUE(Shown("UI/SaveTransfer/Frame/Content/Import"));
        Shoot("import");
        Open("UI/SaveTransfer/Frame/Close");
        Open("UI/SettingsWindow/Frame/Content/Numbers/Scientific");
        Open("UI/SettingsWindow/Frame/Close");
        Open("UI/Settings/Frame/Close");
        BigNumbers();
        EXPECT_EQ(UI::TextOf(*UI::Find("UI/Game/TopPanel/SoftMoney/Caption")), "1.23e45");
        Shoot("main-scientific");
        Core::LocalSettings()->SetLargeText(true);
        Shoot("main-large");
        Open("UI/Game/TopPanel/Settings");
        Open("UI/Settings/Frame/Content/More");
        Shoot("settings-large");
    }

    std::unique_ptr<save_test::TempDataFolder> folder_;
};

TEST_F(SettingsShotsTest, English) { ShootAll("en"); }
TEST_F(SettingsShotsTest, Japanese) { ShootAll("ja"); }
TEST_F(SettingsShotsTest, Thai) { ShootAll("th"); }

}  // namespace
