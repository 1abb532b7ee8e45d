/*
 * Stands between the game and one ad network: it requests advertisements, starts them, and turns
 * the network's events into callbacks, analytics and new requests. Init gives the network a
 * completion callback that installs the event handlers and then queues the first loads. A rewarded
 * show is tracked by rewardCallback, showingRewarded_ and rewardedPaid_, which ShowRewarded sets
 * before calling the network and the handlers read and update afterwards. The start delay and the
 * load retries wait in later_, so they progress only while Update runs.
 */
#include "game/rules/ads/AdsMediationManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/rules/ads/AdNetwork.h"
#include "game/services/AnalyticsAdsTypes.h"
#include "game/services/AnalyticsManager.h"

namespace zaridid {

using engine::Log;

float AdsMediationManager::Now() const { return float(engine::Time::TimeSinceStart()); }

// Gives an empty string when the list of rewarded units is empty, since front() on an empty vector
// is undefined.
std::string AdsMediationManager::FirstRewardedUnit() const {
    return rewardedAdUnitId.empty() ? std::string() : rewardedAdUnitId.front();
}

void AdsMediationManager::Update(float dt) { later_.Advance(dt); }

void AdsMediationManager::Init() {
    videoRequestTimeByPlacement.clear();
    videoRequestTimeByPlacement[interstitialAdUnitId] = 0;
    for (const std::string& unit : rewardedAdUnitId) videoRequestTimeByPlacement[unit] = 0;
    if (!network_) {
        Log::Debug("[Ads] no ad network: no advertisement will show");
        return;
    }
    network_->SetKey(sdkKey);
    network_->Initialize([this] {
        // The handlers go in before the first loads are queued, so the results of those loads find
        // them in place.
        RegisterEvents();
        Log::Debug("[Ads] mediation initialised");
        initialized = true;
        later_.After(1, [this] {
            LoadInterstitial();
            LoadRewardedAd(FirstRewardedUnit());
        });
    });
}

void AdsMediationManager::RegisterEvents() {
    AdNetworkEvents& e = network_->events;
    e.interstitialLoaded = [this](const std::string& unit) {
        // The load time runs from the latest request for the unit: requested at 12.0 s and loaded
        // at 13.5 s reports 1.5.
        if (analytics) analytics->SendVideoAdsLoaded(unit, Now() - videoRequestTimeByPlacement[unit]);
    };
    e.interstitialLoadFailed = [this](const std::string& unit, int error) {
        Log::Debug("[Ads] interstitial {} failed to load ({}); again in 3 s", unit, error);
        later_.After(3, [this] { LoadInterstitial(); });
    };
    e.interstitialDisplayFailed = [this](const std::string& unit, int error) {
        Log::Debug("[Ads] interstitial {} failed to show ({})", unit, error);
        if (setMuted) setMuted(false);
        LoadInterstitial();
    };
    e.interstitialHidden = [this](const std::string&) {
        Log::Debug("[Ads] OnInterstitialDismissedEvent");
        if (setMuted) setMuted(false);
        if (analytics) analytics->SendVideoAdsEvent(placement, AdsResult::watched, objectId);
        if (attributionWatched) attributionWatched();
        LoadInterstitial();
    };
    e.rewardedLoaded = [this](const std::string& unit) {
        const float seconds = Now() - videoRequestTimeByPlacement[unit];
        if (analytics) analytics->SendVideoAdsLoaded(unit, seconds);
        Log::Debug("[Ads] rewarded {} loaded in {:.1f} s", unit, seconds);
    };
    e.rewardedLoadFailed = [this](const std::string& unit, int error) {
        Log::Debug("[Ads] rewarded {} failed to load ({}); again in 3 s", unit, error);
        later_.After(3, [this] { LoadRewardedAd(FirstRewardedUnit()); });
    };
    e.rewardedDisplayFailed = [this](const std::string& unit, int error) {
        Log::Debug("[Ads] rewarded {} failed to show ({})", unit, error);
        if (setMuted) setMuted(false);
        // Remembered before the flag is cleared, because the unpaid event below is only for a show
        // that was in progress.
        const bool wasShowing = showingRewarded_;
        showingRewarded_ = false;
        rewardCallback = nullptr;
        LoadRewardedAd(FirstRewardedUnit());
        // Raised last, when showingRewarded_ is already false, so a listener that calls
        // ShowRewarded is not refused for the show that just failed.
        if (wasShowing) onRewardedEndedUnpaid.Raise();
    };
    e.rewardedDisplayed = [this](const std::string&) { onRewardedDisplayed.Raise(); };
    e.rewardReceived = [this](const std::string& unit, const std::string&, int) {
        Log::Debug("[Ads] rewarded {} paid", unit);
        // One payment per show, whatever the network repeats.
        if (!showingRewarded_ || rewardedPaid_) return;
        // Set before the callback runs, so a repeated reward event for this show stops at the test
        // above.
        rewardedPaid_ = true;
        // Moved to a local so that the member is already empty while the callback runs.
        // showingRewarded_ stays true until the video closes, so a ShowRewarded call made from the
        // callback returns without effect.
        auto callback = std::move(rewardCallback);
        rewardCallback = nullptr;
        if (callback) callback();
        onRewardedAdsShown.Raise();
    };
    e.rewardedHidden = [this](const std::string& unit) {
        Log::Debug("[Ads] rewarded {} closed", unit);
        if (setMuted) setMuted(false);
        if (analytics) analytics->SendVideoAdsEvent(placement, AdsResult::watched, objectId);
        if (attributionWatched) attributionWatched();
        // Worked out before the flags are reset. A reward followed by closing gives false; closing
        // with no reward before it gives true, and the unpaid event follows.
        const bool unpaid = showingRewarded_ && !rewardedPaid_;
        showingRewarded_ = false;
        rewardCallback = nullptr;
        LoadRewardedAd(FirstRewardedUnit());
        if (unpaid) onRewardedEndedUnpaid.Raise();
    };
}

void AdsMediationManager::LoadInterstitial() {
    if (!network_) return;
    // Stamped before the request goes out, so the interstitialLoaded handler measures from this
    // moment.
    videoRequestTimeByPlacement[interstitialAdUnitId] = Now();
    network_->LoadInterstitial(interstitialAdUnitId);
}

void AdsMediationManager::LoadRewardedAd(const std::string& adUnit) {
    if (!network_) return;
    Log::Debug("[Ads] requesting rewarded {}", adUnit);
    videoRequestTimeByPlacement[adUnit] = Now();
    network_->LoadRewarded(adUnit);
}

// Only the periodic placement asks about the interstitial. Every other placement is ready as soon
// as any one of the rewarded units is.
bool AdsMediationManager::IsVideoReady(AdsPlacement where) const {
    if (!initialized || !network_) return false;
    if (where == AdsPlacement::periodic) return network_->IsInterstitialReady(interstitialAdUnitId);
    return std::any_of(rewardedAdUnitId.begin(), rewardedAdUnitId.end(),
                       [this](const std::string& unit) { return network_->IsRewardedReady(unit); });
}

void AdsMediationManager::ShowInterstitial(AdsPlacement where, const std::string& item) {
    // Tested before anything is stored or muted, so a call that shows nothing leaves the sound and
    // the last placement as they were.
    if (!initialized || !network_ || !network_->IsInterstitialReady(interstitialAdUnitId)) return;
    placement = where;
    objectId = item;
    if (setMuted) setMuted(true);
    network_->ShowInterstitial(interstitialAdUnitId);
}

void AdsMediationManager::ShowRewarded(std::function<void()> callback, AdsPlacement where, const std::string& item) {
    // A refused call, here or for want of a ready unit below, drops its callback without running
    // it and raises no event.
    if (!initialized || !network_ || showingRewarded_) return;
    auto unit = std::find_if(rewardedAdUnitId.begin(), rewardedAdUnitId.end(),
                             [this](const std::string& u) { return network_->IsRewardedReady(u); });
    if (unit == rewardedAdUnitId.end()) return;
    Log::Debug("[Ads] showing rewarded {} for {} {}", *unit, AdsPlacementName(where), item);
    placement = where;
    objectId = item;
    if (setMuted) setMuted(true);
    rewardCallback = std::move(callback);
    rewardedPaid_ = false;
    // All the state of the show is in place before the network is called, because the reward
    // handler ignores a reward while showingRewarded_ is false.
    showingRewarded_ = true;
    network_->ShowRewarded(*unit);
}

void AdsMediationManager::SetActiveBanner(bool active) {
    if (!network_) return;
    if (active) {
        // The banner is created once, on the first activation. Switching it off before that does
        // nothing, as there is no banner to hide.
        if (!bannerInitialized) {
            network_->CreateBanner(bannerAdUnitId);
            bannerInitialized = true;
        }
        network_->ShowBanner(bannerAdUnitId);
    } else if (bannerInitialized) {
        network_->HideBanner(bannerAdUnitId);
    }
}

void AdsMediationManager::OnApplicationPause(bool paused) {
    if (!initialized) return;
    Log::Debug("[Ads] application paused: {}", paused);
    const int64_t now = engine::Clock::UtcNowTicks();
    if (paused) {
        pauseTime = now;
    } else if (now - pauseTime > 120 * engine::Clock::TICKS_IN_SECOND) {
        LoadRewardedAd(FirstRewardedUnit());
    }
}

}  // namespace zaridid
