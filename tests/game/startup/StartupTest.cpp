/*
 * Runs the whole start-up on the fixture's runner and checks the order of its steps and the state
 * it leaves behind, then tries the connection check and the loading bar by themselves. The run
 * tests share one path: start the runner, step frames until Core reports itself initialized, then
 * read the services through Core's static accessors. The start-up steps are read twice, from
 * Core's own list and from the log, and both must agree.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "game/rules/ads/BannerManager.h"
#include "game/rules/ads/PeriodicAds.h"
#include "game/startup/Core.h"
#include "game/ui/GameManager.h"
#include "game/startup/PoolController.h"
#include "game/startup/ScenesLoader.h"
#include "game/runner/GameRunner.h"
#include "game/model/PlayerData.h"
#include "game/services/SocialSdk.h"
#include "game/ui/UICore.h"
#include "game/ui/UILoader.h"
#include "tests/support/RunnerFixture.h"

using namespace zaridid;

namespace {
class StartupTest : public testing_support::RunnerTest {
protected:
    // Frames until the Game scene runs; returns how many it took.
    int StartGame(int limit = 600) {
        run_->Start();
        // The frame count does not say whether the flag came up or the limit ran out, so the tests
        // assert Core::Initialized() before relying on anything else.
        return run_->RunUntil(&Core::Initialized, limit);
    }
};
}  // namespace

TEST_F(StartupTest, ServicesAreCreatedInTheDocumentedOrder) {
    // The pointer is kept to compare after the run: start-up must initialize this same object, not
    // put another in its place, or references taken early would go stale.
    PlayerData* early = Core::Player();
    ASSERT_NE(early, nullptr) << "the player data exists before any component";
    StartGame();
    ASSERT_TRUE(Core::Initialized());
    const std::vector<std::string> expected = {
        "ScenesLoader",   "AdQualityInitializer", "Localization",   "SocialSdk",
        "Preload loaded", "GameData",             "GameSettings",   "icon lookups",
        "LocalSettings",  "GameSettings.Init",    "GameData.Init",  "UserDataManager",
        "AuthManager",    "GlobalEvents",         "AudioManager",   "TimeManager",
        "AdsMediationManager", "TimersManager",   "PeriodicAds",    "AnalyticsManager",
        "AttributionManager", "BannerManager",    "NotificationsManager", "Vibrator",
        "OffersManager",  "RewardSpriteProvider", "Ads.Init",       "UI.Init",
        "Audio.Init",     "Timers.Init",          "UserDataManager.LoadLocal", "loading Game",
        "Game loaded"};
    EXPECT_EQ(Core::StartupSteps(), expected);
    // The log tells the same story in the same order.
    int last = -1;
    // Each search begins just past the previous hit, so a step logged too early is not accepted,
    // while unrelated lines in between do no harm. Starting from -1 lets the first step match at
    // index 0.
    for (auto& step : expected) {
        int at = log_->IndexOf("[Core] " + step, last + 1);
        ASSERT_GT(at, last) << step;
        last = at;
    }
    EXPECT_EQ(Core::Player(), early);
    EXPECT_TRUE(Core::Player()->Initialized());
}

TEST_F(StartupTest, ReachesTheGameSceneWithEveryServiceAndTheGameState) {
    int frames = StartGame();
    ASSERT_TRUE(Core::Initialized());
    // 0.5 s of waiting at 60 fps plus a few frames of scene loads.
    EXPECT_GE(frames, 30);
    // Waiting takes 0.5 * 60 = 30 frames, which leaves ten for scene loads; the much larger limit
    // in StartGame would let a slower start pass.
    EXPECT_LE(frames, 40);
    EXPECT_TRUE(Core::Loader()->IsGameScene());
    EXPECT_EQ(Core::UI()->state(), UIState::Game);
    EXPECT_FALSE(Core::UI()->loader->Active());
    EXPECT_TRUE(Core::ConnectionCompleted());
    // Completed means that the connection step has finished, not that there is a connection, so
    // the two flags differ here.
    EXPECT_FALSE(Core::Connected()) << "the game goes offline";
    EXPECT_TRUE(Core::Banner()->ActiveBanner());
    EXPECT_TRUE(Core::PeriodicAds()->Started());
    EXPECT_EQ(audio_.CurrentMusic(), "Audio/Music/lobby");
    EXPECT_EQ(SocialSdk::Activations(), 1);
    // The casts to void* let pointers of unrelated types share one list; they are only compared
    // with null.
    for (void* service : {(void*)Core::Instance(), (void*)Core::UI(), (void*)Core::AuthManager(),
                          (void*)Core::UserDataManager(), (void*)Core::Audio(), (void*)Core::Time(),
                          (void*)Core::Ads(), (void*)Core::Timers(), (void*)Core::Localizator(),
                          (void*)Core::PeriodicAds(), (void*)Core::Analytics(), (void*)Core::Attribution(),
                          (void*)Core::Notifications(), (void*)Core::Vibro(), (void*)Core::AdQuality(),
                          (void*)Core::OffersManager(), (void*)Core::RewardSpriteProvider(),
                          (void*)Core::GameData(), (void*)Core::GameSettings(), (void*)Core::LocalSettings()})
        EXPECT_NE(service, nullptr);
    // Services made by CreateInstance are children of Core named after their class.
    EXPECT_NE(engine_->Scenes().FindPath("Core/TimeManager"), nullptr);
    EXPECT_NE(engine_->Scenes().FindPath("Core/GlobalEvents"), nullptr);
    // The economy tick made its effect pools.
    EXPECT_EQ(Core::FindPool(GameManager::ExpEffect)->objectsNumber, 10);
    EXPECT_EQ(Core::FindPool(GameManager::SoftEffect)->objectsNumber, 3);
    EXPECT_EQ(Core::FindPool(GameManager::HardEffect)->objectsNumber, 3);
}

TEST_F(StartupTest, TheGameSceneLoadsOnlyOnce) {
    StartGame();
    ASSERT_TRUE(Core::Initialized());
    auto steps = Core::StartupSteps().size();
    Core::Instance()->CheckConnection(false);
    Core::Instance()->CheckConnection(true);
    // A scene load asked for by either call would need frames to run, so ten pass before the steps
    // are counted again.
    for (int i = 0; i < 10; ++i) engine_->Frame(1.0f / 60);
    EXPECT_EQ(Core::StartupSteps().size(), steps);
}

TEST_F(StartupTest, CheckConnectionWithCheckDoesNothingBeforeARemoteLogin) {
    engine_->Scenes().LoadSceneAsync(ScenesLoader::First);
    // One frame is enough to bring Core into being but far short of the full start-up, so the
    // check runs before any login.
    engine_->Frame(1.0f / 60);
    ASSERT_NE(Core::Instance(), nullptr);
    Core::Instance()->CheckConnection(true);
    EXPECT_FALSE(Core::ConnectionCompleted());
}

TEST_F(StartupTest, LoadingBarCreepsButNeverPassesEightyPercentUntilComplete) {
    engine::GameObject& root = ActiveScene().CreateObject("UI");
    root.AddComponent<engine::Canvas>();
    // The loader is built on a bare canvas without starting the runner, so only the frames below
    // move its bar.
    UILoader& loader = UILoader::Build(root);
    loader.Show();
    EXPECT_EQ(loader.progressVal, 0);
    float previous = 0;
    // 3000 frames of 0.1 s make 300 simulated seconds, long enough for the slowing bar to come
    // within 0.0001 of its cap.
    for (int i = 0; i < 3000; ++i) {
        engine_->Frame(0.1f);
        ASSERT_GE(loader.progressVal, previous) << "the bar never goes back";
        ASSERT_LE(loader.progressVal, 0.8f);
        previous = loader.progressVal;
    }
    EXPECT_NEAR(loader.progressVal, 0.8f, 1e-4) << "it does get there, slowing down on the way";
    // The fill is drawn through its right anchor: with no offset, a progress of 0.8 ends the bar
    // at 80% of its parent's width.
    EXPECT_FLOAT_EQ(loader.progress->rect.anchorMax.x, loader.progressVal);
    EXPECT_EQ(loader.progress->rect.offsetMax.x, 0);
    loader.SetComplete();
    // Completion lifts the cap, and a single frame takes the bar from about 0.8 to 1.
    engine_->Frame(0.1f);
    EXPECT_FLOAT_EQ(loader.progressVal, 1);
    EXPECT_FLOAT_EQ(loader.progress->rect.anchorMax.x, 1);
    loader.Hide();
    loader.Show();
    EXPECT_EQ(loader.progressVal, 0) << "showing the loader starts the bar over";
}
