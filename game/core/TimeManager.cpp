/*
 * Samples the UTC clock every frame and turns frame time into whole-second ticks.
 */
#include "game/core/TimeManager.h"

#include "engine/core/Clock.h"

namespace zaridid {

void TimeManager::Init() {
    serverTime_ = engine::Clock::UtcNowTicks();
    initialized_ = true;
}

void TimeManager::Update(float dt) {
    if (!initialized_) Init();
    serverTime_ = engine::Clock::UtcNowTicks();
    secondAccumulator_ += dt;
    // A 2.5-second frame raises two ticks and carries 0.5 over.
    while (secondAccumulator_ >= 1.0f) {
        secondAccumulator_ -= 1.0f;
        onSecondTick.Raise();
    }
}

}  // namespace zaridid
