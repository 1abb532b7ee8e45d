// AdsMediationManager.h — rewarded videos, interstitials and the banner, over an ad network.
//
//   ads.SetNetwork(&network);  ads.Init();         // at start-up; loads begin a second later
//   if (ads.IsVideoReady(AdsPlacement::map_bubble)) ads.ShowRewarded([] { ... }, AdsPlacement::map_bubble, "");
//   ads.ShowInterstitial(AdsPlacement::periodic, "");
//   ads.onRewardedAdsShown.Add([] { ... });        // a rewarded video paid
//
// Loads chain for ever: every show or failure asks for the next one (a failed load again
// after 3 s, a failed display at once). A rewarded video pays only through the network's
// reward event, which runs the callback of that show once; a video closed early pays
// nothing. Sound is muted while an advertisement plays. Analytics: "video_ads_loaded" on every
// load with its load time, "video_ads_watch" when one closes. Without a network (or before
// it is initialised) nothing is ready and nothing shows.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/rules/ads/DelayedActions.h"
#include "game/config/GameTypes.h"

namespace zaridid {

class AdNetwork;
class AnalyticsManager;

class AdsMediationManager : public engine::Component {
public:
    // The network and the services it reports to (not owned; the analytics may be null).
    void SetNetwork(AdNetwork* network) { network_ = network; }
    AdNetwork* Network() const { return network_; }
    AnalyticsManager* analytics = nullptr;
    // Muting while an advertisement plays; null: no sound to mute.
    std::function<void(bool muted)> setMuted;
    // Counts an advertisement watched for attribution; may be empty.
    std::function<void()> attributionWatched;
    // The player's consent to the use of device data for advertising (the consent popup).
    void SetHasUserConsent(bool consent) { hasUserConsent_ = consent; }
    bool HasUserConsent() const { return hasUserConsent_; }

    void Init();
    bool Inited() const { return initialized; }
    // A rewarded video was shown and has not closed yet.
    bool ShowingRewarded() const { return showingRewarded_; }

    void ShowInterstitial(AdsPlacement placement, const std::string& objectId);
    void ShowRewarded(std::function<void()> callback, AdsPlacement placement, const std::string& objectId);
    bool IsVideoReady(AdsPlacement placement) const;
    void RequestAd(AdsPlacement) {}
    void SetActiveBanner(bool active);
    void LoadInterstitial();
    void LoadRewardedAd(const std::string& adUnit);
    // The app went to the background (true) or came back; a return after more than two
    // minutes asks for a fresh rewarded video.
    void OnApplicationPause(bool paused);

    engine::Event<> onRewardedAdsShown;
    engine::Event<> onRewardedDisplayed;
    // A rewarded video ended without paying (closed early or failed to display): the caller
    // of that show learns it got nothing.
    engine::Event<> onRewardedEndedUnpaid;

    bool initialized = false;
    bool bannerInitialized = false;
    std::string sdkKey;
    std::string interstitialAdUnitId;
    std::string bannerAdUnitId;
    std::vector<std::string> rewardedAdUnitId;
    std::map<std::string, float> videoRequestTimeByPlacement;
    int64_t pauseTime = 0;
    AdsPlacement placement = AdsPlacement::periodic;
    std::string objectId;
    std::function<void()> rewardCallback;

protected:
    void Update(float dt) override;

private:
    void RegisterEvents();
    std::string FirstRewardedUnit() const;
    float Now() const;

    AdNetwork* network_ = nullptr;
    bool hasUserConsent_ = false;
    bool rewardedPaid_ = false;
    bool showingRewarded_ = false;
    DelayedActions later_;
};

}  // namespace zaridid
