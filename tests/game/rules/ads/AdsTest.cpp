// The advertising layer over the simulated network: loads and their retries, what a rewarded
// video pays in each ending, and when the periodic interstitial may show.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/Clock.h"
#include "game/model/PlayerData.h"
#include "game/rules/ads/AdsMediationManager.h"
#include "game/rules/ads/BannerManager.h"
#include "game/rules/ads/PeriodicAds.h"
#include "game/rules/ads/SimulatedAdNetwork.h"
#include "tests/game/save/SaveTestSupport.h"
#include "tests/support/EconomyFixture.h"

using namespace zaridid;

namespace {

// Wires the mediation layer and the periodic trigger to a simulated network in the active scene.
// The network hands its closing callback to the fixture, so a test ends an advertisement itself:
// close_(true) for one watched to the end, close_(false) for one closed early. Tests then run a
// few frames before they look at the outcome.
class AdsTest : public testing_support::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        NewGame();
        GameClock();
        engine::Scene& scene = *engine_->Scenes().ActiveScene();
        network_ = &scene.CreateObject("Network").AddComponent<SimulatedAdNetwork>();
        // The waits in the tests are built on this: a load that follows a show is given 2.5 s or
        // more before readiness is expected.
        network_->settings.loadSeconds = 2;
        network_->settings.adSeconds = 5;
        // The test plays the advertisement: it decides how it ends.
        network_->present = [this](SimulatedAdNetwork::Format format, std::function<void(bool)> closed) {
            presented_ = format;
            close_ = std::move(closed);
        };
        ads_ = &scene.CreateObject("Ads").AddComponent<AdsMediationManager>();
        ads_->interstitialAdUnitId = "i1";
        ads_->rewardedAdUnitId = {"r1"};
        ads_->bannerAdUnitId = "b1";
        ads_->SetNetwork(network_);
        ads_->setMuted = [this](bool m) { muted_ = m; };
        ads_->onRewardedAdsShown.Add([this] { ++paidEvents_; });
        ads_->onRewardedEndedUnpaid.Add([this] { ++unpaid_; });
        periodic_ = &scene.CreateObject("Periodic").AddComponent<PeriodicAds>();
        // The callbacks read the fixture's fields at the time of the call, so a test can change
        // tutorial_ or defaultTimeout_ after binding and the next trigger sees it.
        periodic_->Bind({.mediation = ads_,
                         .player = [this] { return &player(); },
                         .defaultTimeout = [this] { return defaultTimeout_; },
                         .inGameScene = [] { return true; },
                         .tutorialShowing = [this] { return tutorial_; },
                         .openFirstInterstitialPopup = [this] { ++firstPopups_; }});
    }
    void Run(double seconds, float dt = 0.1f) {
        // Run(0.3) makes three frames of 0.1 s. The small margin keeps a sum that lands just short
        // of the target from adding one more frame.
        for (double t = 0; t < seconds - 1e-6; t += dt) engine_->Frame(dt);
    }
    // Initialised, and the first loads done.
    void Ready() {
        ads_->Init();
        // One second until the loads begin and two for loading make 3 s, which leaves a second to
        // spare.
        Run(4);
        // A failed ASSERT here returns from Ready alone; the calling test carries on.
        ASSERT_TRUE(ads_->IsVideoReady(AdsPlacement::map_bubble));
        ASSERT_TRUE(ads_->IsVideoReady(AdsPlacement::periodic));
    }

    SimulatedAdNetwork* network_ = nullptr;
    AdsMediationManager* ads_ = nullptr;
    PeriodicAds* periodic_ = nullptr;
    // Doubles as the sign that an advertisement is on screen, so a test that shows several must
    // clear it after calling it, or the old callback passes for a new show.
    std::function<void(bool)> close_;
    SimulatedAdNetwork::Format presented_{};
    bool muted_ = false, tutorial_ = false;
    // defaultTimeout_ is the pause in seconds after an interstitial; 0 stands for interstitials
    // switched off.
    int paidEvents_ = 0, unpaid_ = 0, firstPopups_ = 0, defaultTimeout_ = 90;
};

