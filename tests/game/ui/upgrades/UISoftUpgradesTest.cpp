// The soft upgrades page driven as a player would: read the cells, buy by tapping.
#include <gtest/gtest.h>

#include "game/startup/Core.h"
#include "game/ui/main/LockedTexts.h"
#include "game/ui/upgrades/UISoftUpgrades.h"
#include "tests/support/EconomyUiFixture.h"

using namespace zaridid;
using engine::UIDriver::Find;

namespace {

class UISoftUpgradesTest : public testing_support::EconomyUiTest {
protected:
    // Brings up the page on a new game. The order matters: the game exists before the page is
    // built and filled from it, the economy tick works out the income per second, and the two
    // frames that follow let the page show it.
    UISoftUpgrades& Page() {
        NewGame();
        UISoftUpgrades& page = BuildSoftUpgradesPage(*ui_);
        page.UpdateData();
        page.Show();
        Tick();
        Frames(2);
        return page;
    }
    // Dereferences the found object unchecked, so the path has to name an object that exists; a
    // hidden one is fine.
    static std::string Text(const char* path) { return std::string(engine::UIDriver::TextOf(*Find(path))); }
    static bool Shown(const char* path) { return engine::UIDriver::IsShown(*Find(path)); }
};

TEST_F(UISoftUpgradesTest, CellsShowThePlanetsStages) {
    UISoftUpgrades& page = Page();
    // The fixture configures stages 1 and 2; the other cells have nothing to show.
    EXPECT_TRUE(Shown("UI/SoftUpgrades/List/Content/Cell1"));
    EXPECT_TRUE(Shown("UI/SoftUpgrades/List/Content/Cell2"));
    for (const char* p : {"UI/SoftUpgrades/List/Content/Cell3", "UI/SoftUpgrades/List/Content/Cell5"})
        EXPECT_FALSE(Shown(p)) << p;
    // The size tag is 0.78 of a font size: 52 gives 40.56 in the cell and 72 gives 56.16 in the
    // header. The 3 is stage 1's defaultUpgradeIncome at its first level.
    EXPECT_EQ(Text("UI/SoftUpgrades/List/Content/Cell1/Income"), "+3/<size=40.56>sec</size>");
    EXPECT_EQ(Text("UI/SoftUpgrades/Header/Income"), "3/<size=56.16>sec</size>");
    // 100 of the stage held, 5000 needed: the goal bar, no button.
    EXPECT_TRUE(Shown("UI/SoftUpgrades/List/Content/Cell1/Goal"));
    EXPECT_FALSE(Shown("UI/SoftUpgrades/List/Content/Cell1/Buy"));
    EXPECT_EQ(Text("UI/SoftUpgrades/List/Content/Cell1/Goal/Caption"), "100 / 5K");
    // 100 held of 5000 needed is 100 / 5000 = 0.02 of the bar.
    EXPECT_FLOAT_EQ(engine::UIDriver::FillOf(*Find("UI/SoftUpgrades/List/Content/Cell1/Goal/Fill")), 0.02f);
    // Cell indices start at 0 while the object names start at 1, so index 0 is Cell1, which holds
    // stage 1.
    EXPECT_EQ(page.GetSoftUpgradeCell(0)->resourceId, 1);
    EXPECT_EQ(page.GetSoftUpgradeCell(7), nullptr);
}

TEST_F(UISoftUpgradesTest, BuyingByTappingSpendsTheStageAndRaisesIncome) {
    UISoftUpgrades& page = Page();
    int clicked = 0;
    page.GetSoftUpgradeCell(0)->OnButtonClicked.Add([&] { ++clicked; });
    // 200 more than the 5000 price, so the purchase leaves a remainder that tells spending the
    // price apart from emptying the stage.
    Stage(1).SetValue(BigInt(5200));
    Frames(1);
    ASSERT_TRUE(Shown("UI/SoftUpgrades/List/Content/Cell1/Buy"));
    EXPECT_FALSE(Shown("UI/SoftUpgrades/List/Content/Cell1/Goal"));
    ASSERT_TRUE(engine::UIDriver::IsReachable(*Find("UI/SoftUpgrades/List/Content/Cell1/Buy")));

    ASSERT_TRUE(engine::UIDriver::Click("UI/SoftUpgrades/List/Content/Cell1/Buy"));
    EXPECT_EQ(clicked, 1);
    // 5200 - 5000 = 200. These checks run before another Tick or Frames call, so the purchase must
    // already show once Click returns.
    EXPECT_EQ(Stage(1).Value(), BigInt(200));
    EXPECT_EQ(Stage(1).currentGoalIndex, 2);
    EXPECT_FALSE(Shown("UI/SoftUpgrades/List/Content/Cell1/Buy"));
    EXPECT_EQ(Text("UI/SoftUpgrades/List/Content/Cell1/Goal/Caption"), "200 / 5M");

    Tick();  // the tick now pays level 2
    Frames(1);
    // Two levels at 3 each make 6 per second.
    EXPECT_EQ(planet().currentSoftPerSecond, 6);
    EXPECT_EQ(Text("UI/SoftUpgrades/Header/Income"), "6/<size=56.16>sec</size>");
}

TEST_F(UISoftUpgradesTest, TextsChangeOnlyWithTheirNumbers) {
    Page();
    engine::Text* caption = Find("UI/SoftUpgrades/List/Content/Cell1/Goal/Caption")->GetComponent<engine::Text>();
    caption->SetText("marker");  // a rebuild from unchanged numbers would overwrite it
    Frames(3);
    EXPECT_EQ(caption->GetText(), "marker");
    // The counterpart of the marker check: a changed amount must replace the marker, which proves
    // the caption is still being updated.
    Stage(1).SetValue(BigInt(300));
    Frames(1);
    EXPECT_EQ(caption->GetText(), "300 / 5K");
}

// {0} takes the amount and {1} takes 0.78 of the font size, written without trailing zeros: 50
// gives 39, not 39.00.
TEST(PerSecondTextTest, SizeTagCarriesTheScaledFontSize) {
    struct Case {
        float fontSize;
        const char* text;
    } cases[] = {{40, "+7/<size=31.2>sec</size>"}, {50, "+7/<size=39>sec</size>"}, {52, "+7/<size=40.56>sec</size>"}};
    for (const Case& c : cases) EXPECT_EQ(PerSecondText("+{0}/<size={1}>sec</size>", "7", c.fontSize), c.text);
}

}  // namespace

