/*
 * Plays one pretend video at a time by adding up frame time, then passes nextOutcome, as it stands
 * at that moment, to the stored handler.
 */
#include "game/rules/ads/RewardedVideoStandIn.h"

#include <utility>

#include "engine/core/Log.h"

namespace zaridid {

void RewardedVideoStandIn::ShowRewarded(AdsPlacement placement, const std::string& item,
                                        std::function<void(RewardedOutcome)> done) {
    if (playing_) {
        // This handler runs before ShowRewarded returns, and the video already playing keeps its
        // own.
        if (done) done(RewardedOutcome::Failed);
        return;
    }
    engine::Log::Debug("[Ads] stand-in rewarded video {} {}", int(placement), item);
    placement_ = placement;
    done_ = std::move(done);
    elapsed_ = 0;
    playing_ = true;
}

void RewardedVideoStandIn::Update(float dt) {
    if (!playing_) return;
    elapsed_ += dt;
    if (elapsed_ < delaySeconds) return;
    playing_ = false;
    // Moved out first: the handler may start the next video.
    auto done = std::move(done_);
    done_ = nullptr;
    if (done) done(nextOutcome);
}

}  // namespace zaridid
