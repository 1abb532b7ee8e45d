// The reminders left on the device when the player goes: when each is due (out of the
// night), the daily limit, and the count made at the return. Over a manual clock, local
// time equal to UTC.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/platform/Prefs.h"
#include "game/model/PlanetRecords.h"
#include "game/rules/notifications/NotificationsManager.h"
#include "tests/support/EngineFixture.h"

using namespace zaridid;
using engine::Clock;

namespace {

// Checks the reminders by moving a manual clock and reading back what the manager handed to a
// recording backend. On leaving, updateNotifications takes the planet's timers, moves times out of
// the night, schedules what the daily limit allows and stores one code each for chest and booster.
// On return, OnReturn cancels everything, and UpdateCounter uses those codes with the timers to
// count what came due. Times are in ticks but delays in seconds, so the two must not be mixed.
constexpr int64_t kSecond = Clock::TICKS_IN_SECOND;
constexpr int64_t kHour = 3600 * kSecond;
// 2027-01-01 00:00 UTC.
constexpr int64_t kNewYear = Clock::UNIX_EPOCH_TICKS + 1'798'761'600 * kSecond;

class NotificationsManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Clock::Install(&clock_);
        clock_.Set(kNewYear + 12 * kHour);
        manager_ = &ActiveScene().CreateObject("Notifications").AddComponent<NotificationsManager>();
        // The raw pointer is taken before ownership moves to the manager. It lets the tests read
        // the record and is valid only as long as the manager keeps it.
        auto record = std::make_unique<RecordedNotifications>("");
        record_ = record.get();
        manager_->Bind({}, std::move(record));
    }
    void TearDown() override {
        // The scene is torn down while the manual clock is still installed; the clock is then
        // uninstalled before the fixture destroys it.
        EngineTest::TearDown();
        Clock::Install(nullptr);
    }
    // A planet whose chest and booster were taken `chestAgo` and `boosterAgo` hours ago,
    // each ready again 4 hours after it was taken.
    NotificationsManager::Away Planet(DailyCounter& counter, int64_t chestAgo, int64_t boosterAgo,
                                      bool doubleIncome = false) {
        const int64_t now = Clock::UtcNowTicks();
        return {.counter = &counter,
                .serverNow = now,
                .lastFreeChestTakenTicks = now - chestAgo * kHour,
                .lastAdsBoosterTick = now - boosterAgo * kHour,
                .freeChestTimerInSec = 4 * 3600,
                .adsWindowBoostSec = 4 * 3600,
                .doubleIncome = doubleIncome};
    }
    std::vector<int64_t> Delays() const {
        std::vector<int64_t> out;
        for (const ScheduledNotification& n : record_->Scheduled()) out.push_back(n.delaySeconds);
        return out;
    }

    engine::ManualClock clock_;
    NotificationsManager* manager_ = nullptr;
    RecordedNotifications* record_ = nullptr;
};

// The night ends at 09:00 exactly: 08:59:59 is moved by one second, 09:00 stays, and so does
// 23:59, since late evening is not part of it.
TEST_F(NotificationsManagerTest, TheNightRuleMovesEarlyTimesToNineOfTheSameDay) {
    const struct {
        int64_t at, expected;
        bool fixed;
    } cases[] = {
        {kNewYear, kNewYear + 9 * kHour, true},
        {kNewYear + 9 * kHour - kSecond, kNewYear + 9 * kHour, true},
        {kNewYear + 9 * kHour, kNewYear + 9 * kHour, false},
        {kNewYear + 23 * kHour + 59 * 60 * kSecond, kNewYear + 23 * kHour + 59 * 60 * kSecond, false},
    };
    for (const auto& c : cases) {
        // Reset before each call, so that the flag speaks for this time alone and not for an
        // earlier case.
        manager_->timeWasFixed = false;
        EXPECT_EQ(manager_->checkForNight(c.at), c.expected) << NotificationTime(c.at);
        EXPECT_EQ(manager_->timeWasFixed, c.fixed) << NotificationTime(c.at);
    }
}

