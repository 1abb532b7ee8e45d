// The map in the real game: the active mission's panel, its region and marker, the claim
// through the reward windows, the next-level button and a free bubble.
#include <gtest/gtest.h>

#include "engine/core/Clock.h"

#include "engine/ui/Image.h"
#include "engine/ui/UIDriver.h"
#include "game/model/PlayerData.h"
#include "game/rules/missions/MissionRules.h"
#include "game/ui/Palette.h"
#include "game/ui/UICore.h"
#include "game/ui/map/UIMap.h"
#include "tests/game/save/SaveTestSupport.h"
#include "tests/support/GameFixture.h"

using namespace zaridid;
namespace UI = engine::UIDriver;

namespace {

const std::string kMap = "UI/Game/MapPage/Map";

// Each test starts the real game on the map tab, changes the save model directly or clicks widgets
// by path, runs frames so the screen catches up, then reads shown state, texts and colours back.
// The temporary data folder belongs to the fixture and not to one run of the game, so a test can
// stop and restart the game on the same save.
class UIMapTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Made before StartGame and released only after StopGame, so the running game has its
        // folder all along.
        folder_ = std::make_unique<save_test::TempDataFolder>();
        seed_ = 3;
        StartGame();
        // A fatal failure or skip inside StartGame only returns from StartGame, so it has to be
        // checked here before anything is clicked.
        if (HasFatalFailure() || IsSkipped()) return;
        ASSERT_TRUE(UI::Click("UI/Game/TabBar/Map"));
        Frames(30);
    }
    // A path with no object counts as not shown, so a false result covers both a hidden object and
    // one that does not exist.
    bool Shown(const std::string& path) {
        engine::GameObject* obj = UI::Find(path);
        return obj && UI::IsShown(*obj);
    }
    // Looks the mission up afresh on each call. A claim changes the list, so the same index can
    // then mean another mission; at() throws if the index is past the end.
    MissionSave& Active(size_t i) { return *planet()->missions.activeMissions.at(i); }
    // Completes a mission's goal by setting what it counts, as play would.
    void Complete(MissionSave& m) {
        // Only the first goal is filled.
        const MissionGoalData& goal = m.goalsData.front();
        m.SetValue(goal.value);
        m.CompleteMission(true);
    }
    std::string Text(const std::string& path) {
        engine::GameObject* obj = UI::Find(path);
        return obj ? std::string(UI::TextOf(*obj)) : std::string("<none>");
    }
    void TearDown() override {
        StopGame();
        folder_.reset();
        GameTest::TearDown();
    }
    std::unique_ptr<save_test::TempDataFolder> folder_;
    // The alpha follows the mission's progress: 0 with nothing done, in between at 2 of 4, 255 at
    // the goal. The region must exist, as the lookup is not checked for null.
    uint8_t RegionAlpha(int id) {
        return UI::Find(kMap + "/Planet/Region_" + std::to_string(id))->GetComponent<engine::Image>()->color.a;
    }
};

TEST_F(UIMapTest, TheActiveMissionIsListedOnItsRegionAndItsClaimPaysAndBringsTheNext) {
    ASSERT_EQ(planet()->missions.activeMissions.size(), 1u) << "one mission at a time on level 1";
    EXPECT_TRUE(Shown(kMap + "/Missions/Panel_1"));
    EXPECT_FALSE(Shown(kMap + "/Missions/Panel_2"));
    EXPECT_TRUE(Shown(kMap + "/Planet/Marker_1"));
    EXPECT_FALSE(Shown(kMap + "/Missions/Panel_1/Claim"));
    const std::string goal = Text(kMap + "/Missions/Panel_1/Goal");
    EXPECT_NE(goal.find("<color"), std::string::npos) << goal;
    const int region = Active(0).regionId;
    ASSERT_GT(region, 0);
    EXPECT_EQ(RegionAlpha(region), 0);

    // The first mission: own four of manufacture 2.
    ASSERT_EQ(Active(0).missionId, 1);
    // Only the manufacture's count is set, without Complete(), so the caption, the region and the
    // claim button must follow from the mission watching that count.
    planet()->GetManufacture(2)->SetValue(BigInt(2));
    Frames(2);
    EXPECT_EQ(Text(kMap + "/Missions/Panel_1/Progress/Caption"), "2 / 4");
    EXPECT_GT(RegionAlpha(region), 0);
    EXPECT_LT(RegionAlpha(region), 255);
    planet()->GetManufacture(2)->SetValue(BigInt(4));
    Frames(2);
    EXPECT_EQ(RegionAlpha(region), 255);
    ASSERT_TRUE(Shown(kMap + "/Missions/Panel_1/Claim"));

    // Taken before the claim, so the checks below compare differences: 10 experience, 30 soft
    // money and one copy of card 101.
    const BigInt xp = player()->MoneyExperience(), soft = player()->MoneySoft();
    const int card = planet()->GetCardSaveById(101)->Value();
    player()->Timers.lastIncomeTime = engine::Clock::UtcNowTicks();  // no coin payment meanwhile
    ASSERT_TRUE(UI::Click(kMap + "/Missions/Panel_1/Claim"));
    Frames(30);
    ASSERT_TRUE(Shown("UI/RewardDetails"));
    ASSERT_TRUE(UI::Click("UI/RewardDetails/Frame/Content/Take"));
    Frames(5);
    EXPECT_TRUE(Shown("UI/RewardPopup")) << "the popup walks through what was granted";
    // The popup is still up at this point, so the rewards are granted on Take and do not wait for
    // the walk through them.
    EXPECT_EQ(player()->MoneyExperience(), xp + BigInt(10));
    EXPECT_EQ(player()->MoneySoft(), soft + BigInt(30));
    EXPECT_EQ(planet()->GetCardSaveById(101)->Value(), card + 1);
    EXPECT_EQ(planet()->missions.finishedMissions, std::set<int>({1}));
    ASSERT_EQ(planet()->missions.activeMissions.size(), 1u);
    EXPECT_EQ(Active(0).missionId, 2);
    Frames(2);
    EXPECT_NE(Text(kMap + "/Missions/Panel_1/Goal"), goal);
    EXPECT_EQ(UI::Find("UI/Game/TopPanel/Missions/Indicator_1")->GetComponent<engine::Image>()->color,
              Palette::Get("accent_lime"));
    EXPECT_EQ(Text("UI/Game/TopPanel/Missions/Text"), "1/4");
}

