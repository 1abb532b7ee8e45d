// When the game saves, in a full run from the first scene with a real data folder: every 10 s
// of real time, on pause, resume and quit, at once after a change of hard money; the next
// run finds the progress; the reset scene wipes it.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/startup/Core.h"
#include "game/startup/ResetProcess.h"
#include "game/runner/GameRunner.h"
#include "game/startup/ScenesLoader.h"
#include "game/model/PlayerData.h"
#include "game/ui/UICore.h"
#include "tests/game/save/SaveTestSupport.h"
#include "tests/support/RunnerFixture.h"

using namespace zaridid;

namespace {

// Starts the game from its first scene on a temporary data folder, drives it by frames and engine
// events, and checks the count of saves written and the text of the save file. Each test calls
// StartGame first, then acts and looks at the disk. Restart ends the run and begins another on the
// same folder, which belongs to the fixture and so outlasts the engine. The player and the saver
// are looked up through Core on each call, so references taken before a Restart must be fetched
// again.
class PersistenceTest : public testing_support::RunnerTest {
protected:
    void SetUp() override {
        RunnerTest::SetUp();
        folder_ = std::make_unique<save_test::TempDataFolder>();
    }
    void TearDown() override {
        // The run stops while its data folder is still there, so a write made on the way out has
        // somewhere to go. The time scale is global, and one test sets it to 0, which would
        // otherwise carry over into the next.
        run_->Stop();
        engine::Time::SetTimeScale(1);
        folder_.reset();
        RunnerTest::TearDown();
    }
    void StartGame() {
        run_->Start();
        run_->RunUntil(&Core::Initialized, 600);
        ASSERT_TRUE(Core::Initialized());
        ASSERT_TRUE(Core::Player()->Initialized());
    }
    // The app ends and starts again on the same data folder.
    void Restart() {
        run_->Quit();
        // The old engine has to be gone before the next is made: assigning make_unique directly
        // would build the second while the first still lives.
        engine_.reset();
        engine_ = std::make_unique<engine::Engine>();
        NewRun();
        StartGame();
    }
    UserDataManager& saver() { return *Core::UserDataManager(); }
    PlayerData& player() { return *Core::Player(); }
    std::string Saved() const { return folder_->Get("save"); }
    // The quotes around the value make the match exact: a search for "50" does not find "500".
    static std::string Key(const char* key, const std::string& value) {
        return std::string("\"") + key + "\":\"" + value + "\"";
    }
    // Frames of real time; the count of saves made meanwhile.
    int SavesDuring(double seconds) {
        int before = saver().SavesWritten();
        // Adding 0.5 rounds to the nearest frame; a product that came out just under 594 for 9.9 s
        // would otherwise be cut to 593.
        run_->Frames(int(seconds * 60 + 0.5));
        return saver().SavesWritten() - before;
    }