// Delays are listed as come-back, chest, booster, each with 40 s on top. Leaving at 23:00 with a
// wait of 3 hours gives 02:00, which moves to 09:00, 10 hours after leaving. Leaving at 02:00 puts
// the come-back at 02:00 the next day, which also moves to 09:00: 24 + 7 hours.
TEST_F(NotificationsManagerTest, LeavingSchedulesTheRemindersOutOfTheNightWithinTheDailyLimit) {
    struct Case {
        const char* what;
        int64_t leaveHour;
        int64_t chestAgo, boosterAgo;
        bool doubleIncome;
        int countedToday;  // -1: counted yesterday (twice)
        std::vector<int64_t> delays;
        std::vector<std::string> bodies;
        // 0 means the reminder was scheduled and 1 that it was not, because the thing was already
        // free, the double income was on or the limit was reached.
        int chestCode, boosterCode;
    };
    const int64_t day = 24 * 3600;
    const Case cases[] = {
        {"at 23:00, chest and booster ready at 02:00", 23, 1, 1, false, 0,
         {day + 40, 10 * 3600 + 40, 10 * 3600 + 40},
         {"push_help_us", "push_free_chest", "push_free_speedup"}, 0, 0},
        {"at 02:00 the come-back goes to 09:00 the next day", 2, 1, 1, false, 0,
         {day + 7 * 3600 + 40, 7 * 3600 + 40, 7 * 3600 + 40},
         {"push_help_us", "push_free_chest", "push_free_speedup"}, 0, 0},
        {"at noon, ready in three hours", 12, 1, 1, false, 1,
         {day + 40, 3 * 3600 + 40, 3 * 3600 + 40},
         {"push_help_us", "push_free_chest", "push_free_speedup"}, 0, 0},
        {"the chest already free", 12, 5, 1, false, 0, {day + 40, 3 * 3600 + 40},
         {"push_help_us", "push_free_speedup"}, 1, 0},
        {"with the double income", 12, 1, 1, true, 0, {day + 40, 3 * 3600 + 40},
         {"push_help_us", "push_free_chest"}, 0, 1},
        {"two counted today: only the come-back", 12, 1, 1, false, 2, {day + 40}, {"push_help_us"}, 1, 1},
        {"two counted yesterday: a new day", 12, 1, 1, false, -1,
         {day + 40, 3 * 3600 + 40, 3 * 3600 + 40},
         {"push_help_us", "push_free_chest", "push_free_speedup"}, 0, 0},
    };
    for (const Case& c : cases) {
        // The clock is set before the counter is made, because a new counter has to carry the
        // current date for the shift to yesterday below to be right.
        clock_.Set(kNewYear + c.leaveHour * kHour);
        DailyCounter counter;
        counter.Count = c.countedToday < 0 ? 2 : c.countedToday;
        if (c.countedToday < 0) counter.dateInTicks -= 24 * kHour;
        // One manager serves all the cases, and the lists must match exactly, so each call has to
        // replace the reminders of the case before.
        manager_->updateNotifications(Planet(counter, c.chestAgo, c.boosterAgo, c.doubleIncome));
        EXPECT_EQ(Delays(), c.delays) << c.what;
        std::vector<std::string> bodies;
        for (const ScheduledNotification& n : record_->Scheduled()) bodies.push_back(n.body);
        EXPECT_EQ(bodies, c.bodies) << c.what;
        // The default of -1 is neither code, so a key that was never written fails the check.
        EXPECT_EQ(engine::Prefs::GetInt(NotificationsManager::pushChestReadyCode, -1), c.chestCode) << c.what;
        EXPECT_EQ(engine::Prefs::GetInt(NotificationsManager::pushAdsBoosterReadyCode, -1), c.boosterCode) << c.what;
        // Scheduling does not raise the count. It only drops to 0 when the counter is from an
        // earlier day.
        EXPECT_EQ(counter.Count, c.countedToday < 0 ? 0 : c.countedToday) << c.what;
    }
    ASSERT_FALSE(record_->Scheduled().empty());
    EXPECT_EQ(record_->Scheduled()[0].title, "Zaridid");
    // The record still holds the last case: left at noon, with the come-back first in the list.
    EXPECT_EQ(record_->Scheduled()[0].deliverAtLocal, Clock::LocalNowTicks() + (day + 40) * kSecond);
}

TEST_F(NotificationsManagerTest, TheReturnCancelsEverythingAndCountsWhatWasDueWhileAway) {
    DailyCounter counter;
    manager_->updateNotifications(Planet(counter, 1, 1));
    ASSERT_EQ(record_->Scheduled().size(), 3u);
    manager_->OnReturn();
    EXPECT_TRUE(record_->Scheduled().empty());
    EXPECT_EQ(record_->LastCancelled().size(), 3u);

    struct Case {
        const char* what;
        int chestCode, boosterCode;  // -1: no key
        int64_t chestAgo, boosterAgo;
        int counted;
    };
    // A reminder counts when its code is 0 and its 4 hours have passed: 5 hours ago is due, 3
    // hours ago is not. The come-back adds nothing, so the highest count is 2.
    const Case cases[] = {
        {"both scheduled, both due", 0, 0, 5, 5, 2},
        {"both scheduled, only the chest due", 0, 0, 5, 3, 1},
        {"only the booster scheduled", 1, 0, 5, 5, 1},
        {"both scheduled, none due yet", 0, 0, 3, 3, 0},
        {"a cold start: no keys", -1, -1, 5, 5, 0},
    };
    for (const Case& c : cases) {
        for (auto [key, code] : {std::pair{NotificationsManager::pushChestReadyCode, c.chestCode},
                                 std::pair{NotificationsManager::pushAdsBoosterReadyCode, c.boosterCode}}) {
            // Deleting the key differs from storing 1: it leaves the state of a first start, where
            // nothing may be counted although both timers have run out.
            if (code < 0) engine::Prefs::DeleteKey(key);
            else engine::Prefs::SetInt(key, code);
        }
        DailyCounter today;
        manager_->UpdateCounter(Planet(today, c.chestAgo, c.boosterAgo));
        EXPECT_EQ(today.Count, c.counted) << c.what;
    }
    EXPECT_TRUE(log_->Contains("[N] PushNotification Counter: "));
}

TEST_F(NotificationsManagerTest, TheRecordIsWrittenAsAFileThatListsWhatIsScheduled) {
    const std::string dir = ::testing::TempDir() + "/notifications-record";
    // The directory has to exist first, since opening a file for writing does not create it.
    std::filesystem::create_directories(dir);
    const std::string path = dir + "/" + RecordedNotifications::FileName;
    RecordedNotifications record(path);
    record.Schedule({.delaySeconds = 100, .deliverAtLocal = kNewYear + 9 * kHour, .title = "Zaridid", .body = "hello", .accent = {}});
    std::ifstream in(path);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The text comes from deliverAtLocal; the delay of 100 s does not enter into it.
    EXPECT_NE(text.find("\"deliverAt\": \"2027-01-01 09:00\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"body\": \"hello\""), std::string::npos) << text;
    record.CancelAll();
    // A second stream reads the file from the start again. After cancelling, the file is still
    // there and holds an empty list.
    std::ifstream again(path);
    const std::string empty((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>());
    EXPECT_EQ(empty, "[]\n");
    std::filesystem::remove_all(dir);
}

}  // namespace
