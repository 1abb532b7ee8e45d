/*
 * Turns advertisement enumerators into the texts that analytics events carry, with one switch for
 * each enumeration.
 */
#include "game/services/AnalyticsAdsTypes.h"

namespace zaridid {

std::string AdsPlacementName(AdsPlacement placement) {
    switch (placement) {
        case AdsPlacement::periodic: return "periodic";
        case AdsPlacement::money_box: return "money_box";
        case AdsPlacement::free_chest: return "free_chest";
        case AdsPlacement::ads_window_booster: return "ads_window_booster";
        case AdsPlacement::map_bubble: return "map_bubble";
        case AdsPlacement::free_card: return "free_card";
    }
    return std::to_string(static_cast<int>(placement));
}

std::string AdsResultName(AdsResult result) {
    switch (result) {
        case AdsResult::watched: return "watched";
        case AdsResult::canceled: return "canceled";
    }
    // The switch has no default, so a value outside the enumeration, such as 7, falls through to
    // here and reads as "7".
    return std::to_string(static_cast<int>(result));
}

}  // namespace zaridid
