/*
 * Turns gameplay moments into attribution events and decides at start-up whether this launch
 * counts as a second-day session. Start runs the check once, which reads and writes two preference
 * markers; a resulting event passes through TrackEvent to the sink, like every other event here.
 */
#include "game/services/AttributionManager.h"

#include <charconv>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"

namespace zaridid {

namespace {
constexpr int64_t TICKS_IN_HOUR = 3600 * engine::Clock::TICKS_IN_SECOND;
}  // namespace

AttributionManager::AttributionManager() : sink_(MakeDefaultAnalyticsSink()) {}

void AttributionManager::Awake() { engine::Engine::Get().Scenes().DontDestroyOnLoad(&gameObject()); }

void AttributionManager::Start() {
    // The service is configured with its key, the app and the object that takes its
    // callbacks; the local stand-in only notes that it is running.
    engine::Log::Debug("[Attribution] started for app '{}', callbacks to {}", appId, gameObject().Name());
    CheckSecondDay();
}

void AttributionManager::TrackEvent(const AnalyticsParams& values, std::string_view eventName) {
    AnalyticsParams texts = AnalyticsParams::object();
    if (values.is_object()) {
        // A string is copied as it is, because dumping it would add JSON quotes; other values are
        // dumped, so 3 becomes "3".
        for (auto it = values.begin(); it != values.end(); ++it)
            texts[it.key()] = it->is_string() ? it->get<std::string>()
                                              : it->dump(-1, ' ', false, AnalyticsParams::error_handler_t::replace);
    }
    engine::Log::Debug("[Attribution] TrackEvent {} with {} values", eventName, texts.size());
    if (sink_) sink_->Report({"attribution", std::string(eventName), std::move(texts), engine::Clock::UtcNowTicks()});
}

void AttributionManager::TrackSecondSession() { TrackEvent(AnalyticsParams::object(), "session_start_d2"); }

void AttributionManager::TrackAdWatched() { TrackEvent(AnalyticsParams::object(), "ad_watched"); }

// The whole text must parse: "12x" stops before the end and gives 0, and so does an empty text.
int64_t AttributionManager::FirstLaunchTicks() {
    std::string text = engine::Prefs::GetString(FIRST_LAUNCH_KEY);
    int64_t ticks = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, ticks);
    // Ticks since the year 1 are always positive; anything else is a damaged value.
    if (ec != std::errc() || ptr != end || ticks <= 0) return 0;
    return ticks;
}

// A missing or damaged marker starts the count at this launch and sends nothing. With a first
// launch at hour 0, a launch at hour 30 sends the event and one at hour 50 does not.
void AttributionManager::CheckSecondDay() {
    int64_t now = engine::Clock::UtcNowTicks();
    int64_t first = FirstLaunchTicks();
    if (first == 0) {
        engine::Prefs::SetString(FIRST_LAUNCH_KEY, std::to_string(now));
        return;
    }
    if (engine::Prefs::HasKey(SECOND_DAY_SENT_KEY)) return;
    int64_t since = now - first;
    if (since >= 24 * TICKS_IN_HOUR && since <= 48 * TICKS_IN_HOUR) {
        TrackSecondSession();
        // Without this marker, another launch inside the same window would send the event again.
        engine::Prefs::SetString(SECOND_DAY_SENT_KEY, "1");
    }
}

}  // namespace zaridid
