/*
 * Imitates an ad network with timers and random draws. Load and Show decide the outcome at once
 * but report it through later_, which Update advances, so no event fires inside the call that
 * caused it. A loaded advertisement is a key in loaded_, with a prefix that keeps the two formats
 * apart, and a show uses it up. playing_ allows one advertisement at a time across both formats,
 * from Show until Closed.
 */
#include "game/rules/ads/SimulatedAdNetwork.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace zaridid {

SimulatedAdNetwork::Settings SimulatedAdNetwork::ReadSettings(const std::string& path) {
    Settings s;
    if (path.empty() || !engine::Files::Exists(path)) return s;
    std::optional<std::string> text = engine::Files::ReadText(path, 1u << 20);
    if (!text) {
        engine::Log::Error("[Ads] cannot read {}: the simulated network keeps its defaults", path);
        return s;
    }
    try {
        const nlohmann::json j = nlohmann::json::parse(*text);
        if (!j.is_object()) throw std::runtime_error("not an object");
        // Filled apart from s, so a member of the wrong type, which makes value() throw, leaves no
        // half-read settings behind. Numbers out of range are pulled in: a fillRate of 1.5 becomes
        // 1.
        Settings read;
        read.loadSeconds = std::max(0.0f, j.value("loadSeconds", read.loadSeconds));
        read.fillRate = std::clamp(j.value("fillRate", read.fillRate), 0.0f, 1.0f);
        read.displayFailRate = std::clamp(j.value("displayFailRate", read.displayFailRate), 0.0f, 1.0f);
        read.adSeconds = std::max(0.0f, j.value("adSeconds", read.adSeconds));
        read.interstitial = j.value("interstitial", read.interstitial);
        read.rewarded = j.value("rewarded", read.rewarded);
        read.banner = j.value("banner", read.banner);
        return read;
    } catch (const std::exception& e) {
        engine::Log::Error("[Ads] {} is not valid ({}): the simulated network keeps its defaults", path, e.what());
        return s;
    }
}

void SimulatedAdNetwork::Initialize(std::function<void()> done) {
    later_.After(0, std::move(done));
}

void SimulatedAdNetwork::Load(Format f, const std::string& unit) {
    const std::string key = Key(f, unit);
    // A repeated request for a unit that is loading or loaded is dropped and brings no event of
    // its own.
    if (loaded_.count(key) || loading_.count(key)) return;
    loading_.insert(key);
    const bool enabled = f == Format::Rewarded ? settings.rewarded : settings.interstitial;
    // Drawn at the request, so changing the settings during the wait does not alter this load.
    const bool filled = enabled && rng_.Value() < settings.fillRate;
    later_.After(settings.loadSeconds, [this, f, unit, key, filled] {
        // Both sets are updated before the event, so a handler sees the right readiness and may
        // load again after a failure.
        loading_.erase(key);
        if (filled) loaded_.insert(key);
        auto& done = f == Format::Rewarded ? events.rewardedLoaded : events.interstitialLoaded;
        auto& failed = f == Format::Rewarded ? events.rewardedLoadFailed : events.interstitialLoadFailed;
        if (filled) {
            if (done) done(unit);
        } else if (failed) {
            failed(unit, kNoFill);
        }
    });
}

void SimulatedAdNetwork::Show(Format f, const std::string& unit) {
    const std::string key = Key(f, unit);
    auto& failed = f == Format::Rewarded ? events.rewardedDisplayFailed : events.interstitialDisplayFailed;
    if (!loaded_.count(key) || playing_ || rng_.Value() < settings.displayFailRate) {
        // A failed show also uses up the loaded advertisement, so the unit must be loaded again
        // before the next try.
        loaded_.erase(key);
        later_.After(0, [failed, unit] {
            if (failed) failed(unit, kDisplayFailed);
        });
        return;
    }
    loaded_.erase(key);
    // Set at once although the display starts in a later update, so a second show in the same
    // frame fails.
    playing_ = true;
    later_.After(0, [this, f, unit] {
        if (f == Format::Rewarded && events.rewardedDisplayed) events.rewardedDisplayed(unit);
        auto closed = [this, f, unit](bool watched) {
            // Delivered from the update like every event, once.
            later_.After(0, [this, f, unit, watched] { Closed(f, unit, watched); });
        };
        if (present) present(f, closed);
        else later_.After(settings.adSeconds, [closed] { closed(true); });
    });
}

void SimulatedAdNetwork::Closed(Format f, const std::string& unit, bool watched) {
    // Ignores a second close report that arrives when nothing is playing.
    if (!playing_) return;
    playing_ = false;
    if (f == Format::Rewarded) {
        // The reward goes out before the hidden event, because AdsMediationManager decides on
        // hidden whether the show was paid.
        if (watched && events.rewardReceived) events.rewardReceived(unit, "reward", 1);
        if (events.rewardedHidden) events.rewardedHidden(unit);
    } else if (events.interstitialHidden) {
        events.interstitialHidden(unit);
    }
}

void SimulatedAdNetwork::Update(float dt) { later_.Advance(dt); }

}  // namespace zaridid
