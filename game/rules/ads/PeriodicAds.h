// PeriodicAds.h — the interstitial at natural breaks, and its cool-downs.
//
//   ads.Bind({.mediation = &mediation, .player = [] { return Core::Player(); }, ...});
//   ads.OnGameStarted();                 // the game scene runs: 30 s before the first one
//   ads.Trigger();                       // a reward popup with its interstitial flag closed
//   ads.ShowInterstitial("firstInterstitialOffer");
//
// Trigger shows an interstitial only in the game scene, with no cool-down running
// (DisableAdsForNSeconds), from planet level 2, with the remote default timeout above 0, for
// a player without the advertisement-free status, with no tutorial window open, and with one
// loaded; the first of a planet opens the first-interstitial popup instead. Each shown one
// raises the cool-down to 90 s and counts on the planet; a rewarded video that pays raises it
// to 30 s. The cool-down counts down by the frame time.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace zaridid {

class AdsMediationManager;
class PlayerData;

class PeriodicAds : public engine::Component {
public:
    struct Links {
        AdsMediationManager* mediation = nullptr;
        std::function<PlayerData*()> player;
        // The remote settings' defaultTimeout (0 or less: interstitials are off).
        std::function<int()> defaultTimeout;
        std::function<bool()> inGameScene;
        // A tutorial window is on screen: no interstitial over it.
        std::function<bool()> tutorialShowing;
        // Opens the first-interstitial popup (it counts the interstitial itself).
        std::function<void()> openFirstInterstitialPopup;
    };
    void Bind(Links links);

    // The game scene has loaded: the cool-down is raised to 30 s, and to 30 s again after
    // every rewarded video that pays.
    void OnGameStarted();
    void Trigger();
    // Shows the interstitial (if one is loaded), raises the cool-down to 90 s and counts it
    // on the current planet (also when none was loaded).
    void ShowInterstitial(const std::string& objectId);
    bool Started() const { return started_; }

    float DisableAdsForNSeconds = 0;
    float lastAdsTime = 0;
    int instertialNotReadyNumber = 0;

protected:
    void Update(float dt) override;
    void OnDestroy() override;

private:
    Links links_;
    bool started_ = false;
    engine::EventToken rewardToken_ = 0;
};

}  // namespace zaridid
