#include "game/services/TimeManager.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Time.h"

namespace zaridid {

int64_t TimeManager::serverTime() const {
    return serverResponseTime + int64_t(std::llround(secondsFromRequest * double(engine::Clock::TICKS_IN_SECOND)));
}

void TimeManager::requestTime() {
    serverResponseTime = engine::Clock::UtcNowTicks();
    secondsFromRequest = 0;
    initialized_ = true;
    onTimeLoaded.Raise();
}

void TimeManager::Update(float) {
    secondsFromRequest += engine::Time::UnscaledDeltaTime();
    if (playerReady && !playerReady()) return;
    float dt = engine::Time::DeltaTime();
    // The device clock is all there is to ask: it is sampled as soon as the player data
    // is ready, so the first screen already reads real time.
    if (!initialized_) requestTime();
    _secondsCounter += dt;
    if (_secondsCounter >= SecondValue) {
        TickPerSeconds.Raise(_secondsCounter);
        _secondsCounter -= SecondValue;
    }
}

}  // namespace zaridid
