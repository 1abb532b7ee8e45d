// TimeManager.h — the game clock (serverTime) and its once-per-second tick.
//
//   if (Core::Time()->Initialized()) start = Core::Time()->serverTime();   // ticks of 100 ns
//   time.playerReady = [&] { return player.Initialized(); };             // when it may start
//   Core::Time()->TickPerSeconds.Add([](float elapsed) { RefreshCountdown(); });
//
// The game has no network time: the clock is the device's UTC clock sampled once (in the
// first frame the player data is ready, or earlier by Init) and advanced by unscaled frame
// time from then on, so changing the device clock while the game runs does not move it. Before the
// first sample it reads the zero date plus the seconds since the component was made: code
// that compares it with saved stamps tests Initialized() first.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace zaridid {

class ITickable {
public:
    virtual ~ITickable() = default;
    virtual engine::EventToken AddTickPerSeconds(std::function<void(float)> handler) = 0;
    virtual void RemoveTickPerSeconds(engine::EventToken token) = 0;
};

class TimeManager : public engine::Component, public ITickable {
public:
    static constexpr float SecondValue = 1.0f;

    // The per-second tick; the argument is the accumulated frame time (at least 1 second).
    engine::Event<float> TickPerSeconds;
    engine::Event<> onTimeLoaded;

    bool Initialized() const { return initialized_; }
    // serverResponseTime + secondsFromRequest, in ticks.
    int64_t serverTime() const;

    void Init() { requestTime(); }
    // Samples the device clock now.
    void requestTime();

    engine::EventToken AddTickPerSeconds(std::function<void(float)> handler) override {
        return TickPerSeconds.Add(std::move(handler));
    }
    void RemoveTickPerSeconds(engine::EventToken token) override { TickPerSeconds.Remove(token); }

    // The clock samples and ticks only once this says the player data is ready (the
    // start-up sets it); unset, it always is.
    std::function<bool()> playerReady;

    // Device UTC ticks at the last sample.
    int64_t serverResponseTime = 0;
    // Unscaled seconds since the last sample. Double: a float stops counting frames exactly
    // after a few hours of play, and the clock would fall behind.
    double secondsFromRequest = 0;

protected:
    void Update(float dt) override;

private:
    bool initialized_ = false;
    float _secondsCounter = 0;
};

}  // namespace zaridid
