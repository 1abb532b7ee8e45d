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
    if (!initialized_) {
        repeatRequestTimer += dt;
        if (repeatRequestTimer > kRequestDelay) {
            requestTime();
            repeatRequestTimer = 0;
        }
    }
    _secondsCounter += dt;
    if (_secondsCounter >= SecondValue) {
        TickPerSeconds.Raise(_secondsCounter);
        _secondsCounter -= SecondValue;
    }
}

}  // namespace zaridid
