// PeriodicAds.h — the periodic interstitial and its cool-downs.
#pragma once

#include "engine/core/Object.h"

namespace zaridid {

class PeriodicAds : public engine::Component {
public:
    // The game scene has loaded: the cool-down of the first interstitial starts now.
    void OnGameStarted() { started_ = true; }
    bool Started() const { return started_; }

private:
    bool started_ = false;
};

}  // namespace zaridid
