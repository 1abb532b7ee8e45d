// TimersManager.h — advances the player's countdown timers once per second.
//
//   Core::Timers()->Init();        // at start-up: places the timers once the clock is sampled
//
// Before the game clock is sampled the timers count down by play time; from the sample on
// they are set from the game clock (so time spent away counts), and the presence stamp
// lastActionTime follows the clock. New timers join the list, and timers tagged for deletion
// leave it, at the end of every frame's update.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace zaridid {

class TimersManager : public engine::Component {
public:
    void Init();
    bool Inited() const { return inited_; }

    // The clock update; without `force` only once a second has passed since the last one.
    void UpdateTimers(bool force);

    float timeFromLastUpdate = 0;
    float timeFromLastActionUpdate = 0;

protected:
    void Update(float dt) override;
    void OnDestroy() override;

private:
    bool inited_ = false;
    engine::EventToken timeLoadedToken_ = 0;
};

}  // namespace zaridid
