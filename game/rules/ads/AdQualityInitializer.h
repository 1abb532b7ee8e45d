// AdQualityInitializer.h — starts the ad-quality monitor. There is none on desktop.
#pragma once

#include "engine/core/Object.h"

namespace zaridid {

class AdQualityInitializer : public engine::Component {
public:
    void Init() { inited_ = true; }
    bool Inited() const { return inited_; }

private:
    bool inited_ = false;
};

}  // namespace zaridid
