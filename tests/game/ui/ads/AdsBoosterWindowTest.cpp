// The Ads tab: the booster's countdown on the game clock, the watch button that wakes only
// once the booster has run out, the free start of the tutorial, the double income bought
// through the store, and the tab's badge. On the economy fixture: booster 300 s, x2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Particles.h"
#include "engine/ui/UIDriver.h"
#include "game/model/PlanetSave.h"
#include "game/rules/offers/PurchaseService.h"
#include "game/ui/AdvancedButton.h"
#include "game/ui/UICore.h"
#include "game/ui/UIGame.h"
#include "game/ui/ads/UIAdsBoosterWindow.h"
#include "game/ui/main/TabBar.h"
#include "tests/support/EconomyUiFixture.h"

using namespace zaridid;
namespace UI = engine::UIDriver;
using Click = UIAdsBoosterButtonType;

namespace {

// Object paths as UIDriver looks them up, from the root down. They must follow the names the
// window and the tab bar give their objects; a rename there shows up only when a test runs.
const std::string kPage = "UI/Game/AdsPage/AdsBooster";
const std::string kWatch = kPage + "/Watch";
const std::string kFree = kPage + "/Free";
const std::string kOffer = kPage + "/Offer/Button";
const std::string kTimeLeft = kPage + "/Header/TimeLeft";
const std::string kAdsTab = "UI/Game/TabBar/Ads";

// A store that waits for the test to answer; it may answer more than once, as a faulty one would.
class FakeStore : public PurchaseService {
public:
    // Only notes the product and keeps the callback, so the purchase hangs until the test calls
    // Answer. A later Buy replaces the callback kept from the one before.
    void Buy(const std::string& productId, Done done) override {
        asked.push_back(productId);
        pending = std::move(done);
    }
    // The callback is kept after the call, so a second Answer reaches the same purchase again.
    // Before the first Buy it is empty and nothing happens.
    void Answer(bool bought) {
        if (pending) pending(bought);
    }
    std::vector<std::string> asked;
    Done pending;
};

// Each way out of the booster window ends in a recorder here: videos asked for in videos_,
// purchases in store_, button events in clicks_, immediate saves in saves_. Nothing is paid or
// sold until a test says so.
class AdsBoosterWindowTest : public testing_support::EconomyUiTest {
protected:
    // The order matters: the game and its clock come first, then the window with its hooks, then
    // the core that is to hold it. The first frame runs last, when the state is already Game.
    void SetUp() override {
        EconomyUiTest::SetUp();
        NewGame();
        time_ = &NewSessionClock();
        zaridid::Core::Context().saveNow = [this] { ++saves_; };
        game_ = &UIGame::Build(*ui_);
        booster_ = &UIAdsBoosterWindow::Build(*game_);
        // The reward callback is stored, not called, so a test can look at the state between
        // asking for a video and being paid for it.
        booster_->showRewarded = [this](std::function<void()> paid) { videos_.push_back(std::move(paid)); };
        booster_->store = &store_;
        booster_->OnBoosterButonClick.Add([this](Click c) { clicks_.push_back(c); });
        core_ = &ui_->AddComponent<UICore>();
        core_->PreInit(&dispatcher_);
        core_->Init();
        zaridid::Core::SetUI(core_);
        core_->SetState(UIState::Game);
        Frames(1);
    }