TEST_F(UISoftUpgradesTest, AStageNotOpenSaysWhatOpensItInPlaceOfItsIncome) {
    Page();
    const char* cell = "UI/SoftUpgrades/List/Content/Cell2";
    ASSERT_TRUE(Stage(2).isLocked) << "the fixture's second stage starts locked";
    const std::string why = LockedTexts::Stage(Core::Localizator(), *data_->StageResources.GetStageResourceById(2), *data_, planet());
    // Without this, an empty reason would match an empty label and the comparison below would
    // prove nothing.
    ASSERT_FALSE(why.empty());
    EXPECT_TRUE(Shown("UI/SoftUpgrades/List/Content/Cell2/Locked"));
    EXPECT_EQ(Text("UI/SoftUpgrades/List/Content/Cell2/Locked"), why);
    for (const char* part : {"Income", "IncomeChange", "Goal", "Buy"})
        EXPECT_FALSE(Shown((std::string(cell) + "/" + part).c_str())) << part;

    Stage(2).UnlockStageResource();
    Frames(1);
    EXPECT_FALSE(Shown("UI/SoftUpgrades/List/Content/Cell2/Locked"));
    // Buy is left out because a cell shows either the goal bar or the button, and here the goal is
    // not yet reached.
    for (const char* part : {"Income", "IncomeChange", "Goal"})
        EXPECT_TRUE(Shown((std::string(cell) + "/" + part).c_str())) << part;
}

TEST_F(UISoftUpgradesTest, ABoughtLevelRisesWhatItAddsFromTheRow) {
    Page();
    EXPECT_FALSE(Shown("UI/SoftUpgrades/List/Content/Cell1/Raised"));
    Stage(1).SetValue(BigInt(5200));
    Frames(1);
    ASSERT_TRUE(engine::UIDriver::Click("UI/SoftUpgrades/List/Content/Cell1/Buy"));
    EXPECT_TRUE(Shown("UI/SoftUpgrades/List/Content/Cell1/Raised"));
    // The label carries the gain of the level, 6 - 3 = 3, not the new total of 6.
    EXPECT_EQ(Text("UI/SoftUpgrades/List/Content/Cell1/Raised"), "+3/<size=43.68>sec</size>");
    // 90 frames of 1/60 s are 1.5 s, by which time the label has to be gone.
    Frames(90);
    EXPECT_FALSE(Shown("UI/SoftUpgrades/List/Content/Cell1/Raised"));
}
