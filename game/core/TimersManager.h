// TimersManager.h — drives the player's countdown timers once per second.
#pragma once

#include "engine/core/Object.h"

namespace zaridid {

class TimersManager : public engine::Component {
public:
    void Init() { inited_ = true; }
    bool Inited() const { return inited_; }

private:
    bool inited_ = false;
};

}  // namespace zaridid
