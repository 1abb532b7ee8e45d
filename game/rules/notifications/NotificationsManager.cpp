/*
 * Schedules reminders when the app pauses or quits and cancels them when it returns. Bind connects
 * the engine's events to updateNotifications and OnReturn; both read the planet through Current
 * into an Away, whose counter pointer leads back into the planet. Two preference flags carry from
 * leave to return which reminders were scheduled, so UpdateCounter knows what to count.
 * RecordedNotifications is a service that keeps the schedule in memory and, given a path, mirrors
 * it to a file. A service must be bound before a leave for anything to be scheduled.
 */
#include "game/rules/notifications/NotificationsManager.h"

#include <nlohmann/json.hpp>

#include <ctime>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Files.h"
#include "engine/platform/Prefs.h"
#include "game/config/GameData.h"
#include "game/model/PlayerData.h"

namespace zaridid {

using engine::Clock;
using engine::Log;

namespace {
constexpr int64_t kTicksPerDay = 86'400 * Clock::TICKS_IN_SECOND;
}  // namespace

// The ticks already carry the local offset, so gmtime_r formats them without applying the time
// zone a second time.
std::string NotificationTime(int64_t localTicks) {
    const std::time_t seconds = std::time_t((localTicks - Clock::UNIX_EPOCH_TICKS) / Clock::TICKS_IN_SECOND);
    std::tm tm{};
    gmtime_r(&seconds, &tm);
    char text[32];
    const size_t n = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &tm);
    return std::string(text, n);
}

// ---- the desktop's record ----

void RecordedNotifications::CancelAll() {
    // An empty cancel keeps the older record: a second clearAll in a row must not wipe what the
    // last leave had scheduled.
    if (!scheduled_.empty()) lastCancelled_ = scheduled_;
    scheduled_.clear();
    Write();
}

void RecordedNotifications::Schedule(const ScheduledNotification& notification) {
    scheduled_.push_back(notification);
    Write();
}

void RecordedNotifications::Write() const {
    if (path_.empty()) return;
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const ScheduledNotification& n : scheduled_)
        list.push_back({{"deliverAt", NotificationTime(n.deliverAtLocal)},
                        {"delaySeconds", n.delaySeconds},
                        {"title", n.title},
                        {"body", n.body}});
    std::string error;
    if (!engine::Files::WriteAtomic(path_, list.dump(2) + "\n", &error))
        Log::Warning("[Notifications] the record could not be written: {}", error);
}

// ---- the manager ----

void NotificationsManager::Bind(Links links, std::unique_ptr<INotificationService> service) {
    links_ = std::move(links);
    service_ = std::move(service);
    // Drops what an earlier run may have left scheduled; the app is open now.
    clearAll();
    engine::Engine& e = engine::Engine::Get();
    // The token check keeps a second Bind from subscribing twice; the existing handlers reach the
    // new links and service through this.
    if (!pauseToken_)
        pauseToken_ = e.onPause.Add([this](bool paused) {
            if (paused) updateNotifications();
            else OnReturn();
        });
    if (!quitToken_) quitToken_ = e.onQuit.Add([this] { updateNotifications(); });
}

void NotificationsManager::OnDestroy() {
    // At shutdown the engine may already be gone, and its events with it.
    if (!engine::Engine::Exists()) return;
    engine::Engine::Get().onPause.Remove(pauseToken_);
    engine::Engine::Get().onQuit.Remove(quitToken_);
}

std::optional<NotificationsManager::Away> NotificationsManager::Current() const {
    PlayerData* player = links_.player ? links_.player() : nullptr;
    PlanetSave* planet = player && player->Initialized() ? player->PlanetsSave.CurrentPlanet() : nullptr;
    if (!planet || !links_.serverNow) return std::nullopt;
    Away a;
    // Points into the planet, so an Away is for immediate use and must not outlive it.
    a.counter = &planet->pushNotificationCount;
    a.serverNow = links_.serverNow();
    a.lastFreeChestTakenTicks = planet->lastFreeChestTakenTicks;
    a.lastAdsBoosterTick = planet->lastAdsBoosterTick;
    if (const GameData* data = player->Context().data) {
        a.freeChestTimerInSec = data->Gameplay.freeChestTimerInSec;
        a.adsWindowBoostSec = data->Gameplay.adsWindowBoostSec;
    }
    a.doubleIncome = player->PlayerConfig.DoubleIncome == 1;
    return a;
}

void NotificationsManager::LoadTexts() {
    PlayerData* player = links_.player ? links_.player() : nullptr;
    const GameContext& ctx = player ? player->Context() : GameContext::Empty();
    pushComeBackAgain = ctx.Text("push_help_us");
    pushChestReady = ctx.Text("push_free_chest");
    pushAdsBoosterReady = ctx.Text("push_free_speedup");
}

void NotificationsManager::clearAll() {
    if (service_) service_->CancelAll();
}

void NotificationsManager::OnReturn() {
    clearAll();
    UpdateCounter();
}

int64_t NotificationsManager::Elapsed(const Away& away, int64_t tick) {
    return (away.serverNow - tick) / Clock::TICKS_IN_SECOND;
}

