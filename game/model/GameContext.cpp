/*
 * Resolves the clock, text table and analytics through their handles on every call; Empty() hands
 * out one writable instance, so anything set on it reaches all its users.
 */
#include "game/model/GameContext.h"

#include "game/services/AnalyticsManager.h"
#include "game/services/Localization.h"
#include "game/services/TimeManager.h"

namespace zaridid {

const TimeManager* GameContext::Clock() const { return clock.Get(); }

std::string GameContext::Text(const std::string& key) const {
    const Localization* loc = text.Get();
    return loc ? loc->Get(key) : key;
}

AnalyticsManager* GameContext::Analytics() const { return analytics.Get(); }

GameContext& GameContext::Empty() {
    static GameContext empty;
    return empty;
}

}  // namespace zaridid
