// GlobalEvents.h — the per-frame event hub that the map bubbles and offers listen to.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace zaridid {

class GlobalEvents : public engine::Component {
public:
    engine::Event<float> OnUpdate;

protected:
    void Update(float dt) override { OnUpdate.Raise(dt); }
};

}  // namespace zaridid