TEST_F(AdsTest, LoadsBeginASecondAfterInitialisationAndAFailedLoadIsRetriedEveryThreeSeconds) {
    network_->settings.fillRate = 0;
    ads_->Init();
    EXPECT_FALSE(ads_->IsVideoReady(AdsPlacement::money_box)) << "nothing before the network is up";
    Run(3.5);  // a second to the first loads, two for each
    EXPECT_FALSE(ads_->IsVideoReady(AdsPlacement::money_box)) << "the first load finds no fill";
    EXPECT_TRUE(log_->Contains("failed to load (204); again in 3 s"));
    // Fill comes back: the retry, three seconds after the failure, loads it.
    network_->settings.fillRate = 1;
    // This reaches 6 s. The first load failed at about 3 s, so the retry is at best just starting
    // and cannot have finished.
    Run(2.5);
    EXPECT_FALSE(ads_->IsVideoReady(AdsPlacement::money_box)) << "the retry waits its three seconds";
    // Failure at 3 s, three seconds of waiting and two of loading put the video at about 8 s; this
    // runs to 9 s.
    Run(3);
    EXPECT_TRUE(ads_->IsVideoReady(AdsPlacement::money_box));
    EXPECT_TRUE(ads_->IsVideoReady(AdsPlacement::periodic));
}

// How a rewarded video ends decides what it pays: exactly once when watched, never otherwise,
// and in every case the next video is asked for so the button works again.
TEST_F(AdsTest, ARewardedVideoPaysOnceWhenWatchedToTheEndAndNothingOtherwise) {
    struct Case {
        const char* name;
        bool displayFails;
        bool watched;
        // Expected number of reward callbacks and of paid events alike; the unpaid event is
        // expected 1 - paid times, so each show ends in exactly one of the two.
        int paid;
    };
    for (const Case c : {Case{"watched", false, true, 1}, Case{"closed early", false, false, 0},
                         Case{"display failed", true, false, 0}}) {
        SCOPED_TRACE(c.name);
        Ready();
        int calls = 0;
        paidEvents_ = unpaid_ = 0;
        network_->settings.displayFailRate = c.displayFails ? 1.0f : 0.0f;
        ads_->ShowRewarded([&] { ++calls; }, AdsPlacement::map_bubble, "bubble");
        Run(0.3);
        // When the display fails, the network never hands over a closing callback, so there is
        // nothing to close and the outcome must arrive by itself.
        if (!c.displayFails) {
            ASSERT_TRUE(close_) << "the advertisement is on screen";
            EXPECT_EQ(presented_, SimulatedAdNetwork::Format::Rewarded);
            EXPECT_TRUE(muted_);
            close_(c.watched);
            close_ = nullptr;
            Run(0.3);
        }
        EXPECT_EQ(calls, c.paid);
        EXPECT_EQ(paidEvents_, c.paid);
        EXPECT_EQ(unpaid_, 1 - c.paid);
        // Sound must come back in the failed case too, where no advertisement was closed.
        EXPECT_FALSE(muted_);
        EXPECT_FALSE(ads_->ShowingRewarded());
        network_->settings.displayFailRate = 0;
        // Long enough for the two-second load that follows the show, whichever way it ended.
        Run(2.5);
        EXPECT_TRUE(ads_->IsVideoReady(AdsPlacement::map_bubble)) << "the next one is loaded";
    }
}