TEST_F(UIMapTest, ClaimedMissionsAndTheRunningOneComeBackAfterAQuit) {
    Complete(Active(0));
    ASSERT_TRUE(MissionRules::Claim(*player(), Active(0).missionSaveId));
    planet()->GetManufacture(3)->SetValue(BigInt(1));  // mission 2: own two of manufacture 3
    // The claim has moved mission 2 into the first place. Its id and region are copied out before
    // the game stops, to compare with what is loaded.
    const std::string id = Active(0).missionSaveId;
    const int region = Active(0).regionId;
    StopGame();
    StartGame();
    ASSERT_TRUE(UI::Click("UI/Game/TabBar/Map"));
    Frames(5);
    EXPECT_EQ(planet()->missions.finishedMissions, std::set<int>({1}));
    ASSERT_EQ(planet()->missions.activeMissions.size(), 1u);
    EXPECT_EQ(Active(0).missionSaveId, id) << "the same mission, not a new one";
    EXPECT_EQ(Active(0).regionId, region);
    EXPECT_EQ(Text(kMap + "/Missions/Panel_1/Progress/Caption"), "1 / 2");
    // Going from 1 to 2 after the restart reaches the goal, which shows the claim button only if
    // the loaded mission still follows the manufacture.
    planet()->GetManufacture(3)->SetValue(BigInt(2));
    Frames(2);
    EXPECT_TRUE(Shown(kMap + "/Missions/Panel_1/Claim")) << "it listens to its goal again";
}

TEST_F(UIMapTest, TheNextLevelButtonShowsOnceTheLevelsMissionsAreDone) {
    EXPECT_FALSE(Shown(kMap + "/NextLevel"));
    // A claim can bring in a next mission, so the loop takes the first one until none is left. The
    // assert on Claim also ends the test if a claim is refused, where the loop would otherwise
    // never finish.
    while (!planet()->missions.activeMissions.empty()) {
        Complete(Active(0));
        ASSERT_TRUE(MissionRules::Claim(*player(), Active(0).missionSaveId));
    }
    Frames(2);
    ASSERT_TRUE(Shown(kMap + "/NextLevel/Button"));
    ASSERT_TRUE(UI::Click(kMap + "/NextLevel/Button"));
    Frames(30);
    EXPECT_TRUE(Shown("UI/NextLevel"));
}

TEST_F(UIMapTest, AFreeBubbleShowsFromLevelThreeOnAndPaysWhenTapped) {
    planet()->currentLevel = 3;
    planet()->missions.DefaultStart();
    Frames(2);
    // 90 s of map between free bubbles; the map is on screen all along.
    for (int i = 0; i < 200 && !Shown(kMap + "/Planet/BubbleFree"); ++i) Frames(1, 0.5f);
    ASSERT_TRUE(Shown(kMap + "/Planet/BubbleFree"));
    UIMap& map = *Core::UI()->map.Get();
    // A copy, so the reward and its currency can still be read after the tap has taken the bubble
    // away.
    const MapBubbles::Bubble b = map.Bubbles().free;
    // With a reward of zero the final comparison would pass even if nothing was paid.
    ASSERT_GT(b.reward, BigInt(0));
    DeclineOffer();
    const BigInt before = b.money == MoneyType::Soft ? player()->MoneySoft() : player()->MoneyExperience();
    ASSERT_TRUE(UI::Click(kMap + "/Planet/BubbleFree"));
    Frames(2);
    const BigInt after = b.money == MoneyType::Soft ? player()->MoneySoft() : player()->MoneyExperience();
    EXPECT_GE(after - before, b.reward) << "paid at once (income may add to coins meanwhile)";
    EXPECT_FALSE(Shown(kMap + "/Planet/BubbleFree"));
}

}  // namespace
