// RewardedVideoStandIn.h — a rewarded video that needs no ad network: it "plays" for a short
// delay and then reports its outcome. Windows that offer a reward for a video talk to
// IRewardedVideo, so the real mediation can take its place without touching them.
//
//   auto& ads = obj.AddComponent<RewardedVideoStandIn>();
//   ads.delaySeconds = 1.5f;  ads.nextOutcome = RewardedOutcome::Rewarded;
//   ads.ShowRewarded(AdsPlacement::money_box, "", [](RewardedOutcome r) { ... });
//
// One video at a time: a request while one is playing is refused at once with Failed.
// The outcome is delivered on the main thread from the component's update, exactly once.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "game/config/GameTypes.h"

namespace zaridid {

enum class RewardedOutcome { Rewarded, Skipped, Failed };

class IRewardedVideo {
public:
    virtual ~IRewardedVideo() = default;
    virtual void ShowRewarded(AdsPlacement placement, const std::string& item,
                              std::function<void(RewardedOutcome)> done) = 0;
    virtual bool IsPlaying() const = 0;
};

class RewardedVideoStandIn : public engine::Component, public IRewardedVideo {
public:
    // Seconds of frame time a video "plays" before its outcome is reported.
    float delaySeconds = 1.5f;
    // What the next videos end with (tests set Skipped or Failed to act out no fill).
    RewardedOutcome nextOutcome = RewardedOutcome::Rewarded;

    void ShowRewarded(AdsPlacement placement, const std::string& item,
                      std::function<void(RewardedOutcome)> done) override;
    bool IsPlaying() const override { return playing_; }
    AdsPlacement LastPlacement() const { return placement_; }

protected:
    void Update(float dt) override;

private:
    std::function<void(RewardedOutcome)> done_;
    AdsPlacement placement_ = AdsPlacement::periodic;
    float elapsed_ = 0;
    bool playing_ = false;
};

}  // namespace zaridid