TEST_F(AdsTest, ASecondShowWhileOneIsPlayingIsRefusedAndTheRewardIsNotPaidTwice) {
    Ready();
    int first = 0, second = 0;
    ads_->ShowRewarded([&] { ++first; }, AdsPlacement::money_box, "");
    Run(0.3);
    // The refused call's callback is dropped, not queued: second stays 0 even after the first
    // video has closed and paid.
    ads_->ShowRewarded([&] { ++second; }, AdsPlacement::money_box, "");
    ASSERT_TRUE(close_);
    close_(true);
    // A network that reports the reward twice pays once.
    network_->events.rewardReceived("r1", "reward", 1);
    // No frame runs between the close and the extra report, so both have arrived before the counts
    // are checked.
    Run(0.3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(paidEvents_, 1);
}

TEST_F(AdsTest, ComingBackAfterMoreThanTwoMinutesAsksForAFreshVideo) {
    Ready();
    ads_->ShowRewarded(nullptr, AdsPlacement::money_box, "");
    Run(0.3);
    network_->settings.fillRate = 0;  // the reload after the show finds nothing
    close_(true);
    // Covers the two-second reload, which fails, and ends before the retry three seconds later
    // could bring a video in.
    Run(3);
    ASSERT_FALSE(ads_->IsVideoReady(AdsPlacement::money_box));
    network_->settings.fillRate = 1;
    // Ready and the reload have already made requests; clearing the log leaves the resume as the
    // one to be judged.
    log_->entries.clear();
    ads_->OnApplicationPause(true);
    // 90 s and the later 180 s lie on either side of the two-minute limit.
    Advance(90);
    ads_->OnApplicationPause(false);
    EXPECT_FALSE(log_->Contains("requesting rewarded")) << "a minute and a half is not enough";
    ads_->OnApplicationPause(true);
    Advance(180);
    ads_->OnApplicationPause(false);
    EXPECT_TRUE(log_->Contains("requesting rewarded r1"));
}

TEST_F(AdsTest, TheNetworkSettingsFileTurnsFormatsOffAndABrokenOneKeepsTheDefaults) {
    save_test::TempDataFolder folder;
    // The interstitial key is left out on purpose: a missing key keeps its default, which the
    // check on good.interstitial relies on.
    folder.Put("good.json", R"({"loadSeconds": 0.5, "fillRate": 0.25, "rewarded": false, "adSeconds": 3})");
    folder.Put("broken.json", R"({"loadSeconds": )");
    const SimulatedAdNetwork::Settings good = SimulatedAdNetwork::ReadSettings(folder.Path("good.json"));
    EXPECT_FLOAT_EQ(good.loadSeconds, 0.5f);
    EXPECT_FLOAT_EQ(good.fillRate, 0.25f);
    EXPECT_FLOAT_EQ(good.adSeconds, 3);
    EXPECT_FALSE(good.rewarded);
    EXPECT_TRUE(good.interstitial);
    const SimulatedAdNetwork::Settings broken = SimulatedAdNetwork::ReadSettings(folder.Path("broken.json"));
    // Compared with a freshly built Settings rather than a number, so the test still holds if the
    // default changes.
    EXPECT_FLOAT_EQ(broken.loadSeconds, SimulatedAdNetwork::Settings{}.loadSeconds);
    EXPECT_TRUE(log_->Contains("is not valid"));
    EXPECT_TRUE(SimulatedAdNetwork::ReadSettings(folder.Path("absent.json")).rewarded);

    network_->settings = good;
    // The file's 0.25 would leave the interstitial load to chance. With a full fill rate, a
    // rewarded video that is still missing can be put down to the switch.
    network_->settings.fillRate = 1;
    ads_->Init();
    Run(5);
    EXPECT_FALSE(ads_->IsVideoReady(AdsPlacement::money_box)) << "rewarded videos are off";
    EXPECT_TRUE(ads_->IsVideoReady(AdsPlacement::periodic));
}

// ---- the periodic interstitial ----

TEST_F(AdsTest, TheInterstitialTriggerKeepsToItsCoolDownsLevelAndThePlayersStatus) {
    Ready();
    planet().currentLevel = 2;
    planet().numberOfInterstitialsShown = 1;  // the first-interstitial popup is past
    // One row sets up a situation, says whether the trigger then shows an interstitial, and names
    // a log text to look for; a null text means the log is not checked.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool shows;
        const char* logged;
    };
    // Three events start a cool-down here: the game start, an interstitial and a paid rewarded
    // video. The last row lets the start cool-down run out before raising the paid event, so the
    // block can come from that event alone.
    const Case cases[] = {
        {"20 s after the game started", [&] { periodic_->OnGameStarted(); Run(20); }, false, "temporary disabled"},
        {"31 s after the game started", [&] { periodic_->OnGameStarted(); Run(31); }, true, nullptr},
        {"level 1", [&] { planet().currentLevel = 1; }, false, nullptr},
        {"interstitials off remotely", [&] { defaultTimeout_ = 0; }, false, "Periodic ads paused"},
        {"advertisement-free", [&] { player().NoAds = 1; }, false, nullptr},
        {"a tutorial window open", [&] { tutorial_ = true; }, false, nullptr},
        {"80 s after the last one", [&] { periodic_->ShowInterstitial(""); Run(80); }, false, "temporary disabled"},
        {"100 s after the last one", [&] { periodic_->ShowInterstitial(""); Run(100); }, true, nullptr},
        {"20 s after a rewarded video paid", [&] { periodic_->OnGameStarted(); Run(31); ads_->onRewardedAdsShown.Raise(); Run(20); }, false, "temporary disabled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows share one fixture, so each begins by undoing the cool-down, level, timeout and
        // flags left by the one before. The count of shown interstitials is not reset; it is
        // compared with its value just before the trigger.
        periodic_->DisableAdsForNSeconds = 0;
        planet().currentLevel = 2;
        defaultTimeout_ = 90;
        player().NoAds = 0;
        tutorial_ = false;
        c.arrange();
        // Whatever the arrangement showed is closed, and the next one loaded.
        if (close_) {
            close_(true);
            // Without this, the check after the trigger would take the arrangement's own
            // advertisement for a new one.
            close_ = nullptr;
        }
        // Gives the next interstitial time to load, and also adds to the row's wait: "20 s" is
        // tried at about 22.5 s and "80 s" at about 82.5 s, still inside their cool-downs.
        Run(2.5);
        log_->entries.clear();
        const int shownBefore = planet().numberOfInterstitialsShown;
        periodic_->Trigger();
        Run(0.3);
        EXPECT_EQ(bool(close_), c.shows);
        EXPECT_EQ(planet().numberOfInterstitialsShown, shownBefore + (c.shows ? 1 : 0));
        if (c.logged) {
            EXPECT_TRUE(log_->Contains(c.logged)) << c.logged;
        }
        if (c.shows) {
            EXPECT_EQ(presented_, SimulatedAdNetwork::Format::Interstitial);
        }
        if (close_) {
            close_(true);
            close_ = nullptr;
            Run(0.3);
        }
    }
}

TEST_F(AdsTest, AnInterstitialNotLoadedIsCountedAndAPlanetsFirstOneIsTheOfferPopup) {
    // Above level 1, so the level rule does not stop the trigger and the missing load is what gets
    // counted.
    planet().currentLevel = 3;
    // Not initialised: nothing is loaded.
    periodic_->Trigger();
    periodic_->Trigger();
    EXPECT_EQ(periodic_->instertialNotReadyNumber, 2);
    EXPECT_TRUE(log_->Contains("[Ads] Video not ready!"));
    Ready();
    ASSERT_EQ(planet().numberOfInterstitialsShown, 0);
    periodic_->Trigger();
    Run(0.3);
    // One in total: the two triggers without a loaded interstitial opened no popup, so readiness
    // comes before the first-one rule.
    EXPECT_EQ(firstPopups_, 1);
    EXPECT_FALSE(close_) << "the popup stands in for the first one";
    // Showing one counts it even when none was loaded, and holds the next one back 90 s.
    network_->settings.fillRate = 0;
    periodic_->ShowInterstitial("firstInterstitialOffer");
    Run(0.3);
    ASSERT_TRUE(close_);
    close_(true);
    Run(0.3);
    periodic_->ShowInterstitial("");
    // The popup itself was not counted. The two ShowInterstitial calls make 2, the second with
    // nothing loaded.
    EXPECT_EQ(planet().numberOfInterstitialsShown, 2);
    // The bound leaves a second for frames already run since a 90 s hold was set.
    EXPECT_GE(periodic_->DisableAdsForNSeconds, 89.0f);
}

}  // namespace