    // The booster started `seconds` ago on the game clock (negative: ahead of it).
    void BoosterAge(int64_t seconds) {
        // The age is brought to the clock's units and taken off the current time: 175 puts the
        // start 175 s back and leaves 125 of the 300 s. The frame afterwards lets the window and
        // the tab bar notice.
        planet().lastAdsBoosterTick = time_->serverTime() - seconds * T;
        Frames(1);
    }
    void Tap(const std::string& path) { ASSERT_TRUE(UI::Click(path)) << path; }
    static engine::GameObject& At(const std::string& path) {
        engine::GameObject* obj = UI::Find(path);
        EXPECT_NE(obj, nullptr) << path;
        return *obj;
    }
    static std::string TimeLeft() { return std::string(UI::TextOf(At(kTimeLeft + "/Caption"))); }
    // Asks the button for its own state, which is separate from whether a tap reaches it: a tap on
    // a button that is not Active is still reported as a click.
    static bool WatchActive() { return At(kWatch).GetComponent<AdvancedButton>()->State() == ButtonState::Active; }
    static bool BadgeShown() { return UI::IsShown(At(kAdsTab + "/Badge")); }
    // Builds the expected caption from text keys, not translated words. Seconds come as a string
    // because they are padded and minutes are not: Time(2, "05") starts with "2" and has "05"
    // after the colon.
    static std::string Time(int minutes, const char* seconds) {
        return std::to_string(minutes) + " infection_acceleration_minutes : " + seconds + " infection_acceleration_seconds";
    }

    TimeManager* time_ = nullptr;
    UIGame* game_ = nullptr;
    UIAdsBoosterWindow* booster_ = nullptr;
    UIDispatcher dispatcher_;
    UICore* core_ = nullptr;
    FakeStore store_;
    std::vector<std::function<void()>> videos_;
    std::vector<Click> clicks_;
    int saves_ = 0;
};

}  // namespace

TEST_F(AdsBoosterWindowTest, TheTabComesFirstAndShowsTheBoosterPage) {
    TabBar& bar = *game_->GetTabBar();
    // Compares left edges as laid out on the canvas, so it checks what the player sees and not the
    // order in which the tabs were added.
    EXPECT_LT(engine::Canvas::ResolveRect(At(kAdsTab), engine::CanvasLayout::Current()).x,
              engine::Canvas::ResolveRect(At("UI/Game/TabBar/Upgrade"), engine::CanvasLayout::Current()).x);
    EXPECT_EQ(core_->adsBoosterWindow.Get(), booster_);
    EXPECT_FALSE(booster_->Active());
    Tap(kAdsTab);
    EXPECT_EQ(bar.CurrentTab(), "Ads");
    EXPECT_TRUE(booster_->Active());
    Tap("UI/Game/TabBar/Upgrade");
    EXPECT_FALSE(booster_->Active());
}

TEST_F(AdsBoosterWindowTest, TheBarCountsDownAndTheWatchButtonWakesOnceTheBoosterHasRunOut) {
    Tap(kAdsTab);
    struct Case {
        int64_t age;
        std::string text;
        float fill;
        bool canWatch;
    };
    // Traced for an age of 175: 300 - 175 leaves 125 s, which is 2 min 05 s and a fill of 125/300,
    // about 0.42. The rows for 300 and 301 show the same text and fill; only the button tells them
    // apart.
    const Case cases[] = {
        {0, Time(5, "00"), 1.0f, false},
        {175, Time(2, "05"), 125.0f / 300, false},
        {300, Time(0, "00"), 0, false},  // its last second still counts
        {301, Time(0, "00"), 0, true},
        {-30, Time(0, "00"), 0, true},  // started ahead of the clock: not running, startable
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("started " + std::to_string(c.age) + " s ago");
        BoosterAge(c.age);
        EXPECT_EQ(TimeLeft(), c.text);
        EXPECT_NEAR(UI::FillOf(At(kTimeLeft + "/Fill")), c.fill, 1e-4);
        EXPECT_EQ(WatchActive(), c.canWatch);
        // isAdsWindowBoosterReady is true while the booster runs, so it must be the exact opposite
        // of being able to watch.
        EXPECT_EQ(planet().isAdsWindowBoosterReady(), !c.canWatch) << "the window and the economy agree";
    }
}

