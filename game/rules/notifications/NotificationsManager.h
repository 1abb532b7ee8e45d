// NotificationsManager.h — the reminders scheduled on the device while the player is away.
//
//   auto& n = *Core::Notifications();
//   n.Bind({.player = [] { return Core::Player(); }, .serverNow = [] { return Core::Time()->serverTime(); }},
//          std::make_unique<RecordedNotifications>(engine::DataFolder::File(RecordedNotifications::FileName)));
//   n.updateNotifications();   // on leave and quit: the come-back, free-chest and booster reminders
//   n.OnReturn();              // back again: everything cancelled, the delivered ones counted
//
// Leaving (the app to the background, or quitting) schedules the come-back reminder a day
// later, and, unless two reminders were already counted today on this planet, one when the
// free chest is free again and one when the free ads booster is (never with the double
// income). Each delivery time is moved out of the night to 09:00 of its day (checkForNight);
// the service gets the wait plus 40 s. Whether a chest or booster reminder went out is kept
// in the preferences "pushChestReadyCode" and "pushAdsBoosterReadyCode" (0: scheduled); a
// return from the background counts those whose time has passed in the planet's daily
// counter. Delivery times follow the device's local clock; elapsed times the game clock.
//
// The platform's service is an INotificationService; on this device it is
// RecordedNotifications, which keeps what would be shown, and when, in
// "notifications.json" in the data folder (replaced atomically) and for the developer panel.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace zaridid {

class PlayerData;
struct DailyCounter;

struct ScheduledNotification {
    int64_t delaySeconds = 0;   // from the moment it was scheduled
    int64_t deliverAtLocal = 0; // local ticks: the moment plus the delay
    std::string title, body;
    engine::Color accent;
};

class INotificationService {
public:
    virtual ~INotificationService() = default;
    virtual void CancelAll() = 0;
    virtual void Schedule(const ScheduledNotification& notification) = 0;
};

// The desktop's service: a record of what is scheduled, on disk and in memory.
class RecordedNotifications : public INotificationService {
public:
    static constexpr const char* FileName = "notifications.json";
    // `path` empty: in memory only.
    explicit RecordedNotifications(std::string path) : path_(std::move(path)) {}
    void CancelAll() override;
    void Schedule(const ScheduledNotification& notification) override;
    const std::vector<ScheduledNotification>& Scheduled() const { return scheduled_; }
    // What was scheduled when it was last cancelled (at a return): what the last leave set up.
    const std::vector<ScheduledNotification>& LastCancelled() const { return lastCancelled_; }

private:
    void Write() const;
    std::string path_;
    std::vector<ScheduledNotification> scheduled_, lastCancelled_;
};

// "2027-01-02 09:00" of local ticks: the record's and the log's form of a delivery time.
std::string NotificationTime(int64_t localTicks);

class NotificationsManager : public engine::Component {
public:
    static constexpr int64_t minTime = 9 * 3600;               // seconds of the day
    static constexpr int64_t maxTime = 23 * 3600 + 59 * 60 + 59;
    static constexpr int64_t kComebackSeconds = 24 * 3600;
    static constexpr int64_t kExtraDelaySeconds = 40;
    static constexpr int kDailyLimit = 2;
    static constexpr const char* pushChestReadyCode = "pushChestReadyCode";
    static constexpr const char* pushAdsBoosterReadyCode = "pushAdsBoosterReadyCode";
    static inline const engine::Color kAccent{0, 153, 255, 255};

    // What the reminders read: the player (its current planet and configuration) and the
    // game clock's now in ticks. Unset parts leave the reminders that need them out.
    struct Links {
        std::function<PlayerData*()> player;
        std::function<int64_t()> serverNow;
    };
    // What a leave or a return looks at on the current planet.
    struct Away {
        DailyCounter* counter = nullptr;
        int64_t serverNow = 0;
        int64_t lastFreeChestTakenTicks = 0, lastAdsBoosterTick = 0;
        int64_t freeChestTimerInSec = 0, adsWindowBoostSec = 0;
        bool doubleIncome = false;
    };

    bool timeWasFixed = false;
    std::string pushComeBackAgain, pushChestReady, pushAdsBoosterReady;

    // Follows the app's pause, resume and quit from here on, through `service`.
    void Bind(Links links, std::unique_ptr<INotificationService> service);
    INotificationService* Service() const { return service_.get(); }
    // What Bind's links read now; empty without a current planet.
    std::optional<Away> Current() const;

    void updateNotifications();
    void UpdateCounter();
    // The return from the background.
    void OnReturn();
    void clearAll();
    // The local time `localTicks`, moved to 09:00 of its day when it is earlier (and
    // timeWasFixed set).
    int64_t checkForNight(int64_t localTicks);

    // The rules over an explicit state (the manager's own calls pass Current()).
    void updateNotifications(Away away);
    void UpdateCounter(Away away);

protected:
    void OnDestroy() override;

private:
    void LoadTexts();
    void SendNotification(int64_t waitSeconds, const std::string& body);
    // Seconds from `tick` to the game clock's now.
    static int64_t Elapsed(const Away& away, int64_t tick);

    Links links_;
    std::unique_ptr<INotificationService> service_;
    engine::EventToken pauseToken_ = 0, quitToken_ = 0;
};

}  // namespace zaridid
