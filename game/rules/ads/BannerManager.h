// BannerManager.h — the advertising banner at the bottom of the screen.
//
// Start-up makes it active once the game scene runs; until then it shows nothing.
#pragma once

#include "engine/core/Object.h"

namespace zaridid {

class BannerManager : public engine::Component {
public:
    bool ActiveBanner() const { return active_; }
    void SetBannerActive(bool active) { active_ = active; }

private:
    bool active_ = false;
};

}  // namespace zaridid
