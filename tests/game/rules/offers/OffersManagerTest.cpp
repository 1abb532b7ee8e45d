// The offers manager over a fake game clock and a fake device clock: which offers the store
// and the popup see, each open offer's one countdown, what buying a rotatable or a one-time
// offer does to the schedule, the level-4 popup, and the refresh of the schedule.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "game/config/OffersConfig.h"
#include "game/model/PlanetSave.h"
#include "game/model/PlayerTimers.h"
#include "game/rules/cards/InventoryRules.h"
#include "game/rules/offers/OffersManager.h"
#include "game/rules/offers/OffersSchedule.h"
#include "tests/support/EconomyFixture.h"

using namespace zaridid;

namespace {

// Runs the offers manager through its event handlers, its Update ticks and the level-up signal,
// and reads the results back from the saved queue, the timers and counters fed by callbacks. Two
// clocks matter: gameNow_ decides which windows are open, while the fake device clock stamps the
// first layout, a purchase's cool-down and each refresh. Tests move them separately to show which
// one a rule follows. Listing offers is not a pure read, because it also gives an open offer a
// countdown when it has no running one.
constexpr int64_t kHour = 3600;

RewardInfo Row(RewardType type, int uid, int value) {
    RewardInfo row;
    row.RewardType = type;
    row.Uid = uid;
    row.Value = std::to_string(value);
    return row;
}

// "a" (rotatable, 1 h), "once" (one-time, 2 h), "b" (rotatable, 30 min), 10 min apart:
// windows [T, T+1 h), [T+1 h 10, T+3 h 10), [T+3 h 20, T+3 h 50).
OffersConfig Config() {
    OffersConfig c;
    // The gap runs from one window's end to the next one's start: 3600 + 600 = 4200 for "once",
    // which ends at 11400, then 11400 + 600 = 12000 for "b", which ends at 13800.
    c._nextOfferTime = 600;
    c._cooldownAfterBuyTime = int(48 * kHour);
    const std::tuple<const char*, int, bool> offers[] = {{"a", 3600, true}, {"once", 7200, false}, {"b", 1800, true}};
    for (const auto& [uid, life, rotates] : offers) {
        OfferInfo o;
        o.uid = o.ProductKey = uid;
        o.NameLocaleKey = std::string(uid) + "_name";
        o.LifeTimeSec = life;
        o.CanBeRotated = rotates;
        o.Price.value = BigInt(3);
        o.Rewards = {Row(RewardType::Chest, 3, 1), Row(RewardType::MoneyExperience, 0, 500)};
        c._offers.push_back(o);
    }
    return c;
}

// The manager is wired to counters instead of UI, so a test sees each effect as a number. The
// tests call Update themselves, since no frame source is linked.
class OffersManagerTest : public testing_support::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        NewGame();
        // Both clocks start at the same second, so a test that moves only one of them creates a
        // known difference.
        t0_ = engine::Clock::UnixSeconds();
        gameNow_ = t0_;
        Core::Context().saveNow = [this] { ++saves_; };
        // The player is looked up on each call rather than captured, so the manager follows a
        // NewGame made in the middle of a test. The game clock is read through gameNow_, so
        // assigning that field is enough to move time.
        offers_ = std::make_unique<OffersManager>(
            dispatcher_, OffersManager::Links{.player = [] { return Core::Player(); },
                                              .config = &config_,
                                              .frames = nullptr,
                                              .gameNow = [this] { return gameNow_; }});
        offers_->showEventPopup = [this] { ++shown_; };
        offers_->hideEventPopup = [this] { ++hidden_; };
        offers_->flyExperience = [this](const BigInt& amount) { flown_.push_back(amount); };
        changedToken_ = offers_->OffersStateChanged.Add([this] { ++changed_; });
        // Comes last, so that the callbacks and counters are already attached for whatever this
        // call raises.
        offers_->OnPlayerReady(player());
    }

    // With all false this is the store's view, presented offers only; with true it is the popup's
    // view, which includes the hidden ones.
    std::vector<std::string> Listed(bool all) {
        std::vector<std::string> uids;
        for (const OfferData& o : offers_->GetActiveOffers(all)) uids.push_back(o.Uid);
        return uids;
    }
    // The uid must still be queued, because the result of Find is dereferenced unchecked. A bought
    // one-time offer is gone from the queue, so the buying test calls Find itself.
    QfferQueueData& Entry(const std::string& uid) { return *OffersSchedule::Find(player().OffersQueue, uid); }
    // Returns a copy, which outlives the temporary list. A closed offer marks the test as failed
    // but does not stop it, and the caller goes on with an empty offer.
    OfferData Data(const std::string& uid) {
        for (const OfferData& o : offers_->GetActiveOffers(true))
            if (o.Uid == uid) return o;
        ADD_FAILURE() << uid << " is not open";
        return {};
    }
    void DeviceAt(int64_t unixSec) { clock_.Set(engine::Clock::UNIX_EPOCH_TICKS + unixSec * T); }

    // The manager holds the address of config_, so config_ is declared before offers_ and is
    // destroyed after it.
    OffersConfig config_ = Config();
    UIDispatcher dispatcher_;
    std::unique_ptr<OffersManager> offers_;
    int64_t t0_ = 0, gameNow_ = 0;
    int saves_ = 0, shown_ = 0, hidden_ = 0, changed_ = 0;
    std::vector<BigInt> flown_;
    engine::EventToken changedToken_ = 0;
};

}  // namespace

