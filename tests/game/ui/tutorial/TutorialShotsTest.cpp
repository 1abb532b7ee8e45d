// Pictures of six moments of the tutorial in three languages, for people to look at: the
// hand on the produce button, the first purchase, the map's first mission reward, the
// booster, the first level-up and the store's free chest.
// ZARIDID_UI_SHOTS=/dir build/dev/tests/zaridid_tests --gtest_filter='TutorialShots*'
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/ui/UIDriver.h"
#include "game/config/GameData.h"
#include "game/model/PlayerData.h"
#include "game/ui/UICore.h"
#include "game/ui/tutorial/TutorialPanel.h"
#include "game/ui/tutorial/UIDialog.h"
#include "tests/game/save/SaveTestSupport.h"
#include "tests/support/GameFixture.h"

using namespace zaridid;
namespace UI = engine::UIDriver;

namespace {

class TutorialShotsTest : public testing_support::ShotsTest {
protected:
    void SetUp() override {
        ShotsTest::SetUp();
        if (IsSkipped()) return;
        folder_ = std::make_unique<save_test::TempDataFolder>();
        tutorial_ = true;
        seed_ = 3;
    }
    void TearDown() override {
        ShotsTest::TearDown();
        folder_.reset();
    }
    TutorialPanel& T() { return *Core::UI()->tutorial.Get(); }
    // A game in `lang` whose tutorial was saved at `stage`, after `prepare` changed its save.
    void StartAt(const std::string& lang, int stage, const std::function<void()>& prepare = {}) {
        StartIn(lang);
        if (prepare) prepare();
        planet()->TutorSave.tutorialStage = stage;
        StopGame();
        StartGame();
    }
    void TapHand(int hand = 0) {
        ASSERT_TRUE(T().IsHandActive(hand)) << "stage " << T().LocalStage();
        UI::TapAt(T().HandTarget(hand));
        Frames(20);
    }
    // Every mission of the level done (the level-up step).
    void FinishLevel() {
        for (const MissionData& m : Core::GameData()->Missions.missions)
            if (m.level == planet()->currentLevel) planet()->missions.finishedMissions.insert(m.id);
        planet()->missions.activeMissions.clear();
    }

    void ShootAll(const std::string& lang) {
        StartIn(lang);
        if (HasFatalFailure() || IsSkipped()) return;
        UI::Click(T().Dialog(0)->gameObject());
        Shoot("tutorial-1-produce", 240);

        StopGame();
        StartAt(lang, 300, [this] { planet()->GetStageResources(1)->SetValue(BigInt(40)); });
        Shoot("tutorial-2-first-purchase", 300);

        StopGame();
        StartAt(lang, 900, [this] {
            MissionSave& m = *planet()->missions.activeMissions.front();
            m.SetValue(m.goalsData.front().value);
            m.CompleteMission(true);
        });
        Frames(30);
        TapHand(1);  // the guide's way to the Map tab
        Shoot("tutorial-3-mission-reward", 200);
        TapHand(1);  // the mission's claim: the reward details window
        Shoot("tutorial-3b-reward-details", 40);

        StopGame();
        StartAt(lang, 950);
        Frames(30);
        TapHand();  // the Ads tab
        Shoot("tutorial-4-booster", 300);

        StopGame();
        StartAt(lang, 1100, [this] { FinishLevel(); });
        Frames(30);
        TapHand();  // the Map tab
        TapHand();  // the next-level button: the window with the tutorial's chest
        Shoot("tutorial-5-level-up", 400);

        StopGame();
        StartAt(lang, 2000);
        Frames(30);
        TapHand();  // the Store tab
        Shoot("tutorial-6-free-chest", 300);
    }

    std::unique_ptr<save_test::TempDataFolder> folder_;
};

TEST_F(TutorialShotsTest, English) { ShootAll("en"); }
TEST_F(TutorialShotsTest, Japanese) { ShootAll("ja"); }
TEST_F(TutorialShotsTest, Thai) { ShootAll("th"); }

}  // namespace