int64_t NotificationsManager::checkForNight(int64_t localTicks) {
    // The double modulo keeps the time of day from going negative even for negative ticks. 02:30
    // becomes 09:00 of the same date; 09:00 and later pass unchanged.
    const int64_t ofDay = ((localTicks % kTicksPerDay) + kTicksPerDay) % kTicksPerDay;
    const int64_t morning = minTime * Clock::TICKS_IN_SECOND;
    if (ofDay >= morning) return localTicks;
    timeWasFixed = true;
    return localTicks - ofDay + morning;
}

void NotificationsManager::UpdateCounter() {
    if (std::optional<Away> a = Current()) UpdateCounter(*a);
}

void NotificationsManager::UpdateCounter(Away away) {
    if (!away.counter) return;
    // A missing flag reads as 1, meaning nothing scheduled, so a fresh install counts nothing.
    // Away is a copy, but its counter pointer makes the increments land in the planet.
    if (engine::Prefs::GetInt(pushAdsBoosterReadyCode, 1) == 0 &&
        Elapsed(away, away.lastAdsBoosterTick) > away.adsWindowBoostSec)
        away.counter->Increment();
    if (engine::Prefs::GetInt(pushChestReadyCode, 1) == 0 &&
        Elapsed(away, away.lastFreeChestTakenTicks) > away.freeChestTimerInSec)
        away.counter->Increment();
    Log::Debug("[N] PushNotification Counter: {}", away.counter->Count);
}

void NotificationsManager::updateNotifications() {
    if (std::optional<Away> a = Current()) {
        updateNotifications(*a);
        return;
    }
    // Without a planet there is nothing to be ready; the come-back reminder still goes.
    Away none;
    DailyCounter counter;
    none.counter = &counter;
    counter.Count = kDailyLimit;
    updateNotifications(none);
}

void NotificationsManager::updateNotifications(Away away) {
    if (!away.counter) return;
    LoadTexts();
    // Cancelling first keeps a pause followed by a quit from scheduling each reminder twice.
    clearAll();
    Log::Debug("NotificationsManager: Clear all notifications");
    away.counter->UpdateDate();
    const int64_t now = Clock::LocalNowTicks();

    Log::Debug("NotificationsManager: Update Comeback Notifications");
    // Leaving at 02:00 gives 02:00 tomorrow, moved to 09:00: a wait of 31 hours, or 111600
    // seconds, before SendNotification adds its 40.
    const int64_t comeback = checkForNight(now + kComebackSeconds * Clock::TICKS_IN_SECOND);
    const int64_t comebackWait = (comeback - now) / Clock::TICKS_IN_SECOND;
    Log::Debug("NotificationsManager: Set comeback notification to {} {}", NotificationTime(comeback), comebackWait);
    SendNotification(comebackWait, pushComeBackAgain);

    // UpdateDate above made the counter's date today.
    if (away.counter->Count >= kDailyLimit) {
        // With the limit reached no chest or booster reminder goes out, so both flags are set to 1
        // and the next return counts neither.
        engine::Prefs::SetInt(pushChestReadyCode, 1);
        engine::Prefs::SetInt(pushAdsBoosterReadyCode, 1);
    } else {
        const int64_t chest = Elapsed(away, away.lastFreeChestTakenTicks);
        // Strictly less: at exactly the timer the reminder still goes. With a timer of 3600 and
        // 600 seconds elapsed it is due in 3000, or later if that falls before 09:00.
        if (away.freeChestTimerInSec < chest) {
            engine::Prefs::SetInt(pushChestReadyCode, 1);
        } else {
            const int64_t at = checkForNight(now + (away.freeChestTimerInSec - chest) * Clock::TICKS_IN_SECOND);
            const int64_t wait = (at - now) / Clock::TICKS_IN_SECOND;
            Log::Debug("NotificationsManager: Set free chest ready notification to {} {}", NotificationTime(at), wait);
            SendNotification(wait, pushChestReady);
            engine::Prefs::SetInt(pushChestReadyCode, 0);
        }
        const int64_t booster = Elapsed(away, away.lastAdsBoosterTick);
        // The chest's boundary from the other side: equality still schedules. With double income
        // the flag goes to 1, so UpdateCounter skips the booster.
        if (away.adsWindowBoostSec >= booster && !away.doubleIncome) {
            const int64_t at = checkForNight(now + (away.adsWindowBoostSec - booster) * Clock::TICKS_IN_SECOND);
            const int64_t wait = (at - now) / Clock::TICKS_IN_SECOND;
            Log::Debug("NotificationsManager: Set free ads booster ready notification to {} {}", NotificationTime(at),
                      wait);
            SendNotification(wait, pushAdsBoosterReady);
            engine::Prefs::SetInt(pushAdsBoosterReadyCode, 0);
        } else {
            engine::Prefs::SetInt(pushAdsBoosterReadyCode, 1);
        }
    }
    engine::Prefs::Save();
    Log::Debug("[N] PushNotifications count: {}", away.counter->Count);
}

void NotificationsManager::SendNotification(int64_t waitSeconds, const std::string& body) {
    if (!service_) return;
    ScheduledNotification n;
    n.delaySeconds = waitSeconds + kExtraDelaySeconds;
    // The clock is read again here, so the recorded time counts from this call; a wait of 3000
    // gives a delay of 3040.
    n.deliverAtLocal = Clock::LocalNowTicks() + n.delaySeconds * Clock::TICKS_IN_SECOND;
    n.title = engine::DeviceInfo::AppName();
    n.body = body;
    n.accent = kAccent;
    service_->Schedule(n);
}

}  // namespace zaridid