TEST_F(OffersManagerTest, TheStoreListsOnlyOpenPresentedOffersAndThePopupAlsoTheHiddenOnes) {
    struct Case {
        int64_t at;  // seconds after the first start, on the game clock
        std::vector<std::string> store, popup;
    };
    // Nothing presented yet: the store is empty while the popup sees each window in turn.
    const Case hidden[] = {
        {0, {}, {"a"}},
        {3599, {}, {"a"}},
        {3600, {}, {}},
        {4200, {}, {"once"}},
        {11400, {}, {}},
        {12000, {}, {"b"}},
        {13800, {}, {}},
    };
    // The times sit on the edges of the windows: a start second is inside and an end second is
    // outside, so "a" is listed at 3599 and no longer at 3600.
    for (const Case& c : hidden) {
        SCOPED_TRACE(c.at);
        gameNow_ = t0_ + c.at;
        EXPECT_EQ(Listed(false), c.store);
        EXPECT_EQ(Listed(true), c.popup);
    }

    // The popup presents the open one: from then on the store lists it, for its window only.
    gameNow_ = t0_ + 60;
    changed_ = 0;
    // The event names no offer, so the one presented is the one whose window is open on the game
    // clock, here "a" at 60 s.
    dispatcher_.RaiseEvent(UIEvent::OfferPopupShowed, {});
    EXPECT_TRUE(Entry("a").IsVisible);
    EXPECT_EQ(changed_, 1);
    EXPECT_EQ(Listed(false), std::vector<std::string>{"a"});
    gameNow_ = t0_ + 3600;
    EXPECT_TRUE(Listed(false).empty());

    // An entry the configuration no longer has is never listed, and stays saved.
    player().OffersQueue._data.push_back({true, -1, t0_ + 7200, t0_, "gone"});
    gameNow_ = t0_ + 4200;
    EXPECT_EQ(Listed(true), std::vector<std::string>{"once"});
    EXPECT_NE(OffersSchedule::Find(player().OffersQueue, "gone"), nullptr);
}

TEST_F(OffersManagerTest, EachOpenOfferHasOneCountdownForTheRestOfItsWindow) {
    gameNow_ = t0_ + 600;
    // Listed before the id is read, since listing may assign the entry a timer.
    const OfferData a = Data("a");
    const int id = Entry("a").TimerId;
    PlayerTimer* timer = offers_->GetOfferTimerByUid("a");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->tId, id);
    EXPECT_EQ(timer->SecondsLeft(), 3000);
    EXPECT_EQ(a.Name, "a_name");
    EXPECT_EQ(a.StorePrice.value, BigInt(3));
    EXPECT_EQ(a.Consumables.size(), 2u);

    // Listed again (the store rebuilds often): the same timer, its handler attached once.
    for (int i = 0; i < 3; ++i) Listed(true);
    EXPECT_EQ(Entry("a").TimerId, id);
    // A second handler would hide the popup twice when the countdown ends.
    EXPECT_EQ(timer->Elapsed.Count(), 1u);

    // The countdown ends: the popup hides and the store is told.
    changed_ = hidden_ = 0;
    // Exactly the 3000 s that were left. The game clock stays at 600 s, so the hiding comes from
    // the timer and not from a new look at the window.
    timer->Step(3000);
    EXPECT_EQ(hidden_, 1);
    EXPECT_EQ(changed_, 1);

    struct Case {
        const char* what;
        std::function<void()> lose;
    };
    const Case lost[] = {
        {"a timer id pointing nowhere", [this] { Entry("a").TimerId = 999; }},
        {"a timer of an earlier window, finished", [this] {
             offers_->GetOfferTimerByUid("a")->Step(100000);
         }},
    };
    for (const Case& c : lost) {
        SCOPED_TRACE(c.what);
        // Halfway through the hour, 3600 - 1800 = 1800 s remain. A replacement timer that wrongly
        // started from the whole lifetime would show 3600.
        gameNow_ = t0_ + 1800;
        Listed(true);
        const int before = Entry("a").TimerId;
        c.lose();
        Listed(true);
        EXPECT_NE(Entry("a").TimerId, before);
        ASSERT_NE(offers_->GetOfferTimerByUid("a"), nullptr);
        EXPECT_EQ(offers_->GetOfferTimerByUid("a")->SecondsLeft(), 1800) << "the rest of the window";
    }
    EXPECT_EQ(offers_->GetOfferTimerByUid("nobody"), nullptr);
}

