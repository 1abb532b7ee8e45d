// TimeManager.h — the game clock (serverTime) and its once-per-second tick.
#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace zaridid {

class TimeManager : public engine::Component {
public:
    // Set when the clock has taken its first sample.
    bool Initialized() const { return initialized_; }
    int64_t serverTime() const { return serverTime_; }
    void Init();
    engine::Event<> onSecondTick;

protected:
    void Update(float dt) override;

private:
    bool initialized_ = false;
    int64_t serverTime_ = 0;
    float secondAccumulator_ = 0;
};

}  // namespace zaridid