namespace {

// The banner shows only on the planets that ask for it, never over a popup, never for a player
// without advertisements.
TEST_F(AdsTest, TheBannerShowsOnItsPlanetsWithNoPopupOpenAndNeverWithoutAdvertisements) {
    Ready();
    bool popup = false;
    auto& banner = engine_->Scenes().ActiveScene()->CreateObject("Banner").AddComponent<BannerManager>();
    // The popup state is read through a callback, and nothing tells the banner that it changed.
    // Each step below therefore runs 0.2 s of frames for the banner to notice by itself.
    banner.Bind({.mediation = ads_, .player = [this] { return &player(); }, .popupShowing = [&] { return popup; }});
    banner.Activate();
    Run(0.2);
    EXPECT_FALSE(network_->BannerShown()) << "no planet asks for it by default";
    // Planets can be set after activation; the banner appears without a second Activate.
    banner.SetPlanets({planet().planetId});
    Run(0.2);
    EXPECT_TRUE(network_->BannerShown());
    popup = true;
    Run(0.2);
    EXPECT_FALSE(network_->BannerShown());
    popup = false;
    Run(0.2);
    EXPECT_TRUE(network_->BannerShown());
    // The planet still asks for the banner and no popup is open, so the player's status alone
    // takes it down.
    player().NoAds = 1;
    Run(0.2);
    EXPECT_FALSE(network_->BannerShown());
    EXPECT_FALSE(banner.ActiveBanner());
}

}  // namespace