TEST_F(OffersManagerTest, BuyingMovesTheScheduleAndFliesTheExperienceWithoutGrantingAgain) {
    struct Case {
        const char* uid;
        int64_t openAt;
        bool staysQueued;
    };
    const Case cases[] = {{"a", 0, true}, {"once", 4200, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uid);
        // The game clock still stands at the end of the previous case's cool-down here, yet "once"
        // must open at t0_ + 4200. The layout therefore counts from the device clock, which has to
        // go back to t0_ before the new player is set up.
        DeviceAt(t0_);
        NewGame();
        offers_->OnPlayerReady(player());
        gameNow_ = t0_ + c.openAt;
        // The device runs 30 s ahead of the game clock, so the expected start below shows which of
        // the two the cool-down is counted from: for "a", 30 + 172800 = 172830 s after t0_.
        DeviceAt(t0_ + c.openAt + 30);
        const OfferData offer = Data(c.uid);
        const int64_t endBefore = Entry(c.uid).TimeToEndShow;
        const BigInt xp = player().MoneyExperience();
        hidden_ = changed_ = saves_ = 0;
        flown_.clear();

        dispatcher_.RaiseEvent(UIEvent::UIBuyOffer, {std::any(offer)});

        EXPECT_EQ(hidden_, 1);
        EXPECT_GE(changed_, 1);
        EXPECT_GE(saves_, 1);
        EXPECT_EQ(player().MoneyExperience(), xp) << "the ledger granted it with the purchase";
        EXPECT_EQ(GetItemCount(player().PlayerInventory, 3, RewardType::Chest), BigInt(0));
        EXPECT_EQ(flown_, std::vector<BigInt>{BigInt(500)});
        EXPECT_EQ(planet().ExpSyncHoldersCount, 1) << "the display waits for the flight";
        // The extra 0.1 s carries the update clearly past the end of the hold instead of landing
        // on it.
        offers_->Update(OffersManager::kExperienceHoldSeconds + 0.1f);
        EXPECT_EQ(planet().ExpSyncHoldersCount, 0);

        QfferQueueData* entry = OffersSchedule::Find(player().OffersQueue, c.uid);
        ASSERT_EQ(entry != nullptr, c.staysQueued);
        if (!entry) continue;
        EXPECT_FALSE(entry->IsVisible);
        EXPECT_EQ(entry->TimeToStarShow, t0_ + c.openAt + 30 + config_.CooldownAfterBuyTime());
        EXPECT_GE(entry->TimeToEndShow, endBefore);
        EXPECT_TRUE(Listed(true).empty() || Listed(true).front() != c.uid) << "away for its cool-down";
        // Back after the cool-down, with a countdown of its own.
        gameNow_ = entry->TimeToStarShow;
        EXPECT_EQ(Listed(true).front(), c.uid);
        EXPECT_EQ(offers_->GetOfferTimerByUid(c.uid)->SecondsLeft(), 3600);
    }
}

TEST_F(OffersManagerTest, TheFirstLevelFourOfARunShowsThePopupASecondLater) {
    PlanetSave::LevelUpEnded.Raise(3);
    offers_->Update(2);
    EXPECT_EQ(shown_, 0);
    PlanetSave::LevelUpEnded.Raise(4);
    // The delay is one second: 0.9 falls short of it, and the next 0.2 brings the total to 1.1.
    offers_->Update(0.9f);
    EXPECT_EQ(shown_, 0);
    offers_->Update(0.2f);
    EXPECT_EQ(shown_, 1);
    PlanetSave::LevelUpEnded.Raise(4);
    offers_->Update(2);
    EXPECT_EQ(shown_, 1) << "once per run";
}

TEST_F(OffersManagerTest, EveryFiveMinutesOfPlayAClosedRotatableWindowIsLaidOutAgain) {
    // Five hours are 18000 s, past the end of the last window at 13800, so every offer is closed.
    // The game clock is left at t0_, which shows that the refresh works from device time.
    DeviceAt(t0_ + 5 * kHour);
    offers_->Update(OffersManager::RefreshOfferTime - 1);
    EXPECT_EQ(Entry("a").TimeToStarShow, t0_) << "not yet";
    // One second short of the interval plus two makes one second past it. "a" is first in the
    // queue, so its new window starts at the moment of the refresh itself.
    offers_->Update(2);
    EXPECT_EQ(Entry("a").TimeToStarShow, t0_ + 5 * kHour);
    EXPECT_EQ(Entry("once").TimeToStarShow, t0_ + 4200) << "a one-time offer stays past";
}
