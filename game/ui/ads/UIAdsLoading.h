// UIAdsLoading.h — the one way the game asks for a rewarded video: shown at once when one is
// loaded, otherwise a loading window that waits for one.
//
//   Core::UI()->adsLoading->ShowAds([] { ... grant ... }, AdsPlacement::map_bubble, "bubble");
//   float since = Core::UI()->adsLoading->SinceLastRewardedVideo();     // the buttons' cool-down
//   video->ShowRewarded(AdsPlacement::money_box, "", [](RewardedOutcome r) { ... });   // as an IRewardedVideo
//
// The callback runs only when the video pays (watched to the end), exactly once; closing the
// loading window or the video early gives nothing. A request while the window is open is
// ignored. The window checks twice a second for a video, shows its close button after 3 s,
// and hides when any rewarded video starts. Its bar creeps towards 80 % while it waits.
// As an IRewardedVideo it reports every request's end once: Rewarded when it paid, Skipped
// when the player gave up (the window or the video closed early), Failed when no video could
// be shown (another request is running, or the network failed to show it).
//
// Object paths below the root it is built under:
//   AdsLoading                         the window
//   AdsLoading/Frame/Title, Bar/Fill, Close
#pragma once

#include <functional>
#include <string>

#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "game/config/GameTypes.h"
#include "game/rules/ads/RewardedVideoStandIn.h"
#include "game/ui/UIBase.h"

namespace zaridid {

class AdsMediationManager;

class UIAdsLoading : public UIBase, public IRewardedVideo {
public:
    static UIAdsLoading& Build(engine::GameObject& root);

    void ShowAds(std::function<void()> callback, AdsPlacement placement, const std::string& objectId);
    void ShowAds(AdsPlacement placement, const std::string& objectId) { ShowAds(nullptr, placement, objectId); }
    void OnClose();
    void ShowRewarded(AdsPlacement placement, const std::string& item,
                      std::function<void(RewardedOutcome)> done) override;
    bool IsPlaying() const override { return outcome_ != nullptr; }

    // Engine seconds since the last rewarded video started through this window; large when
    // none has.
    float SinceLastRewardedVideo() const;
    float lastRewardedVideoTime = -100;
    float progressVal = 0;
    bool complete = false;

    void BindTo(UICore& ui) override;
    // However the window goes while it waits (close, back key), the request is given up.
    void Hide() override;

protected:
    void Update(float dt) override;
    void OnDestroy() override;

private:
    using UIBase::Show;
    AdsMediationManager* Mediation() const;
    void ShowVideo();
    void Finish(RewardedOutcome outcome);

    std::function<void()> callback_;
    AdsPlacement placement_ = AdsPlacement::periodic;
    std::string objectId_;
    float timeOfPrevRequest_ = 0;
    float waitTime_ = 0;
    float checkPeriod_ = 0;
    engine::GameObject* close_ = nullptr;
    engine::Image* bar_ = nullptr;
    std::function<void(RewardedOutcome)> outcome_;
    bool showingVideo_ = false;
    engine::Random rng_{1};
    engine::EventToken displayedToken_ = 0, unpaidToken_ = 0;
    AdsMediationManager* bound_ = nullptr;
};

}  // namespace zaridid