TEST_F(AdsBoosterWindowTest, AVideoIsAskedForOnlyOnceTheBoosterHasRunOutAndItsRewardRestartsIt) {
    Tap(kAdsTab);
    BoosterAge(100);
    Tap(kWatch);
    EXPECT_TRUE(videos_.empty()) << "no video while the booster runs";
    EXPECT_EQ(clicks_, std::vector<Click>{Click::Ads}) << "the tutorial hears the tap anyway";

    BoosterAge(301);
    // The old booster's end is dealt with before the video is asked for, so the flag checked after
    // the reward belongs to the new start.
    planet().HandleAdsTimerFinished();
    Tap(kWatch);
    ASSERT_EQ(videos_.size(), 1u);
    EXPECT_EQ(clicks_, (std::vector<Click>{Click::Ads, Click::Ads}));
    EXPECT_FALSE(planet().isAdsWindowBoosterReady()) << "nothing before the video pays";

    // Stands for the video reaching its end. The frame after it lets the caption, the button and
    // the particles catch up with the new start.
    videos_[0]();
    Frames(1);
    EXPECT_TRUE(planet().isAdsWindowBoosterReady());
    EXPECT_FALSE(planet().IsHandledAdsTimerFinished) << "the next end is called back again";
    EXPECT_EQ(TimeLeft(), Time(5, "00"));
    EXPECT_FALSE(WatchActive());
    EXPECT_GT(At(kPage + "/Header/Effect").GetComponent<engine::ParticleBurst>()->Alive(), 0);
}

TEST_F(AdsBoosterWindowTest, TheFreeStartTakesTheWatchButtonsPlaceOnce) {
    Tap(kAdsTab);
    EXPECT_TRUE(UI::IsShown(At(kWatch)));
    EXPECT_FALSE(UI::IsShown(At(kFree)));
    booster_->SetFreeButtonActive(true);
    Frames(1);
    EXPECT_FALSE(UI::IsShown(At(kWatch)));
    ASSERT_TRUE(UI::IsShown(At(kFree)));

    // The tutorial's hand: the middle of the free button's top edge, a tenth inside it.
    engine::Rect r = engine::Canvas::ResolveRect(At(kFree), engine::CanvasLayout::Current());
    // The direction {0, 1} means up, while canvas y grows downwards, so the point lies a tenth of
    // the height below r.y: a button at 400 and 100 high gives 410.
    engine::Vec2 top = booster_->GetFreeButtonPoint({0, 1}, 1);
    EXPECT_FLOAT_EQ(top.x, r.x + r.w / 2);
    EXPECT_NEAR(top.y, r.y + r.h * 0.1f, 0.01f);

    Tap(kFree);
    EXPECT_TRUE(planet().isAdsWindowBoosterReady());
    EXPECT_EQ(TimeLeft(), Time(5, "00"));
    // The window reports Free and not Ads, so a listener can tell the two starts apart.
    EXPECT_EQ(clicks_, std::vector<Click>{Click::Free});
    EXPECT_TRUE(UI::IsShown(At(kWatch)));
    EXPECT_FALSE(UI::IsShown(At(kFree)));
    EXPECT_TRUE(videos_.empty());
}

