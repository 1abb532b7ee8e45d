/*
 * Moves the player's timers on by one of two paths: from the game clock in UpdateTimers once it is
 * sampled, or by play-time steps in Update before that. Both use timeFromLastUpdate as their
 * one-second gate. Init hooks the clock's load event, which forces an update at once.
 */
#include "game/startup/TimersManager.h"

#include "engine/core/Time.h"
#include "game/startup/Core.h"
#include "game/services/TimeManager.h"
#include "game/model/PlayerData.h"

namespace zaridid {

void TimersManager::Init() {
    if (TimeManager* time = Core::Time())
        timeLoadedToken_ = time->onTimeLoaded.Add([this] { UpdateTimers(true); });
    UpdateTimers(true);
    inited_ = true;
}

void TimersManager::OnDestroy() {
    if (TimeManager* time = Core::Time()) time->onTimeLoaded.Remove(timeLoadedToken_);
}

void TimersManager::UpdateTimers(bool force) {
    const TimeManager* time = Core::Time();
    PlayerData* player = Core::Player();
    // Returning before the accumulator grows leaves it to Update while the clock is unsampled, so
    // no frame is counted twice.
    if (!time || !time->Initialized() || !player || !player->Initialized()) return;
    timeFromLastUpdate += engine::Time::DeltaTime();
    if (!(timeFromLastUpdate > 1.0f || force)) return;
    int64_t now = time->serverTime();
    for (auto& timer : player->Timers.timers) {
        // Zero marks a timer not yet placed on the clock; it is placed now and stepped from a
        // later update.
        if (timer->tStart == 0) {
            timer->InitializeStartTime(now);
        } else if (!timer->IsFinished()) {
            timer->StepServerTime(now);
        }
    }
    timeFromLastUpdate = 0;
}

void TimersManager::Update(float) {
    if (!Core::Initialized()) return;
    PlayerData* player = Core::Player();
    const TimeManager* time = Core::Time();
    bool sampled = time && time->Initialized();
    float dt = engine::Time::DeltaTime();

    UpdateTimers(false);
    if (!sampled && player && player->Initialized()) {
        timeFromLastUpdate += dt;
        if (timeFromLastUpdate > 1.0f) {
            for (auto& timer : player->Timers.timers)
                if (!timer->IsFinished()) timer->Step(1);
            // Subtracting keeps the remainder: frames of 0.4 s reach 1.2, step one second and
            // leave 0.2.
            timeFromLastUpdate -= 1.0f;
        }
    }
    if (sampled && player) {
        timeFromLastActionUpdate += dt;
        if (timeFromLastActionUpdate > 1.0f) {
            player->Timers.SetLastActionTime(time->serverTime());
            timeFromLastActionUpdate = 0;
        }
    }
    if (player) {
        // Runs after the loops above, so the list does not change while they walk it.
        player->Timers.AddTaggedTimers();
        player->Timers.RemoveTaggedTimers();
    }
}

}  // namespace zaridid
