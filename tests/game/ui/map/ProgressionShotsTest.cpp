// Pictures of the way forward, for people to look at: the real game in English, Japanese
// and Thai on the software renderer. With ZARIDID_UI_SHOTS naming a folder each language
// writes <lang>-progress-<n>-<what>.png there:
//   1 map          the map on level 4: three missions under way, a region filled
//   2 claim        a completed mission's reward, ready to take
//   3 reward       the reward popup walking through a claim
//   4 next-level   the next-level window
//   5 rank         the rank window of the new level with the cards it opens
//   6 chest        the level's chest opened in the reward popup
#include <gtest/gtest.h>

#include "engine/platform/DeviceInfo.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/ui/UIDriver.h"
#include "game/model/PlayerData.h"
#include "game/rules/missions/MissionRules.h"
#include "tests/support/GameFixture.h"

using namespace zaridid;
namespace UI = engine::UIDriver;

namespace {

class ProgressionShotsTest : public testing_support::ShotsTest {
protected:
    void Shoot(int n, const std::string& what) { ShotsTest::Shoot("progress-" + std::to_string(n) + "-" + what, 45); }
    // Half of every active mission's goal, and the first one done.
    void Progress() {
        auto& active = planet()->missions.activeMissions;
        for (size_t i = 0; i < active.size(); ++i) {
            MissionSave& m = *active[i];
            BigInt goal = m.goalsData.front().value;
            m.SetValue(i == 0 ? goal : goal * BigInt(int64_t(1 + i)) / BigInt(5));
            if (i == 0) m.CompleteMission(true);
        }
    }

    void ShootAll(const std::string& lang) {
        seed_ = 4;
        StartIn(lang);
        if (HasFatalFailure() || IsSkipped()) return;
        PlanetSave& p = *planet();
        p.currentLevel = 4;
        p.missions.DefaultStart();
        player()->SetMoneyExperience(BigInt(1250));
        player()->SetTempMoneyExperience(BigInt(1250));
        player()->SetMoneyHard(BigInt(85), true);
        ASSERT_TRUE(UI::Click("UI/Game/TabBar/Map"));
        Frames(5);
        ASSERT_EQ(p.missions.activeMissions.size(), 3u);
        p.missions.finishedMissions = {1001, 1002};
        Progress();
        Shoot(1, "map");

        ASSERT_TRUE(UI::Click("UI/Game/MapPage/Map/Missions/Panel_1/Claim"));
        Shoot(2, "claim");
        ASSERT_TRUE(UI::Click("UI/RewardDetails/Frame/Content/Take"));
        Shoot(3, "reward");
        for (int i = 0; i < 12 && Shown("UI/RewardPopup"); ++i) {
            if (Shown("UI/RewardPopup/All/Take")) UI::Click("UI/RewardPopup/All/Take");
            else UI::Click("UI/RewardPopup/One/Continue");
            Frames(45);
        }

        // Every mission of the level done: the next level opens.
        while (!p.missions.activeMissions.empty()) {
            MissionSave& m = *p.missions.activeMissions.front();
            m.SetValue(m.goalsData.front().value);
            m.CompleteMission(true);
            MissionRules::Claim(*player(), m.missionSaveId);
        }
        Frames(5);
        ASSERT_TRUE(UI::Click("UI/Game/MapPage/Map/NextLevel/Button"));
        Shoot(4, "next-level");
        ASSERT_TRUE(UI::Click("UI/NextLevel/Frame/Content/NextLevel"));
        Shoot(5, "rank");
        ASSERT_TRUE(UI::Click("UI/RankLevelUp/Frame/Content/Continue"));
        Frames(5);
        for (int i = 0; i < 12 && !Shown("UI/RewardPopup/All/Take"); ++i) {
            UI::Click("UI/RewardPopup/One/Continue");
            Frames(45);
        }
        Shoot(6, "chest");
    }
};

TEST_F(ProgressionShotsTest, English) { ShootAll("en"); }
TEST_F(ProgressionShotsTest, Japanese) { ShootAll("ja"); }
TEST_F(ProgressionShotsTest, Thai) { ShootAll("th"); }

}  // namespace
