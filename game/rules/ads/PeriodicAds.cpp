/*
 * Decides whether a natural break may show an interstitial, and keeps the cool-down that spaces
 * them out. Trigger runs through its conditions in order and leaves at the first that fails;
 * Update counts the cool-down to zero. Every source of a cool-down raises it with std::max, so a
 * shorter one never cuts a longer one: with 70 s left, a paid video's 30 s changes nothing.
 */
#include "game/rules/ads/PeriodicAds.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/model/PlayerData.h"
#include "game/rules/ads/AdsMediationManager.h"
#include "game/services/AnalyticsManager.h"

namespace zaridid {

using engine::Log;

void PeriodicAds::Bind(Links links) {
    // The old subscription is removed while links_ still points to the mediation that issued the
    // token; after the assignment below that mediation would be out of reach.
    if (links_.mediation && rewardToken_) links_.mediation->onRewardedAdsShown.Remove(rewardToken_);
    rewardToken_ = 0;
    links_ = std::move(links);
    if (started_ && links_.mediation)
        rewardToken_ = links_.mediation->onRewardedAdsShown.Add([this] { DisableAdsForNSeconds = std::max(DisableAdsForNSeconds, 30.0f); });
}

void PeriodicAds::OnGameStarted() {
    DisableAdsForNSeconds = std::max(DisableAdsForNSeconds, 30.0f);
    Log::Debug("[Ads] game started: no interstitial for {} s", DisableAdsForNSeconds);
    started_ = true;
    // Binding again with the same links makes the subscription that Bind holds back until started_
    // is true. Bind takes its argument by value, so it works on a copy of links_.
    Bind(links_);
}

void PeriodicAds::OnDestroy() {
    if (links_.mediation && rewardToken_) links_.mediation->onRewardedAdsShown.Remove(rewardToken_);
    rewardToken_ = 0;
}

void PeriodicAds::Update(float dt) {
    if (DisableAdsForNSeconds > 0) DisableAdsForNSeconds = std::max(0.0f, DisableAdsForNSeconds - dt);
}

void PeriodicAds::Trigger() {
    Log::Debug("[Ads] Triggered!");
    if (!links_.inGameScene || !links_.inGameScene()) return;
    if (DisableAdsForNSeconds > 0) {
        Log::Debug("Periodic ads temporary disabled for {}", DisableAdsForNSeconds);
        return;
    }
    PlayerData* player = links_.player ? links_.player() : nullptr;
    PlanetSave* planet = player ? player->PlanetsSave.CurrentPlanet() : nullptr;
    if (!planet || planet->currentLevel < 2) return;
    if (!links_.defaultTimeout || links_.defaultTimeout() <= 0) {
        Log::Debug("Periodic ads paused");
        return;
    }
    Log::Debug("[Ads] timeout > 0 !");
    if (player->NoAds != 0) return;
    // Never over a tutorial window: the player is in the middle of being shown something.
    if (links_.tutorialShowing && links_.tutorialShowing()) return;
    Log::Debug("[Ads] Periodic ads triggered");
    if (!links_.mediation || !links_.mediation->IsVideoReady(AdsPlacement::periodic)) {
        Log::Debug("[Ads] Video not ready!");
        // Counts breaks that passed every earlier test but found no advertisement loaded;
        // analytics receives the running total.
        ++instertialNotReadyNumber;
        if (AnalyticsManager* a = player->Context().analytics.Get()) a->SendInstertialNotReady(instertialNotReadyNumber);
        return;
    }
    // The planet's count is not raised here, so the popup comes back at later breaks until an
    // interstitial has been counted.
    if (planet->numberOfInterstitialsShown == 0 && links_.openFirstInterstitialPopup) {
        links_.openFirstInterstitialPopup();
        return;
    }
    ShowInterstitial("");
    lastAdsTime = float(engine::Time::TimeSinceStart());
}

void PeriodicAds::ShowInterstitial(const std::string& objectId) {
    if (links_.mediation) links_.mediation->ShowInterstitial(AdsPlacement::periodic, objectId);
    DisableAdsForNSeconds = std::max(DisableAdsForNSeconds, 90.0f);
    PlayerData* player = links_.player ? links_.player() : nullptr;
    if (PlanetSave* planet = player ? player->PlanetsSave.CurrentPlanet() : nullptr) ++planet->numberOfInterstitialsShown;
}

}  // namespace zaridid
