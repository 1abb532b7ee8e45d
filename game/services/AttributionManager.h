// AttributionManager.h — install attribution (`Core::Attribution()`): the events the
// attribution service receives, and the second-day session marker.
//
//   Core::Attribution()->TrackAdWatched();                     // after every dismissed video
//   Core::Attribution()->TrackEvent({{"level", 3}}, eventName);   // values sent as texts
//
// It sits in the Preload scene (start-up finds it there) and stays for the whole run. When
// it starts it records the first launch, and on a launch 24 to 48 hours after that one it
// sends "session_start_d2", once per install. There is no attribution network on this
// device: events go to an IAnalyticsSink, by default the same local file and log as the
// analytics events.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "game/services/AnalyticsSink.h"

namespace zaridid {

class AttributionManager : public engine::Component {
public:
    // Preference keys of the markers (string values in the preference store).
    static constexpr const char* FIRST_LAUNCH_KEY = "woiryfc3n4tyc74n5tv";
    static constexpr const char* SECOND_DAY_SENT_KEY = "sdficurnewyfr8n7cyf7r";

    // Settings of the attribution service.
    std::string devKey;
    std::string appId;

    AttributionManager();

    // Sends `eventName` with every value turned into its text.
    void TrackEvent(const AnalyticsParams& values, std::string_view eventName);
    void TrackSecondSession();
    void TrackAdWatched();

    // The stored first launch in UTC ticks; 0 when absent or not a positive decimal number.
    static int64_t FirstLaunchTicks();

    void SetSink(std::shared_ptr<IAnalyticsSink> sink) { sink_ = std::move(sink); }

protected:
    void Awake() override;
    void Start() override;

private:
    void CheckSecondDay();

    std::shared_ptr<IAnalyticsSink> sink_;
};

}  // namespace zaridid
