// HandVideo.h — a rewarded video that a test ends by hand, for windows that take one.
//
//   testing_support::HandVideo video;
//   details->rewardedVideo = &video;   ... tap the watch button ...
//   video.End(zaridid::RewardedOutcome::Rewarded);
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "game/rules/ads/RewardedVideoStandIn.h"

namespace testing_support {

struct HandVideo : zaridid::IRewardedVideo {
    void ShowRewarded(zaridid::AdsPlacement p, const std::string& item,
                      std::function<void(zaridid::RewardedOutcome)> d) override {
        ++requests;
        placement = p;
        objectId = item;
        done = std::move(d);
    }
    bool IsPlaying() const override { return done != nullptr; }
    void End(zaridid::RewardedOutcome outcome) {
        auto d = std::move(done);
        done = nullptr;
        if (d) d(outcome);
    }
    int requests = 0;
    zaridid::AdsPlacement placement = zaridid::AdsPlacement::periodic;
    std::string objectId;
    std::function<void(zaridid::RewardedOutcome)> done;
};

}  // namespace testing_support
