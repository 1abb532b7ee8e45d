// AdsMediationManager.h — rewarded videos, interstitials and the banner.
//
// On desktop the ad network is simulated: no video is ever requested from outside.
#pragma once

#include "engine/core/Object.h"

namespace zaridid {

class AdsMediationManager : public engine::Component {
public:
    void Init() { inited_ = true; }
    bool Inited() const { return inited_; }

private:
    bool inited_ = false;
};

}  // namespace zaridid