    std::unique_ptr<save_test::TempDataFolder> folder_;
};

TEST_F(PersistenceTest, EveryTenSecondsOfRealTimeAlsoWhenTheGameIsPaused) {
    StartGame();
    // Find the routine's phase: run until its next save.
    for (int i = 0; i < 11 * 60 && SavesDuring(1.0 / 60) == 0; ++i) {
    }
    engine::Time::SetTimeScale(0);
    // A value nothing else touches while the game runs.
    player().Timers.sdid = 4242;
    EXPECT_EQ(SavesDuring(9.9), 0);
    EXPECT_EQ(Saved().find("\"sdid\":4242"), std::string::npos);
    EXPECT_EQ(SavesDuring(0.2), 1);
    EXPECT_NE(Saved().find("\"sdid\":4242"), std::string::npos);
    EXPECT_EQ(SavesDuring(30), 3);
}

TEST_F(PersistenceTest, PauseResumeAndQuitEachSave) {
    StartGame();
    int before = saver().SavesWritten();
    // No frame runs between the events, so the saves are made inside the calls and the timed save
    // cannot add to the count.
    engine_->onPause.Raise(true);
    engine_->onPause.Raise(false);
    EXPECT_EQ(saver().SavesWritten(), before + 2);
    engine_->onQuit.Raise();
    EXPECT_EQ(saver().SavesWritten(), before + 3);
}

TEST_F(PersistenceTest, AQuitWhoseSaveFailsTriesOnceMoreAndThenSaysThePlayWasNotSaved) {
    StartGame();
    struct Case {
        const char* what;
        int failures;  // of the temp file's write
        bool lost;
    };
    for (const Case& c : {Case{"fails once: the second try saves", 1, false}, Case{"fails for good", 99, true}}) {
        SCOPED_TRACE(c.what);
        int tries = 0;
        UserDataManager::SetWriteFaultForTests([&](UserDataManager::WriteStep s) {
            // The && stops before ++tries for other steps, so only temp writes are counted. With
            // failures at 1 the first try fails and the second passes, as 2 <= 1 is false; with 99
            // both fail. Two tries in both cases means there is no third.
            return s == UserDataManager::WriteStep::Temp && ++tries <= c.failures;
        });
        engine_->onQuit.Raise();
        // The hook is static and refers to the locals tries and c, so it must be cleared before
        // they go out of scope.
        UserDataManager::SetWriteFaultForTests(nullptr);
        EXPECT_EQ(tries, 2);
        EXPECT_EQ(saver().QuitSaveLost(), c.lost);
        EXPECT_EQ(saver().LastSaveError().empty(), !c.lost);
    }
}

TEST_F(PersistenceTest, AChangeOfHardMoneyIsOnTheDiskBeforeTheCallReturns) {
    StartGame();
    PlayerData& p = player();
    int saves = saver().SavesWritten();

    // No frame runs from here on, so a save can only come from the call itself. The amounts go 0 +
    // 50 = 50, 50 - 20 = 30, 30 - 5 = 25, 25 + 100 = 125, with exactly one save for each change.
    p.AddMoney(MoneyType::Hard, BigInt(50), false);
    EXPECT_EQ(saver().SavesWritten(), saves + 1);
    EXPECT_NE(Saved().find(Key("MoneyHardStr", "50")), std::string::npos);

    EXPECT_TRUE(p.SpendMoney(MoneyType::Hard, BigInt(20), GameCategory::booster, GameScreen::boosters, "x", true));
    EXPECT_EQ(saver().SavesWritten(), saves + 2);
    EXPECT_NE(Saved().find(Key("MoneyHardStr", "30")), std::string::npos);

    // Every other way gems change is durable at once too: a cost list and a granted reward.
    InGamePrice price;
    price.type = ProductType::MoneyHard;
    price.value = BigInt(5);
    p.SpendMoney(price, BigInt(1), BigInt(1), true);
    EXPECT_EQ(saver().SavesWritten(), saves + 3);
    EXPECT_NE(Saved().find(Key("MoneyHardStr", "25")), std::string::npos);
    p.PlanetsSave.CurrentPlanet()->GiveReward(Reward(RewardType::MoneyHard, BigInt(100)), false);
    EXPECT_EQ(saver().SavesWritten(), saves + 4);
    EXPECT_NE(Saved().find(Key("MoneyHardStr", "125")), std::string::npos);
    EXPECT_EQ(p.MoneyHard(), BigInt(125));
}

TEST_F(PersistenceTest, TheNextRunFindsTheProgress) {
    StartGame();
    EXPECT_EQ(player().GlobalVersion, PlayerData::GLOBAL_VERSION_VALUE) << "the first run is a new game";
    player().AddMoney(MoneyType::Hard, BigInt(50), false);
    player().SetMoneySoft(BigInt(999));
    Restart();
    EXPECT_EQ(player().MoneyHard(), BigInt(50));
    EXPECT_EQ(player().MoneySoft(), BigInt(999)) << "saved at quit";
    EXPECT_EQ(player().GlobalVersion, 101);
    EXPECT_TRUE(folder_->Has("save.backup"));
    EXPECT_TRUE(folder_->Named("save.broken-").empty());
}

TEST_F(PersistenceTest, TheResetSceneWipesTheProgressAndReturnsToTheGame) {
    StartGame();
    for (const char* key : PlayerPrefsKeys()) engine::Prefs::SetInt(key, 1);
    const std::vector<const char*> device{"FPS60", "LANGUAGE", "MUSIC", "SOUND", "VIBRO"};
    for (const char* key : device) engine::Prefs::SetInt(key, 1);
    player().AddMoney(MoneyType::Hard, BigInt(50), false);
    engine_->onPause.Raise(true);  // a second save: the first one is now the backup
    const std::string backup = folder_->Get("save.backup");
    ASSERT_FALSE(backup.empty());
    // Kept to show later that the reset leaves the player data at the same address, so a pointer
    // to it stays good.
    PlayerData* same = &player();

    Core::UI()->SetState(UIState::Loading);
    engine_->Scenes().LoadSceneAsync(ResetProcess::SceneName);
    // The scene does not load inside the call above. Two frames bring the reset up and let it
    // wipe, but stop short of the new game's first save, and the checks below need that gap.
    engine_->Frame(1.0f / 60);
    engine_->Frame(1.0f / 60);
    ASSERT_NE(engine_->Scenes().FindObjectOfType<ResetProcess>(), nullptr);
    EXPECT_EQ(PlayerPrefsKeys().size(), 29u);
    for (const char* key : PlayerPrefsKeys()) EXPECT_FALSE(engine::Prefs::HasKey(key)) << key;
    for (const char* key : device) EXPECT_TRUE(engine::Prefs::HasKey(key)) << key;
    EXPECT_FALSE(folder_->Has("save"));
    EXPECT_EQ(folder_->Get("save.backup"), backup) << "the backup is not deleted";
    engine_->onPause.Raise(true);
    EXPECT_FALSE(folder_->Has("save")) << "the old progress is not written back while the reset runs";

    // The new game's first save falls within these 60 frames, and the return to the game scene
    // within the 65 further down.
    for (int i = 0; i < 60; ++i) engine_->Frame(1.0f / 60);
    ASSERT_TRUE(folder_->Has("save")) << "the new game is saved";
    EXPECT_NE(Saved().find(Key("MoneyHardStr", "0")), std::string::npos);
    EXPECT_EQ(player().MoneyHard(), BigInt(0));
    EXPECT_TRUE(player().DefaultData);
    EXPECT_EQ(folder_->Get("save.backup"), backup) << "with no save to keep, the first save leaves the backup";
    EXPECT_EQ(&player(), same) << "only the player data is made anew, not the services";

    for (int i = 0; i < 65; ++i) engine_->Frame(1.0f / 60);
    EXPECT_TRUE(Core::Loader()->IsGameScene());
    EXPECT_EQ(Core::UI()->state(), UIState::Game);
    EXPECT_EQ(engine_->Scenes().FindObjectOfType<ResetProcess>(), nullptr);

    Restart();
    EXPECT_EQ(player().MoneyHard(), BigInt(0)) << "the reset holds across a restart";
}

}  // namespace
