/*
 * Builds the game's analytics events and delivers them. The named operations only choose an event
 * name and its parameter keys, then hand over to SendEvent, which stamps the time, adds the group
 * name and reports to the main sink first and the social log second. Both destinations are
 * optional and are checked for each event.
 */
#include "game/services/AnalyticsManager.h"

#include <cmath>
#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "game/services/SocialSdk.h"

namespace zaridid {

namespace {
// A float widened to double prints as 0.30000001192092896; the service should read 0.3.
double ShortestDouble(float value) {
    // Infinity and NaN have no number form in JSON, so they skip the text round trip below.
    if (!std::isfinite(value)) return value;
    // Formatting a float gives the shortest digits that still identify it, and reading those as a
    // double drops the widening noise. With exceptions off, text that fails to parse yields a
    // non-number and the plain cast is used.
    AnalyticsParams parsed = AnalyticsParams::parse(fmt::format("{}", value), nullptr, false);
    return parsed.is_number() ? parsed.get<double>() : double(value);
}
}  // namespace

AnalyticsManager::AnalyticsManager() : sink_(MakeDefaultAnalyticsSink()) {}

void AnalyticsManager::SendTutorialEvent(int step) { SendEvent("tutorial", {{"step", step}}); }

void AnalyticsManager::SendEventLevelUp(int level) { SendEvent("level_up", {{"level", level}}); }

void AnalyticsManager::SendPlanetUnlockEvent(int planetId) { SendEvent("planet_unlock", {{"planet_id", planetId}}); }

void AnalyticsManager::SendWelcomeBackShow() { SendEvent("welcome_back_show", AnalyticsParams::object()); }

void AnalyticsManager::SendVideoAdsLoaded(std::string_view placement, float seconds) {
    SendEvent("video_ads_loaded", {{"placement", placement}, {"sec", ShortestDouble(seconds)}});
}

void AnalyticsManager::SendVideoAdsEvent(AdsPlacement placement, AdsResult result, std::string_view object_id) {
    SendEvent("video_ads_watch",
              {{"placement", AdsPlacementName(placement)}, {"result", AdsResultName(result)}, {"object_id", object_id}});
}

void AnalyticsManager::SendVideoAdsCancel(std::string_view objectId) {
    SendEvent("video_ads_cancel", {{"objectId", objectId}});
}

void AnalyticsManager::SendInstertialNotReady(int timesPerSession) {
    SendEvent("instertial_ads_not_ready", {{"timesPerSession", timesPerSession}});
}

void AnalyticsManager::SendOfferEvent(std::string_view name, float price, std::string_view content, int duration,
                                      int purchase_time, std::string_view action) {
    SendEvent("offer", {{"offer_name", name},
                        {"offer_price", ShortestDouble(price)},
                        {"offer_content", content},
                        {"offer_duration", duration},
                        {"offer_purchase_time", purchase_time},
                        {"offer_action", action}});
}

void AnalyticsManager::SendSocialLink(std::string_view network, std::string_view source) {
    SendEvent("social_link", {{"network", network}, {"source", source}});
}

void AnalyticsManager::SendInstagramMapButton() { SendEvent("instagram_map_button", AnalyticsParams::object()); }

void AnalyticsManager::SendCrossPromoAction(std::string_view action) {
    SendEvent("crosspromo", {{"action", action}});
}

void AnalyticsManager::SendEvent(std::string_view name, AnalyticsParams parameters) {
    // Setting a named key on a JSON array or plain value would throw, so such parameters are
    // replaced by an empty object.
    if (!parameters.is_object()) parameters = AnalyticsParams::object();
    AnalyticsEvent event{"analytics", std::string(name), std::move(parameters), engine::Clock::UtcNowTicks()};
    if (sink_) {
        // Overwrites a caller's own "ab_group"; with no source set, the value is an empty text.
        event.parameters["ab_group"] = groupName_ ? groupName_() : std::string();
        sink_->Report(event);
    }
    if (socialLog_ && SocialSdk::IsInitialized()) {
        // Only the service label changes, so the copy keeps the same timestamp. This must follow
        // the first report, which needs the "analytics" label.
        event.service = "social";
        socialLog_->Report(event);
    }
}

}  // namespace zaridid
