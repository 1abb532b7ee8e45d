/*
 * Counts timers down in whole seconds, either step by step or against a tick clock, and keeps the
 * lists that own them beside an index by id. AddTimer tags finished timers and parks the new one
 * in timersToAdd, where GetTimerById already finds it. AddTaggedTimers then moves it into the main
 * list, and RemoveTaggedTimers destroys what was tagged. Init has to run after a load, because the
 * index and the player pointer are not stored.
 */
#include "game/model/PlayerTimers.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "game/model/PlayerData.h"

namespace zaridid {

int PlayerTimer::SecondsLeft() const {
    // The full difference, limited to the int range, instead of a wrapping 32-bit one.
    int64_t left = tSeconds - tMinusSeconds;
    return int(std::clamp<int64_t>(left, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void PlayerTimer::InitializeStartTime(int64_t startTicks) {
    if (tStart == 0) {
        engine::Log::Debug("InitializeStartTime {}", startTicks);
        // Dates the start back by the seconds already counted. With a target of 1800 and 1500 left
        // it lies 300 s, or 3,000,000,000 ticks, before startTicks, so the countdown goes on from
        // 1500.
        tStart = startTicks - (tTargetSeconds - tSeconds) * ticksInSecond;
        lastTUpdate = startTicks;
        engine::Log::Debug("InitializeStartTime {} {}", tStart, lastTUpdate);
    }
    CallOnChanged();
}

void PlayerTimer::StepServerTime(int64_t currTicks) {
    lastTUpdate = currTicks;
    // A clock earlier than the timer's start (changed between two runs) would give it more
    // than its full length.
    tSeconds = std::min(tTargetSeconds, tTargetSeconds - (currTicks - tStart) / ticksInSecond);
    if (IsFinished()) Elapsed.Raise(*this);
}

void PlayerTimer::Step(int64_t tStep) {
    tSeconds -= tStep;
    if (IsFinished()) Elapsed.Raise(*this);
    CallOnChanged();
}

void PlayerTimer::CallOnChanged() {
    if (player_) player_->CallOnChanged();
}

PlayerTimer& PlayerTimers::AddTimer(int64_t seconds) {
    ClearTimers();
    auto timer = std::make_unique<PlayerTimer>();
    timer->tId = ++nextTimerId;
    timer->tTargetSeconds = timer->tSeconds = seconds;
    timer->Bind(player_);
    PlayerTimer& added = *timer;
    timersById[added.tId] = &added;
    // Moving the unique_ptr leaves the timer at its address, so the index entry and the returned
    // reference stay valid here and in AddTaggedTimers.
    timersToAdd.push_back(std::move(timer));
    if (player_) player_->CallOnChanged();
    return added;
}

PlayerTimer* PlayerTimers::GetTimerById(int id) const {
    auto it = timersById.find(id);
    return it == timersById.end() ? nullptr : it->second;
}

void PlayerTimers::ClearTimers() {
    for (auto it = timers.rbegin(); it != timers.rend(); ++it) {
        PlayerTimer* t = it->get();
        // Tagged once, however many timers are added before the next update.
        if (t->IsFinished() && std::find(timersToDelete.begin(), timersToDelete.end(), t) == timersToDelete.end())
            timersToDelete.push_back(t);
    }
}

void PlayerTimers::AddTaggedTimers() {
    for (auto& t : timersToAdd) timers.push_back(std::move(t));
    timersToAdd.clear();
}

void PlayerTimers::RemoveTaggedTimers() {
    for (PlayerTimer* t : timersToDelete) {
        // Must come before the erase from `timers`, which destroys t. The pointer comparison keeps
        // the entry of another timer that has the same id.
        if (auto it = timersById.find(t->tId); it != timersById.end() && it->second == t) timersById.erase(it);
        auto at = std::find_if(timers.begin(), timers.end(), [t](const auto& p) { return p.get() == t; });
        if (at != timers.end()) timers.erase(at);
    }
    timersToDelete.clear();
}

void PlayerTimers::Init(PlayerData* player) {
    player_ = player;
    ticksInSecond = kTicksInSecond;
    timersById.clear();
    for (auto& t : timers) {
        t->Bind(player);
        timersById[t->tId] = t.get();
    }
    for (auto& t : timersToAdd) {
        t->Bind(player);
        timersById[t->tId] = t.get();
    }
}

}  // namespace zaridid
