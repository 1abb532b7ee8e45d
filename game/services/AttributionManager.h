// AttributionManager.h — install attribution. It sits in the Preload scene and stays
// for the whole run.
#pragma once

#include "engine/core/Engine.h"

namespace zaridid {

class AttributionManager : public engine::Component {
protected:
    void Awake() override { engine::Engine::Get().Scenes().DontDestroyOnLoad(&gameObject()); }
};

}  // namespace zaridid
