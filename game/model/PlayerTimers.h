// PlayerTimers.h — the player's countdown timers and feature timestamps (saved).
//
//   PlayerTimer& t = Core::Player()->Timers.AddTimer(1800);   // id 1, 2, 3, ... per player
//   t.Elapsed.Add([](PlayerTimer& done) { ... });              // attach again after loading
//   if (PlayerTimer* same = timers.GetTimerById(t.tId)) ...
//
// A new timer waits in timersToAdd until the next update of the timers (TimersManager), which
// appends it to `timers`. Before the game clock is sampled timers count down one second per
// second of play (Step); afterwards against the game clock (StepServerTime), so time spent
// away counts. Finished timers stay listed, and saved, until the next AddTimer tags them for
// deletion. Field names are the save file's keys.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"

namespace zaridid {

class PlayerData;

class PlayerTimer {
public:
    static constexpr int64_t ticksInSecond = 10'000'000;

    // Seconds left after the seconds taken off; finished below 1.
    int SecondsLeft() const;
    bool IsFinished() const { return SecondsLeft() < 1; }
    int64_t TicksLeft() const { return int64_t(SecondsLeft()) * ticksInSecond; }

    // Places the timer on the game clock once, keeping the seconds already counted.
    void InitializeStartTime(int64_t startTicks);
    void StepServerTime(int64_t currTicks);
    void Step(int64_t tStep);

    void Bind(PlayerData* player) { player_ = player; }

    // Not saved: the owner attaches its handler again after loading.
    engine::Event<PlayerTimer&> Elapsed;

    int tId = 0;
    int64_t tTargetSeconds = 0;
    int64_t tSeconds = 0;
    // Game-clock ticks; 0 until placed on the clock.
    int64_t tStart = 0;
    int64_t lastTUpdate = 0;
    int64_t tMinusSeconds = 0;

private:
    void CallOnChanged();

    PlayerData* player_ = nullptr;
};

using PlayerTimerList = std::vector<std::unique_ptr<PlayerTimer>>;

class PlayerTimers {
public:
    // The only tick rate of stored times; a stored ticksInSecond never overrides it.
    static constexpr int64_t kTicksInSecond = 10'000'000;

    PlayerTimers() = default;
    PlayerTimers(PlayerTimers&&) = default;
    PlayerTimers& operator=(PlayerTimers&&) = default;

    PlayerTimer& AddTimer(int64_t seconds);
    PlayerTimer* GetTimerById(int id) const;
    // Tags every finished timer of `timers` for deletion, walking from the end.
    void ClearTimers();
    void AddTaggedTimers();
    void RemoveTaggedTimers();

    // After loading: binds the timers to the player, rebuilds timersById and repairs the
    // stored tick rate.
    void Init(PlayerData* player);

    int64_t registrationTime() const { return t0; }
    void SetRegistrationTime(int64_t v) { t0 = v; }
    int64_t lastActionTime() const { return t1; }
    void SetLastActionTime(int64_t v) { t1 = v; }
    int64_t starterPackTime() const { return t2; }
    void SetStarterPackTime(int64_t v) { t2 = v; }
    int64_t firstCreatureOfferTime() const { return t3; }
    void SetFirstCreatureOfferTime(int64_t v) { t3 = v; }
    int64_t spinsOfferTime() const { return t4; }
    void SetSpinsOfferTime(int64_t v) { t4 = v; }
    bool IsSocialRewardTaken() const { return ts == 1; }
    void SetIsSocialRewardTaken(bool v) { ts = v ? 1 : 0; }
    bool IsInstagramRewardTaken() const { return ir == 1; }
    void SetIsInstagramRewardTaken(bool v) { ir = v ? 1 : 0; }
    int64_t RestoreSpinsByAdsDay() const { return sdid; }
    bool SlotsOpened() const { return s == 1; }
    bool SocialButtonsTimerActive() const { return sb == 1; }
    int64_t SocialButtonStartTimer() const { return st; }
    int64_t LastSocialsShowTime() const { return lt; }
    int64_t SocialShowsNumber() const { return sn; }
    int64_t LastSpinsRestoreTicks() const { return lsr; }

    // ---- saved ----
    int nextTimerId = 0;
    // Device UTC ticks of the last soft-money payment.
    int64_t lastIncomeTime = 0;
    // Device UTC ticks up to which production and income have been paid. A device clock set
    // back before it waits for the clock to pass it again, so no hour is ever paid twice.
    int64_t paidUpTo = 0;
    int64_t ticksInSecond = kTicksInSecond;
    int64_t t0 = 0, t1 = 0, t2 = 0, t3 = 0, t4 = 0;
    int ts = 0, ir = 0;
    int64_t sdid = 0;
    int s = 0, sb = 0;
    int64_t st = 0, lt = 0, sn = 0;
    std::vector<int64_t> vipDailyRewards;
    int64_t vipActivationTime = 0, l4b = 0, l2b = 0;
    int64_t lsr = 0;
    int incomeBoosterTimerId = 0, incomeX4BoosterTimerId = 0, discountBoosterTimerId = 0, bubbleBoosterTimerId = 0,
        carnageCooldownTimerId = 0, carnageDurationTimerId = 0;
    PlayerTimerList timers;

    // ---- not saved ----
    PlayerTimerList timersToAdd;
    std::vector<PlayerTimer*> timersToDelete;
    std::unordered_map<int, PlayerTimer*> timersById;

private:
    PlayerData* player_ = nullptr;
};

}  // namespace zaridid
