// AnalyticsManager.h — one operation per analytics event of the game (`Core::Analytics()`).
//
//   Core::Analytics()->SendEventLevelUp(planet.currentLevel);
//   Core::Analytics()->SendVideoAdsEvent(AdsPlacement::free_chest, AdsResult::watched, "chest_2");
//   analytics.SetSink(std::make_shared<MemoryAnalyticsSink>());   // tests
//
// Every event goes to the analytics service with "ab_group" added, and is mirrored to the
// social network's app-event log when that network is initialised. On this device the
// analytics service is an IAnalyticsSink (by default "analytics.jsonl" in the data folder
// plus the log) and the social log is a sink that is absent unless one is installed.
// The operations take plain values; they do not look anything up in the player data.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "game/services/AnalyticsAdsTypes.h"
#include "game/services/AnalyticsSink.h"

namespace zaridid {

class AnalyticsManager : public engine::Component {
public:
    AnalyticsManager();

    // ---- the event catalogue ----
    void SendTutorialEvent(int step);
    void SendEventLevelUp(int level);
    void SendPlanetUnlockEvent(int planetId);
    void SendWelcomeBackShow();
    // `placement` is the advertisement unit identifier; `seconds` from request to load.
    void SendVideoAdsLoaded(std::string_view placement, float seconds);
    void SendVideoAdsEvent(AdsPlacement placement, AdsResult result, std::string_view object_id);
    void SendVideoAdsCancel(std::string_view objectId);
    void SendInstertialNotReady(int timesPerSession);
    void SendOfferEvent(std::string_view name, float price, std::string_view content, int duration,
                        int purchase_time, std::string_view action);
    void SendSocialLink(std::string_view network, std::string_view source);
    void SendInstagramMapButton();
    void SendCrossPromoAction(std::string_view action);

    // Adds "ab_group" and reports to the analytics service, then mirrors to the social log.
    void SendEvent(std::string_view name, AnalyticsParams parameters);

    // ---- the services behind it ----
    // A null sink means the analytics service is absent.
    void SetSink(std::shared_ptr<IAnalyticsSink> sink) { sink_ = std::move(sink); }
    IAnalyticsSink* Sink() const { return sink_.get(); }
    // The social network's app-event log; used only while the network is initialised.
    void SetSocialLog(std::shared_ptr<IAnalyticsSink> log) { socialLog_ = std::move(log); }
    // Where "ab_group" comes from: the remote configuration's group name, read per event
    // because the remote settings may arrive after this service was made.
    void SetGroupNameSource(std::function<std::string()> source) { groupName_ = std::move(source); }

private:
    std::shared_ptr<IAnalyticsSink> sink_;
    std::shared_ptr<IAnalyticsSink> socialLog_;
    std::function<std::string()> groupName_;
};

}  // namespace zaridid
