// AnalyticsAdsTypes.h — how an advertisement ended, and the names the analytics events
// give to that and to where it was shown.
//
//   Core::Analytics()->SendVideoAdsEvent(AdsPlacement::money_box, AdsResult::watched, "chest_3");
//   AdsPlacementName(AdsPlacement::free_card);   // "free_card"
//
// The enumerators keep their lower-case names because those names are what the events
// carry. Showing advertisements is not here.
#pragma once

#include <string>

#include "game/config/GameTypes.h"

namespace zaridid {

enum class AdsResult {
    watched = 0,
    canceled = 1,
};

// The enumerator's name; a value outside the enumeration reads as its number.
std::string AdsPlacementName(AdsPlacement placement);
std::string AdsResultName(AdsResult result);

}  // namespace zaridid