TEST_F(AdsBoosterWindowTest, TheDoubleIncomeMakesTheBoosterPermanentOnceBought) {
    Tap(kAdsTab);
    BoosterAge(100);
    EXPECT_EQ(UI::TextOf(At(kOffer)), "offer_infection_acceleration_x2");

    // Cancelled: nothing changes, and the offer can be tried again.
    Tap(kOffer);
    ASSERT_EQ(store_.asked, std::vector<std::string>{"velmorash.doubleincome"});
    store_.Answer(false);
    EXPECT_EQ(player().PlayerConfig.DoubleIncome, 0);
    EXPECT_TRUE(clicks_.empty());

    // Version and the change counter are taken after the cancelled attempt, so they measure the
    // successful purchase alone.
    const int64_t version = player().Version;
    int changes = 0;
    player().OnChanged.Add([&] { ++changes; });
    Tap(kOffer);
    ASSERT_EQ(store_.asked.size(), 2u);
    store_.Answer(true);
    store_.Answer(true);  // a store answering twice grants once
    EXPECT_EQ(player().PlayerConfig.DoubleIncome, 1);
    EXPECT_EQ(player().Version, version + 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(saves_, 1) << "on disk before the game goes on";
    EXPECT_EQ(clicks_, std::vector<Click>{Click::Offer});

    // One age on each side of the 300 s. At 400 the booster would have run out, so only the double
    // income can keep it on.
    for (int64_t age : {100, 400}) {
        SCOPED_TRACE("started " + std::to_string(age) + " s ago");
        BoosterAge(age);
        EXPECT_TRUE(planet().isAdsWindowBoosterReady());
        EXPECT_EQ(TimeLeft(), "offer_infection_acceleration_forever");
        EXPECT_EQ(UI::FillOf(At(kTimeLeft + "/Fill")), 0);
        EXPECT_EQ(UI::TextOf(At(kOffer)), "offer_infection_acceleration_x2_bought");
        EXPECT_FALSE(UI::IsInteractable(At(kOffer)));
        EXPECT_FALSE(UI::IsInteractable(At(kWatch)));
    }
    // The tap itself has to land although the button is not interactable; what counts is that the
    // store is not asked a third time.
    Tap(kOffer);
    EXPECT_EQ(store_.asked.size(), 2u) << "not sold twice";
}

// ---- the tab's badge ----

TEST_F(AdsBoosterWindowTest, TheBadgeIsWantedWhenThePlayerDataComesUpWithNoBoosterRunning) {
    // All rows share one game, so each sets both the booster's age and the double income and
    // inherits neither from the row before.
    struct Case {
        const char* what;
        int64_t age;  // -1: never started
        bool doubleIncome;
        bool shown;
    };
    const Case cases[] = {
        {"never started", -1, false, true},
        {"running", 100, false, false},
        {"run out", 400, false, true},
        {"never started, double income", -1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Seen, and its end already handled: only the data coming up can want it again.
        Tap(kAdsTab);
        Tap("UI/Game/TabBar/Main");
        ASSERT_FALSE(BadgeShown());
        player().PlayerConfig.DoubleIncome = c.doubleIncome;
        // An age of -1 cannot go through BoosterAge, which would read it as a start one second
        // ahead of the clock. Never started is a tick of 0.
        if (c.age < 0) planet().lastAdsBoosterTick = 0;
        else BoosterAge(c.age);
        planet().IsHandledAdsTimerFinished = true;
        player().Init();
        Frames(1);
        EXPECT_EQ(BadgeShown(), c.shown);
        if (c.shown) {
            EXPECT_EQ(game_->GetTabBar()->Tab("Ads")->NotificationText(), "1");
        }
    }
}

TEST_F(AdsBoosterWindowTest, TheBadgeCallsBackOncePerStartNearTheEndAndGoesWhenTheTabOpens) {
    EXPECT_TRUE(BadgeShown()) << "a new game has no booster running";
    Tap(kAdsTab);
    EXPECT_FALSE(BadgeShown());
    // The free start gives a fresh booster without a video, so one call near its end is due.
    booster_->SetFreeButtonActive(true);
    Frames(1);
    Tap(kFree);
    Tap("UI/Game/TabBar/Main");

    // timeAdsTimerFinished is 10: the call comes after second 290 of 300.
    BoosterAge(290);
    EXPECT_FALSE(BadgeShown());
    BoosterAge(291);
    EXPECT_TRUE(BadgeShown());
    EXPECT_TRUE(planet().IsHandledAdsTimerFinished);
    Tap(kAdsTab);
    EXPECT_FALSE(BadgeShown());
    Tap("UI/Game/TabBar/Main");
    // BoosterAge moves only the start tick and leaves the handled flag set, so even a booster long
    // run out does not call a second time.
    BoosterAge(500);
    EXPECT_FALSE(BadgeShown()) << "once per start";

    // With the double income it never shows, due or not.
    planet().InitLastAdsBoosterTick();
    player().PlayerConfig.DoubleIncome = 1;
    BoosterAge(295);
    EXPECT_FALSE(BadgeShown());
    EXPECT_FALSE(planet().IsHandledAdsTimerFinished);
}
